/*
 * Runs Selunai's fight one frame at a time. Update raises the phase counter and sends control to
 * the entrance, the fight or the defeat. The fight picks an attack from the band of her hit points
 * after 30 quiet frames. Each attack method runs once a frame and uses phaseCounter as its clock:
 * it fires on chosen counts and sets the counter back to 0, either to loop or to hand control back
 * to kChoose. Her bottom changes only through SetBottom, and previousLeft and previousBottom keep
 * last frame's box for TouchPlayer. Shots reach her through StruckByBox, which lowers the hit
 * points that Band reads.
 */
#include "bosses/SelunaiBoss.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "actors/DragonBullet.h"
#include "actors/LaunchBullet.h"
#include "actors/OrbBullet.h"
#include "actors/StraightBullet.h"
#include "bosses/BossContact.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossPicture.h"
#include "bosses/BossSetUp.h"
#include "bosses/LaserKedama.h"
#include "bosses/LaserTurretKedama.h"
#include "engine/GraphicsDevice.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "stage/GameState.h"

namespace {

// Frame counts below are phaseCounter values and distances are in tiles, with y upward: she sinks
// by lowering bottom.
constexpr unsigned int kChooseAfter = 30;
constexpr float kApproachStep = 0.25f;
constexpr int kBurstEvery = 64;
constexpr int kBurstFrames = 8;
constexpr float kBurstSpeed = 0.125f;
// Dragons and FlyingKedama share this cycle. The dash is set up at 180 and runs on counts 181 to
// 194, 14 frames, and the count after it starts the cycle over.
constexpr unsigned int kDashSetUp = 180;
constexpr unsigned int kDashEnd = 194;
constexpr float kDragonLength = 8.0f;
constexpr float kDragonWidth = 0.5f;
constexpr float kDragonSpeed = 0.125f;
constexpr unsigned int kShakeFrames[2] = {30, 90};
constexpr unsigned int kSinkFrom = 120;
constexpr float kSinkSpeed = 1.0f / 16.0f;
constexpr float kGoneBelow = -4.0f;
constexpr int kDrawBelow = 16;

const char* const kBlockBreak = "Sound\\blockbreak.wav";
const char* const kDragonSound = "Sound\\shubahh.wav";

void Play(const char* path) { gSoundManager->Play(path, 0, 0, false); }

void Bind(Drawable& picture, const std::string& name) { BindBossPicture(picture, "selunai", name); }

float Sin(int angle) { return gSinTable->Sin(angle); }
float Cos(int angle) { return gSinTable->Cos(angle); }

}  // namespace

const char* const SelunaiBoss::kColourNames[kColours] = {"purple.png", "ai.png",     "blue.png", "green.png",
                                                         "yellow.png", "orange.png", "red.png"};

// She is active from construction. The two side frames alternate in Draw and the front frame is
// shown only in the defeat.
SelunaiBoss::SelunaiBoss() {
  state = kActorActive;
  Bind(sideFrames[0], "selunai_side1");
  Bind(sideFrames[1], "selunai_side2");
  Bind(frontFrame, "selunai_front");
}

// The cell only reaches Actor::SetPosition. Her box is always 17.5 to 19.5 across and 7.5 to 10
// up.
void SelunaiBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  left = kLeft;
  right = kLeft + kWidth;
  SetBottom(kBottom);
  // Her contact runs before her first fight frame stores these.
  previousLeft = left;
  previousBottom = bottom;
}

// Every change of her height goes through here, so top stays kHeight (2.5) above bottom.
void SelunaiBoss::SetBottom(float newBottom) {
  bottom = newBottom;
  top = bottom + kHeight;
}

void SelunaiBoss::Update() {
  RaisePhaseCounter(phaseCounter);
  animCounter += 1;
  switch (phase) {
    // Start lasts one update: free flight is set and the player is frozen before the entrance
    // counts its frames.
    case kBossStart:
      phase = kBossSetUp;
      player->form = kFormFreeFlight;
      player->Freeze();
      break;
    case kBossSetUp: Entrance(); break;
    case kBossFight: Fight(); break;
    default: Defeat(); break;
  }
}

