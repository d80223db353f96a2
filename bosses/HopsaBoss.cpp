/*
 * Runs Hopsa through hold, talk, fight and defeat on one counter that RaisePhaseCounter raises,
 * and that Hold and Talk zero when they hand over. In the fight she moves under gravity against
 * the map and chases the player. She lobs mallets as ArcBullets into the area's bullet list, while
 * StruckByBox takes her points. The fight ends through EndFight, either on her points or on
 * gBoltCount reaching 0. Defeat then branches on gBoltCount: a non-zero count means the knock-back
 * animation, a zero count means the breaking floor and her fall.
 */
#include "bosses/HopsaBoss.h"

#include <algorithm>
#include <cmath>

#include "actors/ArcBullet.h"
#include "bosses/BossContact.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossSetUp.h"
#include "bosses/FallingBlocks.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/BoltBlock.h"
#include "stage/GameState.h"

namespace {

const char* const kWalkPictures[6] = {"Img\\boss\\hopsa\\hqz_walk1.png", "Img\\boss\\hopsa\\hqz_walk2.png",
                                      "Img\\boss\\hopsa\\hqz_walk3.png", "Img\\boss\\hopsa\\hqz_walk4.png",
                                      "Img\\boss\\hopsa\\hqz_walk5.png", "Img\\boss\\hopsa\\hqz_walk6.png"};

constexpr float kMalletSpeed = 0.375f;
constexpr float kMalletGravity = -1.0f / 128.0f;
constexpr int kMalletSpin = 128;
constexpr float kKnockBackSpeed = 1.0f / 16.0f;
constexpr int kKnockOutBonus = 100000;
// The open floor: rings of columns around every twelfth column from 9, one
// step inward every 6 updates, rows 0 to 2.
constexpr int kFirstGap = 9;
constexpr int kGapEvery = 12;
constexpr unsigned int kBreakEvery = 6;
constexpr int kFloorRows = 3;

}  // namespace

// walkFrame starts on walk.frames. This relies on walk being declared before it, so walk is built
// first.
HopsaBoss::HopsaBoss() : BoxActor(kWidth, kHeight), walkFrame(walk.frames) {
  state = kActorActive;
  for (int i = 0; i < 6; ++i) walk.frames[i].SetTexture(gTextureManager->Get(kWalkPictures[i]), 0, 0);
  down.SetTexture(gTextureManager->Get("Img\\boss\\hopsa\\hqz_downb.png"), 0, 0);
}

HopsaBoss::~HopsaBoss() { gBoltCount = 0; }

void HopsaBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceCentred(static_cast<float>(column) + 1.0f, static_cast<float>(row));
}

// At rest she steps every 15 frames. At vx 0.25 it is every 12 frames (15 - 2.5, truncated). From
// a speed of 1.4 up it stays at 1.
int HopsaBoss::WalkInterval() const { return std::max(static_cast<int>(15.0f - 10.0f * std::fabs(vx)), 1); }

void HopsaBoss::Update() {
  RaisePhaseCounter(counter);
  switch (phase) {
    case kHold: Hold(); break;
    case kTalk: Talk(); break;
    case kFight: Fight(); break;
    default: Defeat(); break;
  }
}

void HopsaBoss::FacePlayer() { player->facing = player->left < left ? 1 : 0; }

void HopsaBoss::Hold() {
  // The player is frozen again every frame of the hold, not only once.
  player->Freeze();
  if (counter != kHoldFrames) return;
  counter = 0;
  phase = kTalk;
  player->Unfreeze();
  FacePlayer();
}

void HopsaBoss::Talk() {
  if (!StartBossTalk("Data\\Event\\HopsaEvent.dat")) return;
  phase = kFight;
  counter = 0;
  random = MakeBossRandom();
  FacePlayer();
}

