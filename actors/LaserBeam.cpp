/*
 * Drives a laser bullet. The first Update turns the start and end offsets by the angle around the
 * origin and plays the sound, HitPlayer tests that fixed segment only inside the window, and Draw
 * sizes and fades the picture by the same frame counter.
 */
#include "actors/LaserBeam.h"

#include <algorithm>

#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/Transform2D.h"

namespace {

constexpr float kBeamPixels = LaserBeam::kLength * 32.0f;

}  // namespace

void LaserBeam::SetOrigin(float x, float y, float, float) {
  originX = x;
  originY = y;
}

void LaserBeam::SetActiveWindow(int from, int to) {
  activeFrom = from;
  activeTo = to;
}

void LaserBeam::SetImage(const std::string& fileName, float pixels) {
  BindImage(picture, fileName);
  thickness = pixels;
}

void LaserBeam::Update() {
  if (started == 0) {
    started = 1;
    float x = startOffset;
    float y = 0.0f;
    TurnVector(x, y, angle);
    startX = originX + x;
    startY = originY + y;
    x = startOffset + kLength;
    y = 0.0f;
    TurnVector(x, y, angle);
    endX = originX + x;
    endY = originY + y;
    gSoundManager->Play("Sound\\llaser.wav", 0, 0, false);
  }
  frameCounter += 1;
  // Gone 15 frames after the window closes, e.g. activeTo 60 ends the beam at frame 75.
  if (frameCounter >= activeTo + kFadeFrames) dead = 1;
}

void LaserBeam::HitPlayer() {
  // Both window ends are excluded: a window from 30 to 60 hits on frames 31 to 59.
  if (started != 0 && activeFrom < frameCounter && frameCounter < activeTo) HitPlayerAlong(startX, startY, endX, endY);
}

void LaserBeam::Draw() {
  const float x = (originX - ViewX()) * 32.0f;
  const float y = (originY - ViewY()) * 32.0f;
  const float x0 = x + startOffset * 32.0f;
  float half = thickness / 2.0f;
  int alpha = 255;
  if (frameCounter < activeFrom) {
    half /= 2.0f;  // the warning line
    alpha = 128;
  } else if (frameCounter >= activeTo) {
    // Shrinks and fades from 1 at activeTo toward 0; e.g. activeTo 60 and frame 65 give t = 10/15.
    const float t = std::clamp(
        static_cast<float>(activeTo - frameCounter + kFadeFrames) / static_cast<float>(kFadeFrames), 0.0f, 1.0f);
    half *= t;
    alpha = static_cast<int>(t * 255.0f);
  }
  Sprite beam;
  // Laid along +x from the start point, then turned about the origin's pixel.
  beam.SetRect(x0, y + half, x0 + kBeamPixels, y - half);
  beam.SetAlpha(static_cast<std::uint8_t>(alpha));
  Transform2D turn;
  turn.SetRotation(angle, x, y);
  turn.ApplyInPlace(beam);
  picture.Draw(beam, 0, additive != 0 ? 1 : 0);
}