void SelunaiBoss::Entrance() {
  // Three hundred frames pass before the talk is asked for, the same span over which Draw slides
  // her in. While StartBossTalk answers false this is retried each frame and the fight does not
  // begin.
  if (phaseCounter < kEntranceFrames) return;
  // The talk takes the player's real pad, set aside by the freeze.
  if (!StartBossTalk("Data\\Event\\SelunaiEvent.dat")) return;
  phase = kBossFight;
  // The random source is made only here, and SetUpDash, which draws from it, is reachable only
  // from the fight.
  random = MakeBossRandom();
  player->Unfreeze();
}

void SelunaiBoss::Fight() {
  // The fight ends only below zero. At exactly 0, Band is still 0 (-5 / 256 truncates to 0), so
  // she keeps firing volleys until one more shot lands.
  if (hitPoints < 0) {
    EndFight(phase, phaseCounter, true);
    return;
  }
  // These are stored before any attack moves her, so TouchPlayer sees this frame's movement as
  // left - previousLeft and bottom - previousBottom.
  previousLeft = left;
  previousBottom = bottom;
  switch (attackState) {
    case kChoose:
      // The table maps Band 0 to 4 onto her attacks. At the full 256 points Band is 1275 / 256 =
      // 4, so she opens with the dragon formations. At 52 points (255 / 256 = 0) and below she
      // fires volleys.
      if (phaseCounter > kChooseAfter) {
        static const int kAttackOfBand[5] = {kVolleys, kFlyingKedama, kDragonPairs, kTurrets, kDragons};
        phaseCounter = 0;
        attackState = kAttackOfBand[Band()];
      }
      break;
    case kDragons: Dragons(); break;
    case kTurrets: Turrets(); break;
    case kDragonPairs: DragonPairs(); break;
    case kFlyingKedama: FlyingKedama(); break;
    default: Volleys(); break;
  }
  // The player always faces her.
  player->facing = left > player->left ? 1 : 0;
}

// This only resets the choice and does not stop the caller: each attack decides for itself whether
// to go on for the rest of the frame.
bool SelunaiBoss::LeaveUnlessBand(int band) {
  if (Band() == band) return false;
  phaseCounter = 0;
  attackState = kChoose;
  return true;
}

// She moves at most kApproachStep toward 6.0 and is clamped exactly onto it by max and min, so the
// equality test ends the approach. From kBottom 7.5 she arrives after six steps. The counter is
// held at 0 while she moves, so the attack's timing starts on arrival.
bool SelunaiBoss::AtAttackHeight() {
  if (bottom == kAttackBottom) return true;
  SetBottom(bottom > kAttackBottom ? std::max(bottom - kApproachStep, kAttackBottom)
                                   : std::min(bottom + kApproachStep, kAttackBottom));
  phaseCounter = 0;
  return false;
}

// moveDown is 1 when the player's bottom is below her centre, so the dash heads toward the
// player's side. The speed is NextInt(1, 0) sixteenths on top of an eighth; at an eighth, the 14
// dash frames carry her 1.75 tiles.
void SelunaiBoss::SetUpDash() {
  moveDown = player->bottom < CentreY() ? 1 : 0;
  dashSpeed = static_cast<float>(random->NextInt(1, 0)) / 16.0f + 1.0f / 8.0f;
}

void SelunaiBoss::Dash() { SetBottom(moveDown != 0 ? bottom - dashSpeed : bottom + dashSpeed); }

// The angle is measured from her left edge, where her shots leave, to the player's centre.
// aimAngle keeps it until the next call.
void SelunaiBoss::Aim() { aimAngle = gSinTable->Atan2(player->CentreY() - CentreY(), player->CentreX() - left); }

// Each straight shot is a 16-pixel picture on a quarter-tile box, moving at speed along x turned
// by angle.
void SelunaiBoss::FireStraight(const char* picture, float x, float y, float speed, int angle) {
  LaunchBullet<StraightBullet>([&](StraightBullet& bullet) {
    bullet.SetImage(picture, 16.0f, 16.0f, 0);
    bullet.SetBox(x, y, 0.25f, 0.25f);
    bullet.SetVelocityRotated(speed, 0.0f, angle);
  });
}

