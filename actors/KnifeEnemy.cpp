/*
 * Runs the knife thrower boss. Update steps the fight state from entering through arming, where
 * the random generator is made, to fighting; from then on each frame either counts down a stun or
 * runs the phase's movement: walking and leaping in phase 4, hopping in phase 3. TouchPlayer
 * counts hip drops on the top and lowers phase after every fifth, and RecoverFromStun shrinks the
 * figure once a phase has ended. When phase reaches 0 with no stun running, the state becomes won
 * and each later update hands over to the course clear.
 */
#include "actors/KnifeEnemy.h"

#include "actors/BossContact.h"
#include "actors/CourseClearHandOver.h"
#include "actors/LaunchBullet.h"
#include "actors/OverlapWhenLobbed.h"
#include "actors/StraightBullet.h"
#include "engine/GraphicsDevice.h"
#include "engine/SoundManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kGravity = 1.0f / 128.0f;
constexpr float kLeapSpeed = 0.375f;
constexpr int kStunFrames = 60;
constexpr int kHitsPerPhase = 5;

}  // namespace

// Active from construction; the fight states do the entrance.
KnifeEnemy::KnifeEnemy() : body(false) { state = kActorActive; }

void KnifeEnemy::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  // The 0.875-wide box centred one tile right of the column, two tiles tall, standing on the row.
  left = static_cast<float>(column) + 1.0f - 0.4375f;
  right = static_cast<float>(column) + 1.0f + 0.4375f;
  bottom = static_cast<float>(row);
  top = bottom + 2.0f;
}

void KnifeEnemy::Reset() {
  frameCounter = 0;
  stunned = 0;
  // Uses the current width and height, so a reset keeps the shrunken figure; phase, hitsLeft and
  // fightState stay as they are.
  left = static_cast<float>(x) + 1.0f - width * 0.5f;
  right = left + width;
  bottom = static_cast<float>(y);
  top = bottom + height;
}

void KnifeEnemy::Move(float dx, float dy) {
  left += dx;
  right = left + width;
  bottom += dy;
  top = bottom + height;
}

void KnifeEnemy::Update() {
  // Checked first, so the win waits until the last stun has run out.
  if (fightState == kFighting && phase <= 0 && stunned == 0) fightState = kWon;
  switch (fightState) {
    // Entering and arming each last one update.
    case kEntering: fightState = kArming; return;
    case kArming:
      fightState = kFighting;
      random = gGameState->MakeRandom(0, 0);
      return;
    case kWon: Win(); return;
    default: break;
  }
  ++frameCounter;
  if (stunned != 0) {
    RecoverFromStun();
    return;
  }
  // Phases 2 and 1 run no movement, so the figure only stands.
  if (phase == 4) WalkAndLeap();
  if (phase == 3) Hop();
}

void KnifeEnemy::Win() { HandOverToCourseClear(); }

void KnifeEnemy::RecoverFromStun() {
  // Counts 61 frames before the stun clears.
  if (++stunCounter > kStunFrames) {
    stunned = 0;
    stunCounter = 0;
  }
  // hitsLeft is back at 5 only after a fifth hit lowered phase, so the switch reads the new phase;
  // e.g. the fifth hit in phase 4 gives phase 3, height 1.75 and vx 1/8. It runs on every stunned
  // frame, and top follows the new height at the next Move.
  if (hitsLeft != kHitsPerPhase) return;
  // A phase has just ended: the figure shrinks to the next one's height.
  switch (phase) {
    case 4: height = 2.0f; break;
    case 3:
      height = 1.75f;
      vx = 0.125f;
      break;
    case 2: height = 1.5f; break;
    case 1: height = 1.25f; break;
    case 0: height = 1.0f; break;
    default: break;
  }
}

void KnifeEnemy::WalkAndLeap() {
  switch (step) {
    case kWalk:
      Move(vx, 0.0f);
      if (frameCounter % 120 == 0) FacePlayer();
      if (frameCounter % 90 == 0) ThrowOrb();
      // switchTime counts walking frames from the last reset of the counter.
      if (frameCounter > switchTime) {
        frameCounter = 0;
        step = kLeap;
      }
      break;
    case kLeap:
      // For 30 frames it crouches in place, facing the player with vy held at the leap speed;
      // afterwards gravity of 1/128 a frame takes over.
      if (frameCounter < 30) {
        vy = kLeapSpeed;
        FacePlayer();
        break;
      }
      vy -= kGravity;
      Move(vx, vy);
      // Every leap lands on the arena floor; the clamp keeps the box from sinking below it.
      if (bottom < kFloorTop) {
        bottom = kFloorTop;
        top = kFloorTop + height;
        step = kLanded;
        gGraphicsDevice->StartShake(0, 8, 60);
        frameCounter = 0;
      }
      break;
    default:
      if (frameCounter > 100) {
        step = kWalk;
        frameCounter = 0;
        // The next walk lasts a time drawn from the fight's generator.
        switchTime = random->NextInt(600, 180);
        FacePlayer();
      }
      break;
  }
}

