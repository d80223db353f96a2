/*
 * Sets up and draws an event script's message window. SetDefaults sets the frame colour, the text
 * box and the font. FadeIn raises alpha by one step per call while visible, and Draw applies that
 * alpha to the text only, leaving the frame at its own colour.
 */
#include "stage/MessageWindow.h"

namespace {

constexpr int kLeft = 30;
constexpr int kTop = 90;
constexpr int kRight = 610;
constexpr int kBottom = 30;
constexpr int kFontHeight = 25;
constexpr int kFontWeight = 400;

}  // namespace

void MessageWindow::SetDefaults() {
  frameQuad.SetColor(0xC0303030);
  text.SetRect(kLeft, kTop, kRight, kBottom);
  text.SetFont(kFontHeight, kFontWeight, "ＭＳ ゴシック");
  text.SetColors(0xFFC0C0FF, 0xFF8080FF, 0xFF111111);
}

void MessageWindow::SetFont(const std::string& face) { text.SetFont(kFontHeight, kFontWeight, face); }

void MessageWindow::SetColors(std::uint32_t top, std::uint32_t bottom, std::uint32_t outline) {
  text.SetColors(top, bottom, outline);
}

void MessageWindow::SetText(const std::string& newText) { text.Render(newText); }

void MessageWindow::FadeIn() {
  if (visible == 0) return;
  if (fadeCount < kFadeFrames) fadeCount += 1;
  // After 10 frames alpha is 10 × 255 / 20 = 127, and it holds at 255 from frame 20 on.
  alpha = fadeCount * 255 / kFadeFrames;
}

void MessageWindow::Draw() {
  frameQuad.SetRect(kLeft, kTop, kRight, kBottom);
  frame.Draw(frameQuad, 0, 0);
  text.Draw(static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFFu, nullptr);
}