void SelunaiBoss::Dragons() {
  LeaveUnlessBand(4);
  const unsigned int n = phaseCounter;
  const float cx = CentreX();
  const float cy = CentreY();
  // Formations at 16 to 176 only: the 0 of the frame she leaves for another band is no beat of them.
  if (n > 0 && n < kDashSetUp && n % 16 == 0) {
    // The angle a sweeps with the count: count 16 gives 182 and count 176 gives 2002, just under
    // half of a 4096 turn. The two formations mirror each other above and below her, with headings
    // a + 1024 and -a - 1024.
    const int a = static_cast<int>(n) * 2048 / 180;
    DragonFormation(cx - 1.5f * Sin(a), cy + 2.0f + 1.25f * Cos(a), a + 1024);
    DragonFormation(cx - 1.5f * Sin(a), cy - 2.0f - 1.25f * Cos(a), -a - 1024);
    Play(kDragonSound);
  }
  if (n == kDashSetUp) SetUpDash();
  if (n > kDashSetUp && n <= kDashEnd) Dash();
  // The count after the dash restarts the cycle, so formations resume at count 16.
  if (n > kDashEnd) phaseCounter = 0;
}

// Five dragons share the heading. One sits at (x, y), one 1.5 tiles ahead and one 3 tiles ahead.
// The last two sit 1.5 tiles to either side of the middle one, across the heading, making a cross.
void SelunaiBoss::DragonFormation(float x, float y, int heading) {
  const float c = Cos(heading);
  const float s = Sin(heading);
  const float bx = x + 1.5f * c;
  const float by = y + 1.5f * s;
  const struct {
    const char* picture;
    float x;
    float y;
  } heads[5] = {
      {"dragon_c.png", x, y},
      {"dragon_b.png", bx, by},
      {"dragon_r.png", x + 3.0f * c, y + 3.0f * s},
      {"dragon_m.png", bx - 1.5f * s, by + 1.5f * c},
      {"dragon_y.png", bx + 1.5f * s, by - 1.5f * c},
  };
  for (const auto& head : heads) {
    LaunchBullet<DragonBullet>([&](DragonBullet& dragon) {
      dragon.SetImage(head.picture);
      dragon.SetAnchor(head.x, head.y, kDragonLength, kDragonWidth);
      dragon.SetMode(kDragonSpeed, heading);
    });
  }
}

void SelunaiBoss::Turrets() {
  // DefeatEveryOtherActor is called with her only in the frame the band changes, before the next
  // choice.
  if (LeaveUnlessBand(3)) DefeatEveryOtherActor(*this);
  if (!AtAttackHeight()) return;
  // This happens two counts after she reaches the height, since AtAttackHeight zeroes the counter
  // while she moves. The counter is never reset afterwards in this attack, so the turrets spawn
  // once.
  if (phaseCounter == 2) SpawnTurrets();
  // Bursts fill the first 8 frames of every 64. The first frame of each burst aims, so all eight
  // shots fly the same way.
  if (phaseCounter % kBurstEvery >= kBurstFrames) return;
  if (phaseCounter % kBurstEvery == 0) Aim();
  FireStraight("red.png", left, CentreY(), kBurstSpeed, aimAngle);
}

// Builds three half rings on her left, 1.5, 3 and 4.5 tiles out, of n + 1 = 7, 8 and 9 turrets, 24
// in all. t runs from 0 to 2048, half a turn: k = 0 is straight above her centre, k = n straight
// below, and the rest lie to her left. Each turret is pushed onto the map's actors before its self
// handle is taken from the list's back.
void SelunaiBoss::SpawnTurrets() {
  const float cx = CentreX();
  const float cy = CentreY();
  for (int ring = 1; ring <= 3; ++ring) {
    const int n = ring + 5;
    for (int k = 0; k <= n; ++k) {
      const int t = k * 2048 / n;
      auto* turret = new LaserTurretKedama;
      areaMap->actors.push_back(Handle<Actor>(turret));
      turret->areaMap = areaMap;
      turret->player = player;
      const float r = 1.5f * static_cast<float>(ring);
      turret->Start(cx, cy, cx - r * Sin(t), cy + r * Cos(t));
      turret->self.Assign(areaMap->actors.back());
    }
  }
}

