/*
 * Animates one event portrait with two ramps that Update steps one frame toward their targets, and
 * draws it with offsets and an alpha derived from those ramps.
 */
#include "stage/EventPicture.h"

#include <algorithm>
#include <utility>

#include "engine/TextureManager.h"
#include "engine/Transform2D.h"

EventPicture::EventPicture(Side side)
    : quad(side == kRight ? 384.0f : 0.0f, 512.0f, side == kRight ? 640.0f : 256.0f, 0.0f) {}

void EventPicture::Update() {
  activeRamp = active != 0 ? std::min(activeRamp + 1, kActiveFrames) : std::max(activeRamp - 1, 0);
  // Ramp 16 gives alpha 255, and ramp 0 gives 127.
  alpha = activeRamp * 128 / kActiveFrames + 127;
  slideRamp = shown != 0 ? std::min(slideRamp + 1, kSlideFrames) : std::max(slideRamp - 1, 0);
}

void EventPicture::SetImage(const std::string& path, bool mirror) {
  picture.SetTexture(gTextureManager->Get(path), 1, 0);
  if (mirror) std::swap(quad.texRect.left, quad.texRect.right);
}

void EventPicture::DrawShifted(int towardEdge) {
  // Whole pixels, as the ramps step.
  const int inactive = kActiveFrames - activeRamp;
  // Slide ramp 0 puts the picture 256 pixels down and 256 toward its edge, a full width off; ramp
  // 5 halves both to 128.
  const int slide = (kSlideFrames - slideRamp) * 256 / kSlideFrames;
  Transform2D sink, slideIn, both;
  // Eight frames into dimming (inactive 8), the sink is 15 pixels sideways and 25 down.
  sink.SetTranslation(static_cast<float>(towardEdge * (inactive * 30 / kActiveFrames)),
                      static_cast<float>(-(inactive * 50 / kActiveFrames)));
  slideIn.SetTranslation(static_cast<float>(towardEdge * slide), static_cast<float>(-slide));
  sink.Combine(both, slideIn);
  quad.SetColor(static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFFu);
  Sprite placed;
  both.Apply(placed, quad);
  picture.Draw(placed, 0, 0);
}