void KnifeEnemy::Hop() {
  vy -= kGravity;
  Move(vx, vy);
  const std::uint32_t sides = gGameState->SweepBox(left, bottom, width, height, vx, vy);
  // A wall reverses the hop; a floor starts the next hop and lifts bottom to the top of its cell,
  // e.g. 1.97 becomes 2.0.
  if ((sides & (kBlockedRight | kBlockedLeft)) != 0) {
    vx = -vx;
  } else if ((sides & kBlockedBelow) != 0) {
    vy = kLeapSpeed;
    bottom = static_cast<float>(static_cast<int>(bottom)) + 1.0f;
    top = bottom + height;
  }
  // A fan every (phase + 5) * 12 frames, which is 96 in phase 3.
  if (frameCounter % ((phase + 5) * 12) == 0) ThrowKnives();
}

void KnifeEnemy::FacePlayer() {
  // Reverses unless vx already points toward the player's centre.
  if ((CentreX() < (player->left + player->right) * 0.5f) != (vx > 0.0f)) vx = -vx;
}

void KnifeEnemy::ThrowOrb() {
  const float cy = (bottom + top) * 0.5f;
  LaunchBullet<StraightBullet>([&](StraightBullet& orb) {
    orb.SetImage("red.png", 64.0f, 64.0f, 0);
    orb.SetBox(CentreX(), cy, 0.5f, 0.5f);
    orb.AimAtPlayer(1.0f / 16.0f, 0);
    orb.spin = 1;
    orb.frameCounter = 0;
  });
}

void KnifeEnemy::ThrowKnives() {
  const float cy = (bottom + top) * 0.5f;
  // Eight knives, aimed with offsets 512 apart starting at 256, each with its own sound.
  for (int k = 0; k < 8; ++k) {
    LaunchBullet<StraightBullet>([&](StraightBullet& knife) {
      knife.SetImage("knifeR.png", 32.0f, 32.0f, 0);
      knife.SetBox(CentreX(), cy, 0.25f, 1.0f / 128.0f);
      knife.AimAtPlayer(0.125f, 512 * k + 256);
    });
    gSoundManager->Play("Sound\\shubahh.wav", 0, 0, false);
  }
}

bool KnifeEnemy::TouchPlayer(Player& player) {
  // Once won, the figure no longer touches the player.
  if (fightState == kWon) return false;
  const int side = PlayerContactSide(player, left, top, right, bottom, vx, vy);
  if (side == kSideNone) return false;
  if (side != kSideTop) {
    HurtPlayer(player);
    return false;
  }
  // Read before the bounce, which may change the player's state.
  const bool hipDrop = player.state == kStateHipDrop;
  StompBounce(player, top);
  // While stunned a stomp counts nothing; the player's horizontal speed is set to the gap between
  // the two left edges.
  if (stunned != 0) {
    player.vx = player.left - left;
  } else if (hipDrop) {
    gSoundManager->Play("Sound\\step.wav", 0, 0, false);
    stunned = 1;
    stunCounter = 0;
    // The fifth hit lowers the phase and refills hitsLeft, which RecoverFromStun takes as the sign
    // of a finished phase.
    if (--hitsLeft == 0) {
      --phase;
      hitsLeft = kHitsPerPhase;
    }
  }
  return false;
}

bool KnifeEnemy::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                             std::uint8_t lob) {
  // Decided by OverlapWhenLobbed on the figure's box; the facing is ignored.
  return OverlapWhenLobbed(boxLeft, boxBottom, boxWidth, boxHeight, lob, left, top, right, bottom);
}

void KnifeEnemy::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  Sprite sprite;
  // 32 view pixels a tile; the top is passed as the first y.
  sprite.SetRect((left - viewX) * 32.0f, (top - viewY) * 32.0f, (right - viewX) * 32.0f, (bottom - viewY) * 32.0f);
  sprite.SetColor(stunned != 0 ? 0xFFFF0000 : 0xFFFFFFFF);
  body.Draw(sprite, 0, 0);
}