void SelunaiBoss::DragonPairs() {
  LeaveUnlessBand(2);
  if (!AtAttackHeight()) return;
  const float cx = CentreX();
  const float cy = CentreY();
  // Every 40 frames four red dragons head for the player at 3/16 a frame. They are anchored 5
  // tiles above and below her centre, plus a second pair 4 tiles further left.
  if (phaseCounter % 40 == 0) {
    const float anchors[4][2] = {{cx, cy - 5.0f}, {cx, cy + 5.0f}, {cx - 4.0f, cy - 5.0f}, {cx - 4.0f, cy + 5.0f}};
    for (const auto& anchor : anchors) {
      LaunchBullet<DragonBullet>([&](DragonBullet& dragon) {
        dragon.SetImage("dragon_r.png");
        dragon.SetAnchor(anchor[0], anchor[1], 4.0f, kDragonWidth);
        dragon.AimAtPlayer(3.0f / 16.0f, 0);
      });
    }
    Play(kDragonSound);
  }
  if (phaseCounter % 130 == 0) {
    // A wave: the ring's speeds and angles run in a saw-tooth of nine.
    for (int i = 0; i < 64; ++i) {
      const int b = 64 * i;
      const int j = 4 - i % 9;
      FireStraight("red.png", left + 1.5f * Cos(b), cy + 1.5f * Sin(b),
                   static_cast<float>(std::abs(j)) / 1024.0f + 1.0f / 16.0f, b - 32 * j);
    }
  }
}

void SelunaiBoss::FlyingKedama() {
  // This attack does not go to the attack height: the ring and the dash start from wherever she
  // is.
  LeaveUnlessBand(1);
  const unsigned int n = phaseCounter;
  const float cy = CentreY();
  // At count 90, 24 points on a 1.5-tile circle round her left edge each fire two shots, 256
  // either side of the outward angle, so neighbouring shots cross.
  if (n == 90) {
    for (int k = 0; k < 24; ++k) {
      const int t = 4096 * k / 24;
      const float x = left + 1.5f * Cos(t);
      const float y = cy + 1.5f * Sin(t);
      FireStraight("blue___.png", x, y, 1.0f / 16.0f, t - 256);
      FireStraight("blue___.png", x, y, 1.0f / 16.0f, t + 256);
    }
  }
  if (n == kDashSetUp) SetUpDash();
  if (n > kDashSetUp && n <= kDashEnd) Dash();
  // After the dash, a LaserKedama starts at her left edge and centre height. It is added to the
  // map's actors the same way as the turrets, and the cycle restarts.
  if (n > kDashEnd) {
    auto* kedama = new LaserKedama;
    areaMap->actors.push_back(Handle<Actor>(kedama));
    kedama->areaMap = areaMap;
    kedama->player = player;
    kedama->Start(left, CentreY());
    kedama->self.Assign(areaMap->actors.back());
    phaseCounter = 0;
    Play("Sound\\Jump.wav");
  }
}

