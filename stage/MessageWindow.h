#pragma once
// The message window of an event script: a dark translucent frame across the
// top of the view with the current text in it, which fades in over the first
// 20 frames of the script.
#include <cstdint>
#include <string>

#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "engine/TtfText.h"

class MessageWindow {
 public:
  static constexpr int kFadeFrames = 20;

  MessageWindow() = default;
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;
  virtual ~MessageWindow() = default;

  // The frame's colour and the text's place, font and colours.
  void SetDefaults();
  void SetFont(const std::string& face);
  void SetColors(std::uint32_t top, std::uint32_t bottom, std::uint32_t outline);
  // Renders the text at once (CP932, LF between lines).
  void SetText(const std::string& newText);
  // One frame of the fade, while visible.
  void FadeIn();
  void Draw();

  TtfText text;
  std::uint8_t visible = 0;
  int fadeCount = 0;
  int alpha = 0;
  Drawable frame;  // no texture: the quad shows its colour
  Sprite frameQuad;
};
