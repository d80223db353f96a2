/*
 * Runs a magenta kedama frame by frame. Update does nothing while it is finished or outside the
 * PlaysOn region. Otherwise Step advances the mode's timer and speeds, Move applies them, and
 * Sweep reports the blocked sides, which are answered in turn. Modes cycle from resting (120
 * frames) to charging (120 frames) and back. A wall during a charge, or no ground under its
 * leading edge after landing, starts a leap, and landing from a leap resumes the charge. The
 * charge sound is started and stopped around these mode changes and in Park, Stomp and Defeat.
 */
#include "actors/MagentaKedama.h"

#include "engine/SoundManager.h"
#include "stage/GameState.h"

namespace {

// One voice for every magenta kedama's charge.
const char* const kChargeSound = "Sound\\cursor.wav";

// Played with the last argument true, unlike the ouch sound in Defeat; StopCharge ends it by the
// same file name.
void PlayCharge() { gSoundManager->Play(kChargeSound, 0, 0, true); }
void StopCharge() { gSoundManager->Stop(kChargeSound); }

}  // namespace

MagentaKedama::MagentaKedama() : Kedama(1.75f, 1.5f) {
  Bind(walk1, "Img\\Object\\k-magenta\\kedamaG1.png");
  Bind(walk2, "Img\\Object\\k-magenta\\kedamaG2.png");
  Bind(squashed, "Img\\Object\\k-magenta\\kedamaB.png");
  Bind(leap, "Img\\Object\\k-magenta\\kedamaA1.png");
}

void MagentaKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  SetSize(1.75f, 1.5f);
  PlaceHome();
}

void MagentaKedama::Reset() {
  PlaceHome();
  timer = 0;
  frameCounter = 0;
  vx = vy = 0.0f;
  state = kActorWaiting;
  mode = kResting;
  carried = 0;
}

// Each frame the fall speeds up by 1/64, capped at -0.5; from rest the cap is reached after 32
// frames.
void MagentaKedama::Gravity() {
  vy -= 1.0f / 64.0f;
  if (vy < -0.5f) vy = -0.5f;
}

// Accelerates 1/64 a frame toward facing (nonzero is rightward), capped at 0.125 either way;
// turning from -0.125 to +0.125 takes 16 frames.
void MagentaKedama::Drive() {
  if (facing != 0) {
    vx += 1.0f / 64.0f;
    if (vx > 0.125f) vx = 0.125f;
  } else {
    vx -= 1.0f / 64.0f;
    if (vx < -0.125f) vx = -0.125f;
  }
}

// The timer is not reset, and Land restarts the charge sound that stops here.
void MagentaKedama::StartLeap() {
  vy = 0.5f;
  mode = kLeaping;
  StopCharge();
}

void MagentaKedama::Step() {
  ++timer;
  switch (mode) {
    case kResting:
      // timer was already incremented, so after a reset to 0 it rests for frames 1 to 120 and the
      // 121st starts the charge.
      if (timer <= 120) {
        Gravity();
        return;
      }
      timer = 0;
      mode = kCharging;
      PlayCharge();
      // Facing is chosen only when the charge starts, so the charge can run past the player.
      facing = left < player->left ? 1 : 0;
      // Starts at full speed, so the first Drive in that direction only clamps it.
      vx = facing != 0 ? 0.125f : -0.125f;
      Drive();
      Gravity();
      return;
    case kCharging:
      if (timer <= 120) {
        Drive();
        Gravity();
        return;
      }
      timer = 0;
      StopCharge();
      mode = kResting;
      vx = 0.0f;
      return;
    case kLeaping:
      Gravity();
      Drive();
      return;
    // Squashed: it falls in place for 120 frames (Stomp zeroed vx), then rests with a fresh timer.
    default:  // squashed
      if (timer <= 120) {
        Gravity();
        return;
      }
      mode = kResting;
      timer = 0;
      return;
  }
}

void MagentaKedama::Start() {
  vx = vy = 0.0f;
  facing = left < player->left ? 1 : 0;
}

void MagentaKedama::Park() { StopCharge(); }

void MagentaKedama::Update() {
  ++frameCounter;
  // frameCounter still advances while nothing else runs.
  if (state == kActorFinished || !PlaysOn(1.5f, 2.0f)) return;
  Step();
  Move();
  const std::uint32_t sides = Sweep();
  bool walled = false;
  if ((sides & kBlockedLeft) != 0) {
    vx = 0.0f;
    // Moved to the next whole column right of the wall: a left of 4.3 becomes 5.
    PlaceAt(static_cast<float>(static_cast<int>(left) + 1), bottom);
    walled = true;
  }
  if ((sides & kBlockedRight) != 0) {
    vx = 0.0f;
    // The right edge is truncated (7.6 becomes 7), and left follows by width.
    right = static_cast<float>(static_cast<int>(right));
    left = right - width;
    walled = true;
  }
  // A wall hit during a charge becomes a leap, and the floor and ceiling checks are skipped for
  // this frame.
  if (walled && mode == kCharging) {
    StartLeap();
    return;
  }
  if ((sides & kBlockedBelow) != 0) Land();
  if ((sides & kBlockedAbove) != 0) {
    vy = -vy;
    // A leap strikes the blocks above as the player's head does.
    for (const int column : {static_cast<int>(left), static_cast<int>(right)})
      if (Block* block = areaMap->BlockAt(column, static_cast<int>(top))) block->HitFromBelow();
  }
}

void MagentaKedama::Land() {
  vy = 0.0f;
  if (mode == kLeaping) {
    // Restarts the sound that StartLeap stopped, unless timer is 0.
    if (timer > 0) PlayCharge();
    mode = kCharging;
  }
  // row is the block row under the feet, and the body is set on top of it at row + 1.
  const int row = static_cast<int>(bottom);
  PlaceAt(left, static_cast<float>(row + 1));
  KnockOutIfBumped(row);
  // Checks the ground under the leading edge (the right edge when moving right); with none there,
  // a charge leaps off the edge.
  if (mode == kCharging && ((vx > 0.0f && !GroundAt(right, row)) || (vx < 0.0f && !GroundAt(left, row)))) StartLeap();
}

void MagentaKedama::Draw() {
  if (state != kActorActive) return;
  Drawable* picture = &walk1;
  bool mirrored = true;
  switch (mode) {
    // While resting the picture flips every 30 frames.
    case kResting: mirrored = (timer / 30) % 2 == 0; break;
    case kCharging:
      // Bit 2 of frameCounter switches the walk picture every 4 frames.
      picture = (frameCounter & 4) != 0 ? &walk2 : &walk1;
      mirrored = facing != 0;
      break;
    case kLeaping:
      picture = &leap;
      mirrored = facing != 0;
      break;
    default: picture = &squashed; break;
  }
  DrawBody(*picture, 128.0f, 128.0f, mirrored, true);
}

bool MagentaKedama::Stomp(Player& player) {
  StompScore(player);
  StopCharge();
  StompBounce(player);
  mode = kSquashed;
  vx = 0.0f;
  timer = 0;
  // hitPoints starts at 3 and Reset never restores it, so the third stomp defeats it even across
  // misses.
  if (--hitPoints == 0) Defeat(facing);
  return false;
}

bool MagentaKedama::Defeat(std::uint8_t defeatFacing) {
  StopCharge();
  gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  ShowDefeat(defeatFacing, kKedamaMagenta, 1, 0);
  state = kActorFinished;
  return true;
}
