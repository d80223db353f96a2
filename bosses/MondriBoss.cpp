/*
 * Runs Mondri's fight. Each Update feeds the screen warp a level equal to the hits taken while
 * hits remain, then dispatches on the phase: holding the frozen player, running her talk,
 * fighting, or falling in defeat. The fight loops through standing, jumping up, gliding while
 * dropping bullets until she crosses the player, diving to the floor, and shooting aimed bullets.
 * A stomp takes a hit and sinks her; after kStompFrames she jumps again, or ends the fight when no
 * hits are left. Picture and mirroring follow the same state, with cursors stepped on every fight
 * update.
 */
#include "bosses/MondriBoss.h"

#include <algorithm>
#include <string>

#include "actors/LaunchBullet.h"
#include "actors/StraightBullet.h"
#include "bosses/BossContact.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossPicture.h"
#include "bosses/BossSetUp.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "stage/GameState.h"

namespace {

constexpr unsigned int kStandFrames = 60;
constexpr float kJumpSpeed = 0.25f;
constexpr float kGlideHeight = 12.0f;
constexpr float kGlideSink = -1.0f / 128.0f;
constexpr float kGlideSpeed = 0.125f;
constexpr unsigned int kGlideTurnEvery = 60;
constexpr unsigned int kPropellerEvery = 12;
constexpr float kLowGlide = 8.0f;
constexpr float kDiveSpeed = -0.25f;
constexpr unsigned int kDiveWait = 8;
constexpr unsigned int kShootFrames = 180;
constexpr float kShotSpeed = 0.25f;
constexpr float kStompSink = 0.25f;
constexpr unsigned int kStompFrames = 60;
constexpr unsigned int kFallFrame = 60;
constexpr float kRiseAtDefeat = 0.125f;
constexpr float kDefeatGravity = 1.0f / 128.0f;
constexpr float kGoneBelow = -4.0f;
constexpr unsigned int kSpinWithoutFlapAfter = 9;

void Bind(Drawable& picture, const std::string& name) { BindBossPicture(picture, "mondri", name); }

}  // namespace

MondriBoss::MondriBoss() {
  state = kActorActive;
  Bind(standing, "mondy");
  for (int i = 0; i < 3; ++i) Bind(flap[i], "mondy_pata" + std::to_string(i + 1));
  for (int i = 0; i < 4; ++i) Bind(spin[i], "mondy_kuru" + std::to_string(i + 1));
  for (int i = 0; i < 3; ++i) Bind(shot[i], "mondy_shot" + std::to_string(i + 1));
  Bind(down, "mondy_down");
}

void MondriBoss::Update() {
  int level = 0;
  if (hitsLeft > 0) {
    // The warp is shown only while hits remain; afterwards it still updates, at level 0.
    gScreenWarp = &warp;
    level = kHits - hitsLeft;
  }
  warp.Update(level);
  switch (phase) {
    case kBossStart: Hold(); break;
    case kBossSetUp: Talk(); break;
    case kBossFight: Fight(); break;
    default: Defeat(); break;
  }
}

void MondriBoss::Hold() {
  player->Freeze();
  player->facing = 1;
  RaisePhaseCounter(counter);
  if (counter >= kHoldFrames) phase = kBossSetUp;
}

void MondriBoss::Talk() {
  if (!StartBossTalk("Data\\Event\\MondriEvent.dat")) return;
  player->Unfreeze();
  phase = kBossFight;
  StoreRestartPoint(*player);
  counter = 0;
}