void HopsaBoss::Fight() {
  // Her points are checked first, so if her points run out on the same frame as the last bolt, the
  // knock-back wins over the fall.
  if (hitPoints <= 0) {
    StartKnockBack();
    return;
  }
  if (gBoltCount == 0) {
    StartFall();
    return;
  }
  Move();
  Chase();
  // Mallets fly only in the first 60 frames of each 120. Within those, one flies on every
  // (gBoltCount+1)th frame: with 3 bolts left that is every 4th frame, 15 mallets a cycle.
  if (counter % kMalletCycle < kMalletCycle / 2 && counter % static_cast<unsigned int>(gBoltCount + 1) == 0)
    ThrowMallet();
  if (counter % static_cast<unsigned int>(WalkInterval()) == 0) walkFrame.Next();
}

void HopsaBoss::Move() {
  left += vx;
  right = left + kWidth;
  vy += kGravity;
  SetBottom(bottom + vy);
  // The answer is a mask of the sides on which the sweep stopped her box.
  const std::uint32_t sides = gGameState->SweepBoxStrict(left, top, right, bottom, kWidth, kHeight, vx, vy);
  const bool landed = (sides & kBlockedBelow) != 0;
  // On the ground a wall makes her hop and stop her side speed. In the air a wall does nothing,
  // and only landing clears airborne. Zeroing vy on landing keeps gravity from piling up.
  if (airborne == 0) {
    if ((sides & (kBlockedLeft | kBlockedRight)) != 0) {
      Hop();
      vx = 0.0f;
    } else if (landed) {
      vy = 0.0f;
    }
  } else if (landed) {
    airborne = 0;
    vy = 0.0f;
  }
}

void HopsaBoss::Hop() {
  airborne = 1;
  vy = kHopSpeed;
}

void HopsaBoss::Chase() {
  const float ahead = player->left - left;
  // Reach is 0 below 86 points, and no distance is below 0, so a weakened Hopsa always walks after
  // the player.
  if (std::fabs(ahead) < static_cast<float>(Reach())) {
    // Close by she sways on the spot, and hops now and then.
    vx = gSinTable->Cos(static_cast<int>(1024u * counter / 45u)) / 32.0f;
    idleCounter += 1;
    if (idleCounter > kIdleHop && airborne == 0) {
      Hop();
      idleCounter = 0;
    }
  } else {
    // vx eases an eighth of the way toward the distance over 64. For example, with the player 8
    // tiles right and vx 0, vx becomes 0.125 / 8 = 0.015625.
    vx += (ahead / 64.0f - vx) / 8.0f;
    idleCounter = 0;
  }
}

void HopsaBoss::ThrowMallet() {
  const bool playerLeft = player->left < left;
  ArcBullet* mallet = new ArcBullet(player, camera.Get());
  mallet->SetImage("hqz_kine.png", 32.0f, 32.0f, playerLeft ? 1 : 0);
  mallet->SetBox((left + right) * 0.5f, top, 0.25f, 0.25f);
  mallet->spin = 1;
  mallet->spinStep = playerLeft ? kMalletSpin : -kMalletSpin;
  const float speed = std::fabs(vx);
  // For example, a speed of 0.25 gives t 32. Any speed over 0.5 gives 64.
  const int t = speed > 0.5f ? 64 : static_cast<int>(128.0f * speed);
  // The lean of her walk counts twice toward the left and cancels out
  // toward the right, as the fight has always thrown them.
  const int aim = random->NextInt(64, -64) + t;
  mallet->SetVelocity(kMalletSpeed, 0.0f, playerLeft ? 1152 + t + aim : 896 - t + aim, kMalletGravity);
  // The area's bullet list takes the mallet through a Handle. Its updating and removal happen
  // there.
  areaMap->bullets.push_back(Handle<Bullet>(mallet));
}

void HopsaBoss::StartKnockBack() {
  EndFight(phase, counter, true);
  vy = kHopSpeed;
  // She flies away from the direction the last shot travelled: a non-zero facing sends her left.
  vx = shotSide != 0 ? -kKnockBackSpeed : kKnockBackSpeed;
  player->Freeze();
  gGameState->score += kKnockOutBonus;
}

