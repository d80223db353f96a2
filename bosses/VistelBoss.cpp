/*
 * Runs the Vistel fight: a talk, a set-up frame that stores the player's restart point, the fight,
 * then the defeat. The fight repeats one cycle through attackState: laser ring, wait, a run along
 * the floor between walls, a climb, a run along the ceiling and a drop. Each step starts through
 * Enter, which zeroes phaseCounter so the step is timed from its start. A diving stomp during the
 * wait or the floor run costs a hit and stuns her, and the stun leads back to the laser ring. The
 * climb swaps her box's width and height, which Reset restores and Draw turns her picture to
 * match.
 */
#include "bosses/VistelBoss.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actors/BossContact.h"
#include "actors/LaserBeam.h"
#include "actors/LaunchBullet.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossSetUp.h"
#include "engine/GraphicsDevice.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kRiseSpeed = 0.5f;  // of the laser ring's rise and sink
constexpr unsigned int kRiseFrames = 9;
constexpr unsigned int kAimFrame = 10;
constexpr unsigned int kFirstBeam = 12;
constexpr unsigned int kLastBlueBeam = 26;
constexpr unsigned int kLastBeam = 42;
constexpr unsigned int kSinkFrame = 105;
constexpr unsigned int kRingFrames = 180;
constexpr unsigned int kWaitFrames = 30;
constexpr unsigned int kStunFrames = 60;
constexpr unsigned int kFallFrame = 120;
constexpr unsigned int kVanishedFrame = 270;
constexpr unsigned int kHandOverFrame = 300;
constexpr int kQuarterTurn = 1024;
const char* const kBreakSound = "Sound\\blockbreak.wav";

void Bind(Drawable& picture, const std::string& name) {
  picture.SetTexture(gTextureManager->Get("Img\\boss\\vistel\\vistel_" + name + ".png"), 0, 0);
}

}  // namespace

VistelBoss::VistelBoss() : BoxActor(kWidth, kHeight) {
  Bind(stand, "stand");
  Bind(shotPose, "tama");
  for (int i = 0; i < 6; ++i) Bind(runSet.frames[i], "run" + std::to_string(i + 1));
  for (int i = 0; i < 4; ++i) Bind(spinSet.frames[i], "guru" + std::to_string(i + 1));
  Bind(down, "down");
}

void VistelBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceBox(static_cast<float>(column) + 1.0f - kWidth * 0.5f, static_cast<float>(row));
}

void VistelBoss::Update() {
  RaisePhaseCounter(phaseCounter);
  switch (phase) {
    case kBossStart:
      if (StartBossTalk("Data\\Event\\VistelEvent.dat")) phase = kBossSetUp;
      break;
    case kBossSetUp:
      StoreRestartPoint(*player);
      phase = kBossFight;
      phaseCounter = 0;
      break;
    case kBossFight: Fight(); break;
    default: Defeat(); break;
  }
}

void VistelBoss::Fight() {
  if (hitsLeft == 0) {
    EndFight(phase, phaseCounter, false);  // her beams stay
    return;
  }
  // Top speed grows by a quarter for each hit taken: 0.25 with all kHits left, 0.5 after one hit.
  topSpeed = static_cast<float>(kHits + 1 - hitsLeft) / 4.0f;
  switch (attackState) {
    case kLaserRing: LaserRing(); break;
    case kWaiting: Wait(); break;
    case kFloorRun: FloorRun(); break;
    case kWallClimb: WallClimb(); break;
    case kCeilingRun: CeilingRun(); break;
    case kDrop: Drop(); break;
    default:
      // The stunned state, and any other attackState, holds her for just over 60 frames, then
      // starts the laser ring.
      if (phaseCounter > kStunFrames) Enter(kLaserRing);
      break;
  }
  run.Next();
  spin.Next();
}

void VistelBoss::Enter(int attack) {
  attackState = attack;
  phaseCounter = 0;
}

void VistelBoss::LaserRing() {
  const unsigned int c = phaseCounter;
  // She rises 0.5 a frame up to frame 9, aims at frame 10 and fires on the even frames 12 to 42,
  // sixteen beams. From frame 105 she sinks again, no lower than kLowest, and after frame 180 she
  // waits.
  if (c <= kRiseFrames) PlaceBox(left, bottom + kRiseSpeed);
  if (c == kAimFrame)
    aimAngle = gSinTable->Atan2(player->CentreY() - (bottom + top) * 0.5f, player->CentreX() - CentreX());
  if (c >= kFirstBeam && c <= kLastBeam && c % 2 == 0) FireBeam(c);
  if (c >= kSinkFrame) PlaceBox(left, std::max(bottom - kRiseSpeed, kLowest));
  if (c > kRingFrames) Enter(kWaiting);
}