void MondriBoss::Fight() {
  RaisePhaseCounter(counter);
  const unsigned int c = counter;
  switch (moveState) {
    case kStanding:
      if (c > kStandFrames) {
        counter = 0;
        moveState = kJumpingUp;
        speedX = 0.0f;
        speedY = kJumpSpeed;
        gSoundManager->Play("Sound\\Jump.wav", 0, 0, false);
      }
      break;
    case kJumpingUp:
      SetBottom(bottom + speedY);
      // Above row 12 she starts to glide, sinking 1/128 of a row a frame, and remembers which side
      // of the player she is on.
      if (bottom > kGlideHeight) {
        counter = 0;
        speedY = kGlideSink;
        leftOfPlayer = LeftOfPlayer() ? 1 : 0;
        moveState = kGliding;
      }
      break;
    case kGliding: Glide(); break;
    case kDiving:
      // Once the counter reaches kDiveWait she falls 0.25 a frame and lands on kFloor.
      if (c < kDiveWait) break;
      SetBottom(bottom + speedY);
      if (bottom < kFloor) {
        SetBottom(kFloor);
        counter = 0;
        moveState = kShooting;
      }
      break;
    case kShooting: Shoot(); break;
    default: Stomped(c); break;
  }
  animCounter += 1;
  // Spin pictures step every 2 updates and flap pictures every 4.
  if (animCounter % 2 == 0) spinCursor = (spinCursor + 1) % 4;
  if (animCounter % 4 == 0) flapCursor = (flapCursor + 1) % 3;
}

void MondriBoss::Glide() {
  SetBottom(bottom + speedY);
  SetLeft(left + speedX);
  const std::uint8_t side = LeftOfPlayer() ? 1 : 0;
  // Crossing the player starts a dive at once when she is below row 8. Higher up she dives only
  // where left, measured in sixteenths of a tile, is a multiple of 3: left 4.5 (72) dives, while
  // 4.5625 (73) glides on.
  if (side != leftOfPlayer && (bottom < kLowGlide || static_cast<int>(left * 16.0f) % 3 == 0)) {
    // She dives straight down where she crossed Kelvra's path. The glide's
    // steps below still run on the dive frame at counter 0: she turns toward
    // Kelvra and the propeller sounds once more.
    moveState = kDiving;
    speedX = 0.0f;
    speedY = kDiveSpeed;
    counter = 0;
  }
  leftOfPlayer = side;
  // Every 60 counted frames she turns her horizontal speed toward the player, at 0.125 a frame.
  if (counter % kGlideTurnEvery == 0) speedX = player->left < left ? -kGlideSpeed : kGlideSpeed;
  if (counter % static_cast<unsigned int>(GlideBulletPeriod()) == 1) DropBullet();
  if (counter % kPropellerEvery == 0) gSoundManager->Play("Sound\\propeller.wav", 0, 0, false);
}

void MondriBoss::DropBullet() {
  const float cx = CentreX();
  const float cy = CentreY();
  LaunchBullet<StraightBullet>([&](StraightBullet& bullet) {
    bullet.SetImage("zayaku.png", 32.0f, 16.0f, 0);
    bullet.SetBox(cx, cy, 0.25f, 0.25f);
    // Dropped bullets fall straight down at 0.25 a frame from her centre.
    bullet.SetVelocityRotated(0.0f, -0.25f, 0);
  });
}

void MondriBoss::Shoot() {
  // A shot leaves whenever the counter is 1 past a multiple of ShotPeriod; its aim angle picks her
  // shooting picture.
  if (counter % static_cast<unsigned int>(ShotPeriod()) == 1) {
    const float cx = CentreX();
    const float cy = CentreY();
    LaunchBullet<StraightBullet>([&](StraightBullet& bullet) {
      bullet.SetImage("zayaku.png", 32.0f, 16.0f, 0);
      bullet.SetBox(cx, cy, 0.25f, 0.25f);
      bullet.AimAtPlayer(kShotSpeed, 0);
    });
    // The arctangent answers 4096 just below the +x axis: one turn on, the
    // same angle.
    aimAngle = gSinTable->Atan2(player->CentreY() - cy, player->CentreX() - cx) & (SinTable::kTurn - 1);
    gSoundManager->Play("Sound\\zuba.wav", -100, 0, false);
  }
  if (counter > kShootFrames) {
    counter = 0;
    moveState = kStanding;
  }
}

void MondriBoss::Stomped(unsigned int c) {
  SetBottom(std::max(bottom - kStompSink, kFloor));
  if (c <= kStompFrames) return;
  // The counter runs on past kStompFrames into the jump and is cleared again when the glide
  // begins.
  if (hitsLeft > 0) {
    speedX = 0.0f;
    speedY = kJumpSpeed;
    moveState = kJumpingUp;
  } else {
    EndFight(phase, counter, false);
  }
}