void HopsaBoss::StartFall() {
  player->Freeze();
  EndFight(phase, counter, true);
  vy = 0.0f;
}

void HopsaBoss::Defeat() {
  // StartFall runs only at zero bolts, so a non-zero count here means the knock-back path.
  if (gBoltCount != 0) {
    // Knocked away.
    if (counter >= kKnockedUntil) {
      HandOverToCourseClear();
      return;
    }
    vy += kGravity;
    left += vx;  // away from the last shot too: the knock-back's side speed would else go unused
    right = left + kWidth;
    SetBottom(bottom + vy);
    return;
  }
  // The floor breaks at counters 0, 6, … 36, seven times, before the fall sound at 42.
  if (counter < kFloorBreaks && counter % kBreakEvery == 0) OpenFloor();
  if (counter == kFloorBreaks) gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
  if (counter >= kFallsUntil) {
    HandOverToCourseClear();
    return;
  }
  walkFrame.Next();
  vy += kGravity;
  SetBottom(bottom + vy);
}

void HopsaBoss::OpenFloor() {
  gSoundManager->Play("Sound\\blockbreak.wav", 0, 0, false);
  // f runs from 6 at counter 0 down to 0 at counter 36. For the gap at 9 the first break drops
  // columns 15 and 3, and the last drops column 9 twice.
  const int f = static_cast<int>(kBreakEvery - counter / kBreakEvery);
  for (int g = kFirstGap; g < areaMap->width; g += kGapEvery) {
    for (int row = 0; row < kFloorRows; ++row) {
      DropBlock(g + f, row);
      DropBlock(g - f, row);
    }
  }
}

bool HopsaBoss::TouchPlayer(Player& hero) {
  // Once defeated she neither hurts nor can be stomped. Every path answers false.
  if (phase == kDefeat) return false;
  const int side = PlayerContactSide(hero, left, top, right, bottom, vx, vy);
  if (side == kSideTop && hero.state == kStateHipDrop) {
    gSoundManager->Play("Sound\\step.wav", 0, 0, false);
    StompBounce(hero, top);
  } else if (side != kSideNone) {
    HurtPlayer(hero);
  }
  return false;
}

void HopsaBoss::Reset() {
  counter = 0;
  airborne = 0;
  vx = vy = 0.0f;
  // Only her motion and place go back to the start. Her phase, points and the mallet timing are
  // kept.
  PlaceCentred(static_cast<float>(x) + 1.0f, static_cast<float>(y));
}

bool HopsaBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                            std::uint8_t lob) {
  if (phase != kFight) return false;
  // The overlap is strict: a box that only touches her edge does not hit.
  if (!(boxLeft < right && boxLeft + boxWidth > left && boxBottom < top && boxBottom + boxHeight > bottom))
    return false;
  // A full 128 points take 16 lobs or 128 plain shots.
  hitPoints -= lob != 0 ? 8 : 1;
  gSoundManager->Play("Sound\\kedamaOuch.wav", 0, 0, false);
  shotSide = facing;
  return true;
}

void HopsaBoss::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  const float centreX = ((left + right) * 0.5f - viewX) * 32.0f;
  const float y0 = (bottom - viewY) * 32.0f;
  const bool facingRight = player != nullptr && player->left > left;
  // She faces the player: her picture's left and right corners are swapped to mirror it.
  Sprite body = facingRight ? Sprite(centreX + 32.0f, y0 + 64.0f, centreX - 32.0f, y0)
                            : Sprite(centreX - 32.0f, y0 + 64.0f, centreX + 32.0f, y0);
  if (phase == kDefeat && gBoltCount != 0) {
    // Knocked away, she is drawn spinning by a fixed step per frame in her down picture.
    body.Rotated(body, static_cast<int>(256u * counter), true);
    down.Draw(body, 0, 0);
    return;
  }
  walkFrame.Current().Draw(body, 0, 0);
}
