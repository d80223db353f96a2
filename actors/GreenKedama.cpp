/*
 * Wakes a kedama near the view and seeds its generator, then each frame sways it, pulls it down,
 * leaps, throws arc bullets and applies blocks. Leaving the area parks it at home until it is out
 * of range and waits again. Leap intervals and throw delays come from that generator, and Reset
 * clears all timers so the first active frame leaps and throws at once.
 */
#include "actors/GreenKedama.h"

#include <cmath>

#include "actors/ArcBullet.h"
#include "actors/LaunchBullet.h"
#include "engine/SinTable.h"
#include "stage/GameState.h"

namespace {

constexpr float kStep = 1.0f / 32.0f;

}  // namespace

GreenKedama::GreenKedama() : FlatteningKedama(0.875f, 0.75f, kKedamaGreen) {
  Bind(ground1, "Img\\Object\\k-green\\kedamaG1.png");
  Bind(ground2, "Img\\Object\\k-green\\kedamaG2.png");
  Bind(leap, "Img\\Object\\k-green\\kedamaA1.png");
}

void GreenKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  SetSize(0.875f, 0.75f);
  PlaceHome();
}

void GreenKedama::Reset() {
  swayPhase = life = leapTimer = leapInterval = 0;
  vx = vy = 0.0f;
  frameCounter = 0;
  state = kActorWaiting;
  mode = kOnGround;
  carried = 0;
  PlaceHome();
}

void GreenKedama::Update() {
  if (state == kActorFinished) return;
  if (state == kActorWaiting) {
    if (!NearView(1.3f)) return;
    state = kActorActive;
    // The wake-up frame only seeds the generator; movement starts on the next update.
    random = gGameState->MakeRandom(0, 0);
    return;
  }
  if (state == kActorParked) {
    if (!NearView(1.2f)) state = kActorWaiting;
    return;
  }
  if (!IsInsideArea(left, top, right, bottom, true)) {
    state = kActorParked;
    PlaceHome();
    return;
  }
  ++frameCounter;
  ++life;
  if (life < kTiredLife) {
    // The phase covers 128 frames and times 32 gives 4096, so one full sway takes 128 frames, at
    // up to 1/32 tile per frame.
    swayPhase = (swayPhase + 1) & 127;
    vx = gSinTable->Cos(swayPhase * 32) * kStep;
  } else {
    vx = left < player->left ? kStep : -kStep;
  }
  vy -= 3.0f / 256.0f;
  Move();
  // After Reset the interval is 0, so the first grounded frame leaps.
  if (mode == kOnGround && ++leapTimer > leapInterval) {
    leapTimer = 0;
    vy = 0.5f;
    mode = kLeaping;
    leapBase = bottom;
  }
  // The timer starts at 0, so it throws at once; afterwards a nonzero draw waits 40 frames and a
  // zero draw waits 120.
  if (--shotTimer < 0) {
    shotTimer = random->NextInt(4, 0) != 0 ? 40 : 120;
    Throw();
  }
  const std::uint32_t sides = Sweep();
  // Blocks hold it only below 1.5 tiles above the leap's start, so a higher leap passes through
  // platforms, and after kTiredLife frames no block holds it.
  if (life < kTiredLife && bottom < leapBase + 1.5f) MeetBlocks(sides);
}

void GreenKedama::Throw() {
  const float speed = player->left < left ? -0.0615f : 0.0615f;
  const float centreX = CentreX();
  const float centreY = (top + bottom) * 0.5f;
  LaunchBullet<ArcBullet>([&](ArcBullet& bullet) {
    bullet.SetSpinningBall(centreX, centreY);
    bullet.SetVelocity(speed, 0.375f, 0, -1.0f / 64.0f);
  });
}

// Walls put it back beside them without turning it; a landing ends a leap.
void GreenKedama::MeetBlocks(std::uint32_t sides) {
  // The right edge is snapped to the tile line it crossed.
  if ((sides & kBlockedRight) != 0) PlaceAt(std::trunc(right) - width, bottom);
  // A left edge already on a tile line is left where it is.
  if ((sides & kBlockedLeft) != 0 && left != std::trunc(left)) PlaceAt(std::trunc(left) + 1.0f, bottom);
  if ((sides & kBlockedBelow) != 0) {
    const int row = static_cast<int>(bottom);
    if (bottom != std::trunc(bottom)) PlaceAt(left, static_cast<float>(row + 1));
    vy = 0.0f;
    KnockOutIfBumped(row);
    if (mode == kLeaping) {
      // The next leap comes 120 frames plus a draw of NextInt(120, 0) after landing.
      leapInterval = random->NextInt(120, 0) + 120;
      mode = kOnGround;
    }
  }
}

void GreenKedama::Draw() {
  if (state != kActorActive) return;
  // While grounded the picture switches every 16 frames.
  Drawable& picture = mode == kLeaping ? leap : (frameCounter & 16) != 0 ? ground2 : ground1;
  DrawBody(picture, 64.0f, 64.0f, !(player->left < left), true);
}