void MondriBoss::Defeat() {
  RaisePhaseCounter(counter);
  const unsigned int c = counter;
  // Until kFallFrame only speedY is set. The fall starts after it at 0.125 upward, less 1/128 each
  // frame, so she rises for 16 frames and then drops until her top is 4 rows below 0.
  if (c < kFallFrame) {
    speedY = kRiseAtDefeat;
    return;
  }
  if (c == kFallFrame) {
    gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
    return;
  }
  if (top > kGoneBelow) {
    speedY -= kDefeatGravity;
    SetBottom(bottom + speedY);
    return;
  }
  HandOverToCourseClear();
}

bool MondriBoss::TouchPlayer(Player& player) {
  // No contact counts once she is defeated or has no hits left.
  if (phase == kBossDefeat || hitsLeft <= 0) return false;
  const int side = PlayerContactSide(player, left, top, right, bottom, speedX, speedY);
  if (side == kSideNone) return false;
  if (side != kSideTop) {
    if (player.invincibility != 0) return false;
    HurtPlayer(player);
    warp.amplitude = 0;
    return false;
  }
  // Landing on her while she jumps up or is already down only bounces the player, pushed by its
  // offset from her left edge. It takes no hit.
  if (moveState == kJumpingUp || moveState == kStomped) {
    StompBounce(player, top);
    player.vx = player.left - left;
    return false;
  }
  gSoundManager->Play("Sound\\step.wav", 0, 0, false);
  StompBounce(player, top);
  counter = 0;
  hitsLeft -= 1;
  moveState = kStomped;
  return false;
}

// A reset puts her back at home, standing with no speed; hits already taken stay taken.
void MondriBoss::Reset() {
  counter = 0;
  moveState = kStanding;
  speedX = speedY = 0.0f;
  ReturnHome();
}

bool MondriBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                             std::uint8_t) {
  // The boxes must overlap strictly: boxes that only touch do not strike.
  return boxLeft < right && boxLeft + boxWidth > left && boxBottom < top && boxBottom + boxHeight > bottom;
}

bool MondriBoss::LeftOfPlayer() const { return left < player->left; }

bool MondriBoss::Mirrored() const {
  // Falling, diving and stomped are always mirrored. A moving glide follows the sign of its speed;
  // otherwise she is mirrored while she is left of the player.
  if (phase == kBossDefeat || moveState == kDiving || moveState == kStomped) return true;
  if (moveState == kGliding && speedX != 0.0f) return speedX > 0.0f;
  return LeftOfPlayer();
}

Drawable& MondriBoss::Picture() {
  if (phase == kBossDefeat) return down;
  switch (moveState) {
    case kGliding: return flap[flapCursor];
    // For counter 0 to 9 of the dive she keeps the first flap picture, then spins.
    case kDiving: return counter <= kSpinWithoutFlapAfter ? flap[0] : spin[spinCursor];
    case kShooting:
      // aimAngle in [768, 1280) gives the first shot picture, [256, 768) or [1280, 1706) the
      // second, and any other value the third.
      if (aimAngle >= 768 && aimAngle < 1280) return shot[0];
      if ((aimAngle >= 256 && aimAngle < 768) || (aimAngle >= 1280 && aimAngle < 1706)) return shot[1];
      return shot[2];
    case kStomped: return down;
    default: return standing;
  }
}

void MondriBoss::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  const float x0 = (CentreX() - viewX) * 32.0f - 32.0f;
  const float y0 = (bottom - viewY) * 32.0f;
  // The body is 64 by 128 pixels, centred on her and standing on her bottom; mirroring swaps its
  // left and right x.
  Sprite body = Mirrored() ? Sprite(x0 + 64.0f, y0 + 128.0f, x0, y0) : Sprite(x0, y0 + 128.0f, x0 + 64.0f, y0);
  // Past kFallFrame the body turns by 128 more each frame.
  if (phase == kBossDefeat && counter > kFallFrame)
    body.Rotated(body, 128 * static_cast<int>(counter - kFallFrame), true);
  Picture().Draw(body, 0, 0);
}