void SelunaiBoss::Volleys() {
  // Band 0 is the lowest band Band gives while she fights, so this attack never calls
  // LeaveUnlessBand.
  if (!AtAttackHeight()) return;
  const float cy = CentreY();
  const unsigned int step = phaseCounter / 4;
  // Fires on counts 2, 6, and so on up to 26: seven volleys, each a little faster, from 1/16 at
  // step 0 to 6/256 + 1/16 at step 6.
  if (phaseCounter % 4 == 2 && step < 7) {
    const float speed = static_cast<float>(step) / 256.0f + 1.0f / 16.0f;
    // Seven rows half a tile apart run from 1.5 below her centre to 1.5 above, each in its own
    // colour. Each row's two orbs have offsets half a turn apart, shifted 4 more per row.
    for (int m = 0; m < 7; ++m) {
      const float y = cy + static_cast<float>(m - 3) * 0.5f;
      for (const int offset : {-1024 + 4 * m + aimAngle + 2048, -1024 + 4 * m + aimAngle}) {
        LaunchBullet<OrbBullet>([&](OrbBullet& orb) {
          orb.SetImage(kColourNames[m], 16.0f, 8.0f, 0);
          orb.SetBox(left, y, 0.125f, 0.125f);
          orb.AimAtPlayer(speed, offset);
        });
      }
    }
    Play("Sound\\lsrkadageki.wav");
  }
  // The 120-frame cycle ends with a fresh aim, which the next cycle's orb offsets use.
  if (phaseCounter > 119) {
    phaseCounter = 0;
    Aim();
  }
  // At counts 0 and 60, sixteen bullets aimed with offsets 256 apart fill the whole turn in a
  // single colour. The colour steps through the seven on each ring.
  if (phaseCounter % 60 == 0) {
    for (int k = 0; k < 16; ++k) {
      LaunchBullet<StraightBullet>([&](StraightBullet& bullet) {
        bullet.SetImage(kColourNames[colourCursor], 16.0f, 16.0f, 0);
        bullet.SetBox(left, cy, 0.25f, 0.25f);
        bullet.AimAtPlayer(1.0f / 32.0f, 256 * k);
      });
    }
    colourCursor = (colourCursor + 1) % kColours;
  }
}

void SelunaiBoss::Defeat() {
  // Two shakes come at counts 30 and 90. From 120 she sinks a sixteenth of a tile a frame with a
  // crash every 4 frames, so from a bottom of 6 she passes -4 after 160 frames and hands over to
  // the course clear.
  if (phaseCounter == kShakeFrames[0] || phaseCounter == kShakeFrames[1]) {
    Play(kBlockBreak);
    gGraphicsDevice->StartShake(3, 3, 15);
  }
  if (phaseCounter < kSinkFrom) return;
  SetBottom(bottom - kSinkSpeed);
  if (phaseCounter % 4 == 0) Play(kBlockBreak);
  if (bottom < kGoneBelow) HandOverToCourseClear();
}

bool SelunaiBoss::TouchPlayer(Player& player) {
  // Outside the defeat, and while she has hit points, contact from any side hurts the player. The
  // answer is false in every case.
  if (phase == kBossDefeat || hitPoints <= 0) return false;
  const int side = PlayerContactSide(player, left, top, right, bottom, left - previousLeft, bottom - previousBottom);
  if (side != kSideNone) HurtPlayer(player);
  return false;
}

void SelunaiBoss::Reset() { player->form = kFormFreeFlight; }

bool SelunaiBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                              std::uint8_t strong) {
  // Once hitPoints is below zero nothing hits her. The overlap test is strict, so boxes that only
  // touch edges miss.
  if (hitPoints < 0) return false;
  if (!(boxLeft < right && boxLeft + boxWidth > left && boxBottom < top && boxBottom + boxHeight > bottom))
    return false;
  hitPoints -= strong != 0 ? 3 : 1;
  gGameState->score += strong != 0 ? 500 : 100;
  Play(kBlockBreak);
  return true;
}

// Her 128 x 128 picture sits 60 pixels left of her centre and 16 below her bottom. With no camera
// it is placed as if the view were at 0.
void SelunaiBoss::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  float x0 = (CentreX() - viewX) * 32.0f - 60.0f;
  float y0 = (bottom - viewY) * 32.0f - static_cast<float>(kDrawBelow);
  // The side frames alternate every 4 updates.
  Drawable* picture = &sideFrames[(animCounter / 4) % 2];
  if (phase == kBossDefeat) {
    const int c = static_cast<int>(phaseCounter);
    // The wobble steps 1280 a frame, 3 pixels across and 2 up.
    x0 += 3.0f * Cos(1280 * c);
    y0 += 2.0f * Sin(1280 * c);
    picture = &frontFrame;
  } else if (phase == kBossSetUp) {
    // The slide in from 160 pixels right over the entrance.
    x0 += (48000.0f - 160.0f * static_cast<float>(phaseCounter)) / 300.0f;
  }
  Sprite body(x0, y0 + 128.0f, x0 + 128.0f, y0);
  picture->Draw(body, 0, 0);
}
