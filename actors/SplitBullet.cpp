/*
 * Splitting bullet behaviour. LoadImage binds its picture and arms the first phase. Update runs
 * flying, standing and flying-on in sequence off one frame counter, and Split launches two
 * StraightBullets from the bullet's centre at the moment standing ends.
 */
#include "actors/SplitBullet.h"

#include "actors/LaunchBullet.h"
#include "actors/StraightBullet.h"
#include "engine/Sprite.h"

namespace {

constexpr float kChildSize = 0.25f;
constexpr float kChildPixels = 16.0f;

}  // namespace

void SplitBullet::LoadImage() {
  BindImage(picture, "blue.png");
  phase = kFlying;
}

void SplitBullet::AimAtPlayer(float speed, int offset) {
  float ux = 0.0f;
  float uy = 0.0f;
  TowardPlayer(ux, uy);
  vx = speed * ux;
  vy = speed * uy;
  TurnVector(vx, vy, offset);
}

// The phases run in order, so that one entered in this update also runs.
void SplitBullet::Update() {
  if (phase == kFlying) {
    frameCounter += 1;
    // It moves on counts 1 to 19; the 20th update switches to standing without moving, and
    // standing's block then counts that update as 1.
    if (frameCounter < kFlyFrames) Move();
    if (frameCounter == kFlyFrames) {
      frameCounter = 0;
      phase = kStanding;
    }
  }
  if (phase == kStanding) {
    frameCounter += 1;
    if (frameCounter == kStandFrames) {
      frameCounter = 0;
      Split();
      phase = kFlyingOn;
      // Velocity is halved only after Split, so the children take the full velocity turned 128
      // each way while the parent goes on at half.
      vx *= 0.5f;
      vy *= 0.5f;
    }
  }
  if (phase == kFlyingOn) Move();
  KillIfOffView();
}

void SplitBullet::Split() {
  const float cx = CentreX();
  const float cy = CentreY();
  for (int turn : {kChildTurn, -kChildTurn}) {
    LaunchBullet<StraightBullet>([&](StraightBullet& child) {
      child.SetImage("cyan.png", kChildPixels, kChildPixels, 0);
      child.SetBox(cx, cy, kChildSize, kChildSize);
      child.SetVelocityRotated(vx, vy, turn);
    });
  }
}

void SplitBullet::Draw() {
  Sprite sprite;
  sprite.SetRect((left - ViewX()) * 32.0f, (top - ViewY()) * 32.0f, (right - ViewX()) * 32.0f,
                 (bottom - ViewY()) * 32.0f);
  // The sprite draws at twice the box's size.
  sprite.Scaled(sprite, 2.0f, 2.0f, true);
  picture.Draw(sprite, 0, 0);
}