// Sixteen beams 256 apart: the blue ones at the aim and every 512 from it,
// then the red ones between them.
void VistelBoss::FireBeam(unsigned int counter) {
  const bool blue = counter <= kLastBlueBeam;
  // At frame 12 the angle is 6 × 512 - 2816 - 256, exactly the aim. Frame 26 gives aim + 3584, the
  // eighth blue beam. Frame 28 gives aim + 4352: with sixteen beams 256 apart a full turn is 4096,
  // so this is aim + 256, the first red beam.
  const int angle = static_cast<int>(counter / 2) * 512 + aimAngle - 2816 - (blue ? 256 : 0);
  const float x = CentreX();
  const float y = (bottom + top) * 0.5f;
  LaunchBullet<LaserBeam>([&](LaserBeam& beam) {
    beam.SetImage(blue ? "laser_blue.png" : "laser_red.png", 16.0f);
    beam.SetOrigin(x, y, 0.0f, 0.0f);
    beam.startOffset = 1.0f;
    beam.SetAngle(angle);
    beam.SetActiveWindow(40, 60);
  });
}

void VistelBoss::Wait() {
  if (phaseCounter <= kWaitFrames) return;
  // After the 30-frame wait she faces and accelerates toward the player; if both lefts are equal
  // she heads left.
  facingRight = left < player->left ? 1 : 0;
  acceleration = facingRight != 0 ? kAcceleration : -kAcceleration;
  vx = 0.0f;
  wallsLeft = kWalls;
  Enter(kFloorRun);
}

void VistelBoss::FloorRun() {
  vx = std::clamp(vx + acceleration, -topSpeed, topSpeed);
  PlaceBox(left + vx, bottom);
  if ((gGameState->SweepBox(left, bottom, width, height, vx, vy) & (kBlockedLeft | kBlockedRight)) == 0) return;
  gSoundManager->Play(kBreakSound, 0, 0, false);
  gGraphicsDevice->StartShake(5, 0, 15);
  wallsLeft -= 1;
  // The wall's face is the tile edge she reached: a right of 12.3 gives 12, a left of 3.6 gives 4.
  const float wallFace = facingRight != 0 ? std::trunc(right) : std::trunc(left) + 1.0f;
  if (wallsLeft > 0) {
    StandAgainst(wallFace, kWidth, kHeight);
    acceleration = -acceleration;
    facingRight = facingRight != 0 ? 0 : 1;
    vx = 0.0f;
    return;
  }
  StandAgainst(wallFace, kHeight, kWidth);  // on her side, up the wall
  // She climbs at the speed she hit the wall with.
  vy = std::fabs(vx);
  vx = 0.0f;
  Enter(kWallClimb);
}

void VistelBoss::StandAgainst(float wallFace, float w, float h) {
  width = w;
  height = h;
  PlaceBox(facingRight != 0 ? wallFace - w : wallFace, bottom);
}

void VistelBoss::WallClimb() {
  top += vy;
  // Only top and bottom move here; the box's left and right stay against the wall.
  bottom = top - height;
  if ((gGameState->SweepBox(left, bottom, width, height, vx, vy) & kBlockedAbove) == 0) return;
  gSoundManager->Play(kBreakSound, 0, 0, false);
  gGraphicsDevice->StartShake(0, 5, 15);
  // Upright again, hanging from the ceiling against the wall.
  const float ceiling = std::trunc(top);
  // wallFace is her current side against the wall, not truncated. Setting the bottom to the
  // ceiling minus kHeight hangs the upright box with its top at the ceiling row.
  const float wallFace = facingRight != 0 ? right : left;
  bottom = ceiling - kHeight;
  StandAgainst(wallFace, kWidth, kHeight);
  vx = facingRight != 0 ? -vy : vy;
  vy = 0.0f;
  Enter(kCeilingRun);
}

