/*
 * Runs Tarpo's fight. After the talk he rises out of view, then comes out of one of three gaps in
 * an attack taken from a shuffled table. He rolls, bounces or leaps, faster with each hit taken,
 * until a stomp or broom ram stuns him; a lob stuns him without a hit. Update dispatches on phase,
 * the fight on attackState, and phaseCounter times each state. Draw reads rotation and the state
 * to pick the picture.
 */
#include "bosses/TarpoBoss.h"

#include <algorithm>
#include <string>

#include "actors/BossContact.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossSetUp.h"
#include "bosses/BossShuffle.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRiseSpeed = 0.5f;
constexpr float kOutOfView = 30.0f;  // a rising Tarpo's bottom past this starts the next attack
constexpr unsigned int kStunFrames = 60;
constexpr float kStunSink = 0.25f;
constexpr unsigned int kFallFrame = 60;
constexpr unsigned int kHandOverFrame = 180;

// Where each attack kind comes out: the gap's centre and the take-off.
struct Gap {
  float x;
  float y;
};
// Gap kind 0 is at x 6, kind 1 at x 10 and higher (y 11), kind 2 at x 14. DrawGaps draws each gap
// one tile left of its x.
constexpr Gap kGaps[3] = {{6.0f, 9.0f}, {10.0f, 11.0f}, {14.0f, 9.0f}};

void Bind(Drawable& picture, const std::string& name) {
  picture.SetTexture(gTextureManager->Get("Img\\boss\\tarpo\\" + name + ".png"), 0, 0);
}

}  // namespace

TarpoBoss::TarpoBoss() : BoxActor(kWidth, kHeight) {
  state = kActorActive;
  Bind(stand, "tarpo1");
  for (int i = 0; i < 4; ++i) Bind(spin[i], "tarpo" + std::to_string(i + 1));
  Bind(hurt, "tarpo_ouch");
  for (int i = 0; i < 3; ++i) Bind(gaps[i], "rifta" + std::to_string(i));
}

void TarpoBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceCentred(static_cast<float>(column) + 1.0f, static_cast<float>(row));
}

// With no hit taken this is 0.25, and each hit taken adds 1/36.
float TarpoBoss::SpeedFactor() const { return static_cast<float>(kHits - hitsLeft) / 36.0f + 0.25f; }

void TarpoBoss::Update() {
  RaisePhaseCounter(phaseCounter);
  switch (phase) {
    case kBossStart: phase = kBossSetUp; break;
    case kBossSetUp: SetUp(); break;
    case kBossFight: Fight(); break;
    default: Defeat(); break;
  }
}

void TarpoBoss::SetUp() {
  // This is retried each frame until the talk starts. Then the restart point is stored and the
  // table shuffled, so the random source exists before any attack.
  if (!StartBossTalk("Data\\Event\\TarpoEvent.dat")) return;
  StoreRestartPoint(*player);
  player->facing = 1;
  phase = kBossFight;
  random = MakeBossRandom();
  ShuffleTable(attackTable, kHits, *random);
  phaseCounter = 0;
}

void TarpoBoss::Fight() {
  if (hitsLeft == 0) EndFight(phase, phaseCounter, true);
  switch (attackState) {
    case kRising:
      SetBottom(bottom + kRiseSpeed);
      rotation += 1;
      // He rises 0.5 a frame while the spin picture steps each frame. Once his bottom passes 30,
      // the next attack starts at its gap.
      if (bottom > kOutOfView) StartAttack();
      break;
    case kRolling: Roll(false); break;
    case kBouncing: Roll(true); break;
    case kLeaping: Leap(); break;
    default: Stun(); break;
  }
}

void TarpoBoss::StartAttack() {
  const float w = SpeedFactor();
  // The kind comes from the table through NextAttackKind, which DrawGaps also reads to open the
  // coming gap.
  const int kind = NextAttackKind();
  phaseCounter = 0;
  PlaceCentred(kGaps[kind].x, kGaps[kind].y);
  switch (kind) {
    case 0:
      attackState = kRolling;
      launchSpeed = 3.0f * w;
      vy = 0.25f * w;
      vx = w;
      break;
    case 1:
      attackState = kBouncing;
      launchSpeed = w;
      vy = 0.5f * w;
      vx = 0.75f * w;
      break;
    default:
      attackState = kLeaping;
      launchSpeed = 1.25f;
      vy = 0.625f;
      vx = 0.5f * w;
      // The count starts at the rest length, so the first leap goes without resting.
      phaseCounter = static_cast<unsigned int>(3 * hitsLeft + 5);
      break;
  }
  // With gravity at -launch²/16, every launch at launchSpeed peaks launch² / (2·|gravity|) = 8
  // tiles up. The leap's 1.25 gives -0.0977 a frame and about 25.6 frames in the air.
  gravity = -(launchSpeed * launchSpeed) / 16.0f;
  // A coin flip sends him either way.
  if (random->NextInt(1, 0) == 0) vx = -vx;
  rotation = 0;
}

void TarpoBoss::StepAcross() {
  left += vx;
  right = left + kWidth;
  // The direction flips only when he is moving outward, so a box already past a wall is not
  // flipped back and forth each frame.
  if ((left < kLeftWall && vx < 0.0f) || (right > kRightWall && vx > 0.0f)) vx = -vx;
}

void TarpoBoss::Roll(bool bounce) {
  StepAcross();
  if (bottom > kFloor) {
    vy += gravity;
    bottom += vy;
    if (bottom < kFloor) {
      bottom = kFloor;
      vy = 0.0f;
    }
  } else if (bounce) {
    vy = launchSpeed;
    bottom += vy;
  }
  top = bottom + kHeight;
  // Taking 4096 to a turn, as Rotated does in the lasers' drawing, this is the turn of a wheel of
  // half a tile rolling without slipping: vx / 0.5 radians a frame.
  rotation -= static_cast<int>(vx * 4096.0f / kPi);
}

