#pragma once
// The first scene: "Img\logo.png" over the whole screen fades in, holds and
// fades out over 240 frames; OK (button 4) skips it.
#include <cstdint>

#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

class LogoScene {
 public:
  static constexpr std::uint32_t kFrames = 240;

  LogoScene() = default;  // nothing loaded until the first update
  LogoScene(const LogoScene&) = delete;
  LogoScene& operator=(const LogoScene&) = delete;
  virtual ~LogoScene() = default;

  void Update();
  void Draw();

  std::uint8_t done = 0;

 private:
  std::uint32_t counter_ = 0;
  Drawable logo_;
  Sprite sprite_;
  Handle<Controller> pad_;
};
