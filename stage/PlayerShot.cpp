/*
 * Runs one thrown shot from placement to death, and the constructor and destructor keep
 * gPlayerShotCount in step with the live shots. Place sets the start point, texture and speed by
 * kind. Update moves the shot and sets dead on a block, an actor or leaving the view. Draw stores
 * this frame's rotated rectangle in a ring of four and draws the older entries fading behind it.
 */
#include "stage/PlayerShot.h"

#include "engine/TextureManager.h"
#include "engine/Transform2D.h"
#include "stage/GameState.h"

int gPlayerShotCount = 0;

namespace {

// Speeds and gravity are in tiles per frame.
constexpr float kLobSpeedX = 0.078125f;
constexpr float kLobSpeedY = 0.375f;
constexpr float kStraightSpeed = 0.3125f;
constexpr float kGravity = 0.015625f;
constexpr float kStraightFallLimit = -0.1875f;
constexpr float kBounceSpeed = 0.1875f;
constexpr int kTurnPerFrame = 100;  // 4096ths of a turn
constexpr std::uint8_t kTrailAlpha[PlayerShot::kTrail] = {255, 191, 127, 63};

}  // namespace

PlayerShot::PlayerShot(std::uint8_t lob, std::uint8_t facing) : lob(lob), facing(facing) { ++gPlayerShotCount; }

PlayerShot::~PlayerShot() { --gPlayerShotCount; }

void PlayerShot::Place(float startX, float startY) {
  y = startY + 1.0f;
  x = facing != 0 ? startX + 0.25f : startX - 0.25f;
  picture.SetTexture(gTextureManager->Get(lob != 0 ? "Img\\Item\\onmyouB.png" : "Img\\Item\\onmyouA.png"), 0, 0);
  frameCounter = 0;
  dead = 0;
  const float speedX = lob != 0 ? kLobSpeedX : kStraightSpeed;
  vx = facing != 0 ? speedX : -speedX;
  vy = lob != 0 ? kLobSpeedY : 0.0f;
}

void PlayerShot::Update() {
  if (dead != 0) return;
  if (lob != 0 && launched == 0) {
    // A lob takes on the thrower's motion once, on its first update: 1.5 times the ride speed
    // while riding, else how far the left edge moved since the last frame.
    vx += player->mode == kModeRiding ? player->rideVx * 1.5f : player->left - player->prevLeft;
    launched = 1;
  }
  if (noGravity == 0) {
    vy -= kGravity;
    if (lob == 0 && vy < kStraightFallLimit) vy = kStraightFallLimit;
  }
  x += vx;
  y += vy;
  if (lob == 0 && noGravity == 0) {
    // The tested box is the middle half-tile square of the one-tile picture.
    const std::uint32_t sides = gGameState->SweepBox(x + 0.25f, y + 0.25f, 0.5f, 0.5f, vx, vy);
    if ((sides & (kBlockedRight | kBlockedLeft | kBlockedAbove)) != 0) {
      dead = 1;
    } else if ((sides & kBlockedBelow) != 0) {
      vy = kBounceSpeed;
      // A bounce puts y on the next whole tile above its truncated value, so 3.7 becomes 4.0.
      y = static_cast<float>(static_cast<int>(y)) + 1.0f;
    }
  }
  bool struck = false;
  gGameState->CurrentArea()->actors.ForEach([&](Actor& actor) {
    // After the first actor reports a strike, the remaining actors are not asked.
    if (!struck && actor.StruckByBox(x + 0.25f, y + 0.25f, 0.5f, 0.5f, facing, lob)) struck = true;
  });
  if (struck) dead = 1;
  const float viewX = gGameState->camera->viewX;
  // The shot lives from 20 tiles behind the view's x to 40 tiles ahead of it.
  if (x < viewX - 20.0f || x > viewX + 40.0f || y < -2.0f) dead = 1;
  frameCounter += 1;
}

void PlayerShot::Draw() {
  if (dead != 0) return;
  Transform2D toView;
  toView.SetTranslation(-gGameState->camera->viewX * 32.0f, -gGameState->camera->viewY * 32.0f);
  // At frameCounter 6 the newest slot is 2, and the alphas go slot 2 255, slot 1 191, slot 0 127,
  // slot 3 63.
  const int newest = frameCounter % kTrail;
  Sprite& current = trail[newest];
  current.SetRect(x * 32.0f, (y + 1.0f) * 32.0f, (x + 1.0f) * 32.0f, y * 32.0f);
  // The turn grows with the frame count, at 100 of 4096 steps per frame, against the facing.
  current.Rotated(current, (facing != 0 ? -kTurnPerFrame : kTurnPerFrame) * frameCounter, true);
  for (int age = 0; age < kTrail; ++age) trail[(newest - age + kTrail) % kTrail].SetAlpha(kTrailAlpha[age]);
  // Oldest first: the copies stored at the three previous counts.
  for (int age = kTrail - 1; age >= 0; --age) {
    // Slots that have not yet been written are skipped, so at frameCounter 1 only the newest copy
    // is drawn.
    if (age > 0 && frameCounter <= age) continue;
    Sprite placed;
    toView.Apply(placed, trail[(frameCounter - age) % kTrail]);
    picture.Draw(placed, 0, 0);
  }
}