void TarpoBoss::Leap() {
  // Multiplied by the air time of 2·launchSpeed/|gravity|, step gives -8192: two whole turns each
  // leap.
  const int step = static_cast<int>(8192.0f * gravity / (2.0f * launchSpeed));
  // After each landing he rests 3·hitsLeft + 5 frames, shorter as hits are taken: 17 frames with 4
  // hits left.
  if (phaseCounter <= static_cast<unsigned int>(3 * hitsLeft + 5)) return;  // resting
  StepAcross();
  vy += gravity;
  SetBottom(bottom + vy);
  if (bottom < kFloor) {
    SetBottom(kFloor);
    vy = launchSpeed;
    phaseCounter = 0;
    rotation = 0;
  } else {
    rotation += step;
  }
}

void TarpoBoss::Stun() {
  rotation = 0;
  if (phaseCounter > kStunFrames) {
    attackState = kRising;
    phaseCounter = 0;
    return;
  }
  // He sinks a quarter tile a frame down to the floor and stays stunned through count 60 before
  // rising again.
  SetBottom(std::max(bottom - kStunSink, kFloor));
}

void TarpoBoss::Defeat() {
  // He stays still for 60 frames, then hops up at 0.25 with gravity of 1/128, spinning 256 a frame
  // (16 frames a turn), until count 180 hands over.
  if (phaseCounter >= kHandOverFrame) {
    HandOverToCourseClear();
    return;
  }
  if (phaseCounter < kFallFrame) return;
  if (phaseCounter == kFallFrame) {
    gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
    vy = 0.25f;
    return;
  }
  SetBottom(bottom + vy);
  vy -= 1.0f / 128.0f;
  rotation += 256;
}

void TarpoBoss::TakeHit() {
  hitsLeft -= 1;
  attackState = kStunned;
  phaseCounter = 0;
  gSoundManager->Play("Sound\\step.wav", 0, 0, false);
}

bool TarpoBoss::TouchPlayer(Player& player) {
  if (phase == kBossDefeat || attackState == kRising || attackState == kStunned) return false;
  // A broom ram counts first and is worth 500. A stomp from above bounces the player and counts a
  // hit with no score. Contact from any other side hurts the player.
  if (BroomRams(player, left, top, right, bottom)) {
    TakeHit();
    gGameState->score += 500;
    return false;
  }
  const int side = PlayerContactSide(player, left, top, right, bottom, vx, vy);
  if (side == kSideTop) {
    StompBounce(player, top);
    TakeHit();
  } else if (side != kSideNone) {
    HurtPlayer(player);
  }
  return false;
}

void TarpoBoss::Reset() {
  attackState = kRising;
  phaseCounter = 0;
  vx = vy = 0.0f;
  rotation = 0;
  PlaceCentred(static_cast<float>(x) + 1.0f, static_cast<float>(y));
  // A miss after the last hit brings the fight back with one hit still to take.
  if (hitsLeft == 0) {
    hitsLeft = 1;
    phase = kBossFight;
  }
}

bool TarpoBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                            std::uint8_t lob) {
  // Only lobbed shots count, with a strict overlap test. A lob stuns him but takes no hit.
  const bool struck =
      lob != 0 && boxLeft < right && boxLeft + boxWidth > left && boxBottom < top && boxBottom + boxHeight > bottom;
  // Outside the fight the shot is used up and nothing changes: a stun in the
  // defeat would start its hop again and hold the course clear off for ever.
  if (struck && phase == kBossFight) {
    attackState = kStunned;
    phaseCounter = 0;
  }
  return struck;
}

void TarpoBoss::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  DrawGaps(viewX, viewY);
  const float y0 = ((bottom + top) * 0.5f - viewY) * 32.0f - 32.0f;
  // With his lower edge at 480 view pixels or higher he is not drawn, though the gaps still are.
  if (y0 >= 480.0f) return;
  const float x0 = ((left + right) * 0.5f - viewX) * 32.0f - 32.0f;
  Sprite body(x0, y0 + 64.0f, x0 + 64.0f, y0);
  Drawable* picture = &stand;
  int turn = rotation;
  if (phase == kBossDefeat) {
    picture = &hurt;
  } else if (attackState == kRising) {
    // Rising shows the four spin frames in turn, unturned, and the stun shows the hurt picture,
    // also unturned.
    picture = &spin[rotation & 3];
    turn = 0;
  } else if (attackState == kStunned) {
    picture = &hurt;
    turn = 0;
  }
  if (turn != 0) body.Rotated(body, turn, true);
  picture->Draw(body, 0, 0);
}

void TarpoBoss::DrawGaps(float viewX, float viewY) {
  const bool open = attackState != kRising && hitsLeft >= 1;
  for (int kind = 0; kind < 3; ++kind) {
    int frame = 2;
    // Only the gap of the coming attack opens, and only outside the rise: frame 2 through count
    // 29, frame 1 through 59, then frame 0.
    if (open && kind == NextAttackKind()) frame = phaseCounter < 30 ? 2 : phaseCounter < 60 ? 1 : 0;
    const float x0 = (kGaps[kind].x - 1.0f - viewX) * 32.0f;
    const float y0 = (kGaps[kind].y - viewY) * 32.0f;
    Sprite gap(x0, y0 + 64.0f, x0 + 64.0f, y0);
    gaps[frame].Draw(gap, 0, 0);
  }
}