// Her facing still points at the wall she climbed: the player on that side
// is one she has passed over.
void VistelBoss::CeilingRun() {
  PlaceBox(left + vx, bottom);
  const bool passed = facingRight != 0 ? player->CentreX() > CentreX() : player->CentreX() < CentreX();
  if (!passed) return;
  // She drops straight down, with no gravity, at the speed she ran along the ceiling.
  vy = -std::fabs(vx);
  vx = 0.0f;
  Enter(kDrop);
}

void VistelBoss::Drop() {
  PlaceBox(left, bottom + vy);
  if ((gGameState->SweepBox(left, bottom, width, height, vx, vy) & kBlockedBelow) == 0) return;
  // She lands standing on the next whole row above her bottom, then starts a new laser ring.
  PlaceBox(left, std::trunc(bottom) + 1.0f);
  vy = 0.0f;
  Enter(kLaserRing);
}

void VistelBoss::Defeat() {
  // The defeat only times the fall sound and the hand-over; Draw shows the fall itself from frame
  // 120.
  if (phaseCounter == kFallFrame) gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
  if (phaseCounter >= kHandOverFrame) HandOverToCourseClear();
}

bool VistelBoss::TouchPlayer(Player& player) {
  if (phase == kBossDefeat) return false;
  const int side = PlayerContactSide(player, left, top, right, bottom, vx, vy);
  if (side == kSideNone) return false;
  if (side != kSideTop) {
    HurtPlayer(player);
    return false;
  }
  // Only the wait and the floor run are open to a hit, and only by a hip drop; any other top
  // contact just bounces the player.
  const bool hit = (attackState == kWaiting || attackState == kFloorRun) && player.state == kStateHipDrop;
  if (hit) gSoundManager->Play("Sound\\step.wav", 0, 0, false);
  StompBounce(player, top);
  if (!hit) return false;
  hitsLeft -= 1;
  Enter(kStunned);
  return false;
}

void VistelBoss::Reset() {
  width = kWidth;
  height = kHeight;
  PlaceBox(static_cast<float>(x), static_cast<float>(y));
  vx = vy = 0.0f;
  Enter(kWaiting);
  if (hitsLeft == 0) hitsLeft = 1;
}

bool VistelBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                             std::uint8_t) {
  // Reports whether a shot meets her box; no shot ever costs her a hit.
  return Meets(boxLeft, boxBottom, boxWidth, boxHeight);
}

void VistelBoss::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  const float x0 = (CentreX() - viewX) * 32.0f - 32.0f;
  const float y0 = (bottom - viewY) * 32.0f;
  // During the ring and the wait she faces the player; otherwise she faces the way she is moving.
  const bool mirrored = attackState == kLaserRing || attackState == kWaiting ? player->left > left : vx > 0.0f;
  // On the ceiling the quad's top and bottom swap, which draws her upside down.
  const bool upsideDown = phase != kBossDefeat && attackState == kCeilingRun;
  Sprite body(mirrored ? x0 + 64.0f : x0, upsideDown ? y0 : y0 + 64.0f, mirrored ? x0 : x0 + 64.0f,
              upsideDown ? y0 + 64.0f : y0);
  if (phase == kBossDefeat) {
    if (phaseCounter >= kVanishedFrame) return;
    if (phaseCounter >= kFallFrame) {
      const int t = static_cast<int>(phaseCounter - kFallFrame);
      // From frame 120 she shrinks steadily from full size to nothing at frame 270, reaching half
      // size at 195. Meanwhile she spins 256 a frame and rises 0.5 a frame.
      const float size = static_cast<float>(kVanishedFrame - phaseCounter) / 150.0f;
      body.Rotated(body, t * 256, true);
      body.Translated(body, 0.0f, static_cast<float>(t) * 0.5f, true);
      body.Scaled(body, size, size, true);
    }
    down.Draw(body, 0, 0);
    return;
  }
  Drawable* picture = &stand;
  switch (attackState) {
    case kLaserRing: picture = &shotPose; break;
    case kFloorRun:
    case kCeilingRun: picture = &run.Current(); break;
    case kWallClimb:
      picture = &run.Current();
      // Turned a quarter turn, in the direction set by the side of the wall she climbs.
      body.Rotated(body, facingRight != 0 ? -kQuarterTurn : kQuarterTurn, true);
      break;
    case kDrop: picture = &spin.Current(); break;
    case kStunned: picture = &down; break;
    default: break;
  }
  picture->Draw(body, 0, 0);
}
