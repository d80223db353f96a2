// Selunai's fight on the bench, from the approach of stage 2021: the room
// change, her entrance and talk, her bands by hit points, the shots she
// takes, each attack's bullets, her turrets and flying kedama, her
// contacts, her defeat, and a miss in her room.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "actors/DragonBullet.h"
#include "actors/LaserBeam.h"
#include "actors/OrbBullet.h"
#include "actors/StraightBullet.h"
#include "bosses/BossPhase.h"
#include "bosses/LaserKedama.h"
#include "bosses/LaserTurretKedama.h"
#include "bosses/SelunaiBoss.h"
#include "bosses/SelunaiScene.h"
#include "engine/MusicManager.h"
#include "engine/SinTable.h"
#include "stage/EventRunner.h"
#include "tests/bosses/BossBench.h"
#include "tests/support/stage/StageFixture.h"
#include "tools/datagen/OggTune.h"

namespace {

constexpr int kStage = 2021;
constexpr int kRoom = 1;  // the room's map, after the approach's
constexpr float kExitX = 4.0f;
constexpr float kExitY = 7.0f;

// The angle difference a - b in (-2048, 2048].
int Turn(int a, int b) {
  const int d = ((a - b) % 4096 + 4096) % 4096;
  return d > 2048 ? d - 4096 : d;
}

class SelunaiFight : public ::testing::Test {
 protected:
  void SetUp() override {
    // The boss music, so that its start shows.
    bench.runner.folder.Write(SelunaiScene::kMusic, EncodeOggTune(kOggTuneRate, 1));
    bench.Start(kStage);
  }

  AreaMap& Room() { return bench.State().areas[kRoom]; }
  SelunaiBoss& Boss() { return *OfKind<SelunaiBoss>(Room().actors).at(0); }
  SelunaiScene* Scene() { return dynamic_cast<SelunaiScene*>(bench.State().CurrentArea()->sceneSlot.Get()); }

  // Kelvra put near the trigger: the room change starts in the next frame.
  void StartRoomChange() {
    bench.Hero().SetPosition(30.0f, 2.0f);
    bench.FramesUntil([this] { return Scene() != nullptr; }, 10);
    ASSERT_NE(Scene(), nullptr);
  }

  // The room change, her entrance and her talk: the fight's first frame
  // comes next.
  void BeginFight() {
    StartRoomChange();
    bench.FramesUntil([this] { return bench.Scene().state == StageScene::kPlay; }, 200);
    bench.FramesUntil([this] { return Boss().phase == kBossFight; }, 400);
    bench.PassTalk();
    ASSERT_EQ(Boss().phase, kBossFight);
    bench.Hero().invincibility = 1 << 20;
  }

  // Her attack chosen at once for these hit points, at the attack height.
  SelunaiBoss& Attacking(int hitPoints, int state) {
    SelunaiBoss& boss = Boss();
    boss.hitPoints = hitPoints;
    boss.attackState = state;
    boss.phaseCounter = 0;
    boss.bottom = SelunaiBoss::kAttackBottom;
    boss.top = boss.bottom + SelunaiBoss::kHeight;
    Room().bullets.clear();
    return boss;
  }

  BossBench bench;
};

// The fade ends in the frame that puts Kelvra on the exit of link 16 in the
// room, in free flight, facing right, frozen by Selunai's first update;
// the restart point is there. The wipe follows, and the boss music starts
// as it ends.
TEST_F(SelunaiFight, TheRoomChangePutsKelvraOnTheExitInFreeFlightAndTheMusicWaitsForTheWipe) {
  StartRoomChange();
  EXPECT_EQ(bench.State().currentArea, 0);
  const int fade = bench.FramesUntil([this] { return Scene()->stage == SelunaiScene::kFadingIn; }, 100);
  EXPECT_EQ(fade, 41);
  const GameState& state = bench.State();
  const Player& hero = bench.Hero();
  EXPECT_EQ(state.currentArea, kRoom);
  EXPECT_FALSE(state.areas[0].sceneSlot) << "the scene moved to the room's slot";
  EXPECT_EQ(hero.CentreX(), kExitX);
  EXPECT_EQ(hero.bottom, kExitY);
  EXPECT_EQ(hero.form, kFormFreeFlight);
  EXPECT_EQ(hero.facing, 1);
  EXPECT_TRUE(hero.savedInput) << "frozen";
  EXPECT_EQ(state.restartArea, kRoom);
  EXPECT_EQ(state.restartX, 4u);
  EXPECT_EQ(state.restartY, 7u);
  EXPECT_EQ(Boss().phase, kBossSetUp) << "her first update ran";
  EXPECT_EQ(Boss().phaseCounter, 1u);
  EXPECT_FALSE(gMusicManager->IsPlaying());
  bench.FramesUntil([this] { return bench.Scene().state == StageScene::kPlay; }, 100);
  EXPECT_TRUE(gMusicManager->IsPlaying());
  EXPECT_EQ(gMusicManager->StreamTrack(), gMusicManager->CachedTrack(SelunaiScene::kMusic));
  EXPECT_EQ(Boss().phaseCounter, 1u) << "the room's actors wait for the wipe";
}

// She slides in over 300 updates while Kelvra is frozen, then talks on the
// player's real pad and fights at once.
TEST_F(SelunaiFight, SlidesInFrozenForThreeHundredUpdatesThenTalksAndFights) {
  StartRoomChange();
  bench.FramesUntil([this] { return bench.Scene().state == StageScene::kPlay; }, 200);
  const float left = bench.Hero().left;
  SelunaiBoss& boss = Boss();
  bench.FramesUntil([&boss] { return boss.phaseCounter == 299; }, 400, Buttons({kButtonRight}));
  EXPECT_EQ(bench.Hero().left, left) << "held still";
  EXPECT_EQ(boss.phase, kBossSetUp);
  bench.Frame();
  EXPECT_EQ(bench.Scene().state, StageScene::kAreaScene);
  EXPECT_EQ(boss.phase, kBossFight);
  EXPECT_TRUE(boss.random);
  const auto* talk = dynamic_cast<const EventRunner*>(Room().sceneSlot.Get());
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->script->input.Get(), bench.pad.Get()) << "the real pad, set aside by the freeze";
  bench.PassTalk();
  EXPECT_FALSE(bench.Hero().savedInput);
  bench.Frame();
  EXPECT_EQ(boss.attackState, SelunaiBoss::kDragons) << "256 hit points: the first band at once";
  EXPECT_EQ(boss.phaseCounter, 0u);
}

TEST_F(SelunaiFight, TheBandOfHerHitPointsChoosesHerAttack) {
  BeginFight();
  const struct {
    int hitPoints;
    int attack;
  } cases[] = {{256, SelunaiBoss::kDragons},      {206, SelunaiBoss::kDragons},     {205, SelunaiBoss::kTurrets},
               {155, SelunaiBoss::kTurrets},      {154, SelunaiBoss::kDragonPairs}, {104, SelunaiBoss::kDragonPairs},
               {103, SelunaiBoss::kFlyingKedama}, {53, SelunaiBoss::kFlyingKedama}, {52, SelunaiBoss::kVolleys},
               {0, SelunaiBoss::kVolleys}};
  for (const auto& c : cases) {
    SCOPED_TRACE("hit points " + std::to_string(c.hitPoints));
    SelunaiBoss& boss = Boss();
    boss.hitPoints = c.hitPoints;
    boss.attackState = SelunaiBoss::kChoose;
    boss.phaseCounter = 30;
    bench.Frame();
    EXPECT_EQ(boss.attackState, c.attack);
    // A band left behind: a new choice after 31 updates.
    boss.hitPoints = c.attack == SelunaiBoss::kVolleys ? c.hitPoints : 0;
    bench.Frame();
    EXPECT_EQ(boss.attackState, c.attack == SelunaiBoss::kVolleys ? c.attack : SelunaiBoss::kChoose);
  }
}

// One hit point and 100 points an ordinary shot, three and 500 a strong
// one; a shot that misses her flies on; below 0 she takes none, and her
// next update begins her defeat.
TEST_F(SelunaiFight, ShotsTakeHerHitPointsAndBelowZeroTheDefeatBegins) {
  BeginFight();
  SelunaiBoss& boss = Boss();
  const auto shoot = [&boss](std::uint8_t strong, float offset) {
    return boss.StruckByBox(boss.left + offset, boss.bottom + 1.0f, 0.5f, 0.5f, 1, strong);
  };
  const int score = bench.State().score;
  EXPECT_TRUE(shoot(0, 0.0f));
  EXPECT_EQ(boss.hitPoints, 255);
  EXPECT_TRUE(shoot(1, 0.0f));
  EXPECT_EQ(boss.hitPoints, 252);
  EXPECT_EQ(bench.State().score - score, 600);
  EXPECT_EQ(bench.Plays("Sound\\blockbreak.wav"), 2);
  EXPECT_FALSE(shoot(0, -0.5f)) << "its edge only touches hers";
  EXPECT_FALSE(shoot(1, 2.0f));
  boss.hitPoints = 1;
  EXPECT_TRUE(shoot(1, 0.0f));
  EXPECT_EQ(boss.hitPoints, -2);
  EXPECT_FALSE(shoot(0, 0.0f)) << "no shot taken below 0";
  EXPECT_EQ(boss.hitPoints, -2);
  Room().bullets.push_back(Handle<Bullet>(new InertBullet));
  bench.Frame();
  EXPECT_EQ(boss.phase, kBossDefeat);
  EXPECT_EQ(boss.phaseCounter, 0u);
  EXPECT_TRUE(Room().bullets.empty());
  EXPECT_FALSE(gMusicManager->IsPlaying());
}

// 24 turrets in three half rings round her centre, made once; each fires
// its first laser 90 updates after it was made and then every 150, outward
// within 64 of its angle; all finished when she leaves the attack.
TEST_F(SelunaiFight, TurretsRingHerFireOutwardEvery150AndGoWithTheAttack) {
  BeginFight();
  SelunaiBoss& boss = Attacking(200, SelunaiBoss::kTurrets);
  bench.Frame();
  EXPECT_TRUE(OfKind<LaserTurretKedama>(Room().actors).empty());
  bench.Frame();
  const std::vector<LaserTurretKedama*> turrets = OfKind<LaserTurretKedama>(Room().actors);
  ASSERT_EQ(turrets.size(), 24u);
  const float cx = boss.CentreX();
  const float cy = boss.CentreY();
  std::size_t at = 0;
  for (int ring = 1; ring <= 3; ++ring) {
    for (int k = 0; k <= ring + 5; ++k, ++at) {
      SCOPED_TRACE("ring " + std::to_string(ring) + ", turret " + std::to_string(k));
      const LaserTurretKedama& turret = *turrets[at];
      const int t = k * 2048 / (ring + 5);
      EXPECT_EQ(turret.placeX, cx - 1.5f * static_cast<float>(ring) * gSinTable->Sin(t));
      EXPECT_EQ(turret.placeY, cy + 1.5f * static_cast<float>(ring) * gSinTable->Cos(t));
      EXPECT_EQ(turret.x, static_cast<int>(turret.placeX));
      EXPECT_EQ(turret.originX, cx);
      EXPECT_EQ(turret.outwardAngle, gSinTable->Atan2(turret.placeY - cy, turret.placeX - cx));
      EXPECT_TRUE(turret.random);
    }
  }
  // Her bursts fire too: red bullets only; the lasers are the turrets'.
  std::vector<int> laserFrames;
  // New: not among the frame before's (a new laser may take the address of
  // one long gone).
  std::set<const Bullet*> before;
  for (int frame = 1; frame <= 400; ++frame) {
    if (frame > 1) bench.Frame();
    std::set<const Bullet*> now;
    for (LaserBeam* laser : OfKind<LaserBeam>(Room().bullets)) {
      now.insert(laser);
      if (before.count(laser) != 0) continue;
      if (laser->originX != turrets[0]->placeX || laser->originY != turrets[0]->placeY) continue;
      laserFrames.push_back(frame);
      EXPECT_LE(std::abs(Turn(laser->angle, turrets[0]->outwardAngle)), 64);
      EXPECT_EQ(laser->startOffset, 0.5f);
      EXPECT_EQ(laser->activeFrom, 40);
      EXPECT_EQ(laser->activeTo, 120);
      EXPECT_EQ(laser->additive, 1);
    }
    before = now;
  }
  EXPECT_EQ(laserFrames, (std::vector<int>{90, 240, 390}));
  EXPECT_EQ(OfKind<LaserTurretKedama>(Room().actors).size(), 24u) << "made once";
  boss.hitPoints = 150;
  bench.Frame();
  EXPECT_EQ(boss.attackState, SelunaiBoss::kChoose);
  EXPECT_TRUE(OfKind<LaserTurretKedama>(Room().actors).empty());
  EXPECT_EQ(OfKind<SelunaiBoss>(Room().actors).size(), 1u);
}

// Before her first aim her bursts go left, toward where the player comes
// from; at counter 64 she aims at the player.
TEST_F(SelunaiFight, HerFirstBurstGoesLeftAndLaterOnesAtThePlayer) {
  BeginFight();
  Attacking(200, SelunaiBoss::kTurrets);
  bench.Hero().SetPosition(4.0f, 2.0f);
  bench.Frame();
  const std::vector<StraightBullet*> first = OfKind<StraightBullet>(Room().bullets);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->heading, 2048);
  EXPECT_NEAR(first[0]->vx, -0.125f, 1e-6f);
  bench.FramesUntil([this] { return Boss().phaseCounter == 64; }, 100);
  const StraightBullet& aimed = *OfKind<StraightBullet>(Room().bullets).back();
  const Player& hero = bench.Hero();
  EXPECT_EQ(Boss().aimAngle, gSinTable->Atan2(hero.CentreY() - Boss().CentreY(), hero.CentreX() - Boss().left));
  EXPECT_LE(std::abs(Turn(aimed.heading, Boss().aimAngle)), 1);
}

// A snapshot of each attack's bullets: counts, pictures, speeds, angles.
TEST_F(SelunaiFight, EachAttackFiresItsPattern) {
  BeginFight();
  bench.Hero().SetPosition(4.0f, 6.0f);
  // Dragons: two formations of five every 16 updates, growing at 1/8.
  SelunaiBoss& boss = Attacking(256, SelunaiBoss::kDragons);
  boss.phaseCounter = 15;
  bench.Frame();
  std::vector<DragonBullet*> dragons = OfKind<DragonBullet>(Room().bullets);
  ASSERT_EQ(dragons.size(), 10u);
  const int a = 16 * 2048 / 180;
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(dragons[i]->heading, i < 5 ? a + 1024 : -a - 1024);
    EXPECT_EQ(dragons[i]->growthSpeed, 0.125f);
    EXPECT_EQ(dragons[i]->width, 8.0f);
  }
  EXPECT_FLOAT_EQ(dragons[0]->anchorX, boss.CentreX() - 1.5f * gSinTable->Sin(a));
  EXPECT_EQ(bench.Plays("Sound\\shubahh.wav"), 1);

  // Dragon pairs every 40 updates: four aimed at the player, 4 long; a wave
  // ring of 64 every 130.
  Attacking(130, SelunaiBoss::kDragonPairs);
  Boss().phaseCounter = 39;
  bench.Frame();
  dragons = OfKind<DragonBullet>(Room().bullets);
  ASSERT_EQ(dragons.size(), 4u);
  for (const DragonBullet* dragon : dragons) {
    EXPECT_EQ(dragon->width, 4.0f);
    EXPECT_EQ(dragon->growthSpeed, 3.0f / 16.0f);
  }
  Room().bullets.clear();
  Boss().phaseCounter = 129;
  bench.Frame();
  const std::vector<StraightBullet*> wave = OfKind<StraightBullet>(Room().bullets);
  ASSERT_EQ(wave.size(), 64u);
  for (const int i : {0, 4, 8, 9, 63}) {
    SCOPED_TRACE("wave bullet " + std::to_string(i));
    const int j = 4 - i % 9;
    const float speed = static_cast<float>(std::abs(j)) / 1024.0f + 1.0f / 16.0f;
    EXPECT_NEAR(std::hypot(wave[i]->vx, wave[i]->vy), speed, 1e-6f);
    EXPECT_LE(std::abs(Turn(wave[i]->heading, 64 * i - 32 * j)), 1);
  }

  // Rings of 48 blue bullets at 90, a flying kedama at 195.
  Attacking(80, SelunaiBoss::kFlyingKedama);
  Boss().phaseCounter = 89;
  bench.Frame();
  const std::vector<StraightBullet*> blue = OfKind<StraightBullet>(Room().bullets);
  ASSERT_EQ(blue.size(), 48u);
  for (const StraightBullet* bullet : blue) EXPECT_NEAR(std::hypot(bullet->vx, bullet->vy), 1.0f / 16.0f, 1e-6f);
  EXPECT_LE(std::abs(Turn(blue[0]->heading, -256)), 1);
  EXPECT_LE(std::abs(Turn(blue[1]->heading, 256)), 1);

  // Orb volleys on 2, 6, ..., 26, 14 orbs each, faster by 1/256 each; a
  // colour ring of 16 at 1/32 every 60, the colour turning.
  Attacking(40, SelunaiBoss::kVolleys);
  Boss().phaseCounter = 1;
  bench.Frame();
  std::vector<OrbBullet*> orbs = OfKind<OrbBullet>(Room().bullets);
  ASSERT_EQ(orbs.size(), 14u);
  EXPECT_NEAR(std::hypot(orbs[0]->vx, orbs[0]->vy), 1.0f / 16.0f, 1e-6f);
  EXPECT_EQ(bench.Plays("Sound\\lsrkadageki.wav"), 1);
  Room().bullets.clear();
  Boss().phaseCounter = 5;
  bench.Frame();
  orbs = OfKind<OrbBullet>(Room().bullets);
  ASSERT_EQ(orbs.size(), 14u);
  EXPECT_NEAR(std::hypot(orbs[0]->vx, orbs[0]->vy), 1.0f / 256.0f + 1.0f / 16.0f, 1e-6f);
  Room().bullets.clear();
  Boss().phaseCounter = 59;
  const int colour = Boss().colourCursor;
  bench.Frame();
  const std::vector<StraightBullet*> ring = OfKind<StraightBullet>(Room().bullets);
  ASSERT_EQ(ring.size(), 16u);
  EXPECT_NEAR(std::hypot(ring[0]->vx, ring[0]->vy), 1.0f / 32.0f, 1e-6f);
  EXPECT_EQ(Boss().colourCursor, (colour + 1) % 7);
}

// Flying from her to x 3 over 30 updates, charging 31, then 32 beams round
// a circle of 2 there, blue and red, hurting from 40 to 180; gone 121
// updates later.
TEST_F(SelunaiFight, TheFlyingKedamaFiresItsFlowerAndGoes) {
  BeginFight();
  SelunaiBoss& boss = Attacking(80, SelunaiBoss::kFlyingKedama);
  boss.phaseCounter = 194;
  bench.Frame();
  const std::vector<LaserKedama*> flying = OfKind<LaserKedama>(Room().actors);
  ASSERT_EQ(flying.size(), 1u);
  const LaserKedama& kedama = *flying[0];
  EXPECT_EQ(kedama.startX, boss.left);
  EXPECT_EQ(kedama.startY, boss.CentreY());
  EXPECT_EQ(boss.phaseCounter, 0u);
  const int made = bench.FramesUntil([this] { return !OfKind<LaserBeam>(Room().bullets).empty(); }, 100);
  EXPECT_EQ(made, 61);
  const std::vector<LaserBeam*> beams = OfKind<LaserBeam>(Room().bullets);
  ASSERT_EQ(beams.size(), 32u);
  for (int k = 0; k < 16; ++k) {
    const int b = 256 * k;
    for (int colour = 0; colour < 2; ++colour) {
      const LaserBeam& beam = *beams[static_cast<std::size_t>(2 * k + colour)];
      EXPECT_FLOAT_EQ(beam.originX, 3.0f + 2.0f * gSinTable->Cos(b));
      EXPECT_FLOAT_EQ(beam.originY, kedama.startY + 2.0f * gSinTable->Sin(b));
      EXPECT_EQ(beam.angle, b + (colour == 0 ? 2432 : 1664));
      EXPECT_EQ(beam.activeTo, 180);
      EXPECT_EQ(beam.startOffset, 0.0f);
    }
  }
  Room().bullets.clear();
  boss.attackState = SelunaiBoss::kChoose;  // no second kedama meanwhile
  boss.phaseCounter = 0;
  boss.hitPoints = 30;
  const int gone = bench.FramesUntil([this] { return OfKind<LaserKedama>(Room().actors).empty(); }, 200);
  EXPECT_EQ(gone, 121);
}

// Her body harms in the fight (not protected), neither beaten nor at 0;
// her first contacts read her placed box as the last frame's.
TEST_F(SelunaiFight, HerBodyHarmsOnlyInTheFight) {
  EXPECT_EQ(Boss().previousLeft, SelunaiBoss::kLeft);
  EXPECT_EQ(Boss().previousBottom, SelunaiBoss::kBottom);
  BeginFight();
  const struct {
    int phase;
    int hitPoints;
    int protection;
    bool hurts;
  } cases[] = {{kBossFight, 100, 0, true},
               {kBossFight, 100, 30, false},
               {kBossFight, 0, 0, false},
               {kBossDefeat, 100, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(c.phase) + ", hit points " + std::to_string(c.hitPoints));
    SelunaiBoss& boss = Boss();
    boss.phase = c.phase;
    boss.hitPoints = c.hitPoints;
    Player& hero = bench.Hero();
    hero.invincibility = c.protection;
    hero.width = hero.height = 0.25f;
    bench.HeroMoved(boss.left - 0.125f, boss.bottom + 1.0f, 0.125f, 0.0f, hero.state);
    bench.State().deathFlag = 0;
    EXPECT_FALSE(boss.TouchPlayer(hero));
    EXPECT_EQ(bench.State().deathFlag, c.hurts ? 1 : 0);
  }
}

// Shaken at 30 and 90, sinking from 120, the course clear once she is
// below -4.
TEST_F(SelunaiFight, BeatenSheShakesSinksAndHandsOver) {
  BeginFight();
  SelunaiBoss& boss = Boss();
  boss.hitPoints = -1;
  bench.Frame();
  ASSERT_EQ(boss.phase, kBossDefeat);
  const int breaks = bench.Plays("Sound\\blockbreak.wav");
  bench.FramesUntil([&boss] { return boss.phaseCounter == 119; }, 200);
  EXPECT_EQ(bench.Plays("Sound\\blockbreak.wav") - breaks, 2);
  const float bottom = boss.bottom;
  bench.Frame();
  EXPECT_EQ(boss.bottom, bottom - 1.0f / 16.0f);
  bench.FramesUntil([this] { return bench.State().goalFlag != 0; }, 400);
  EXPECT_LT(boss.bottom, -4.0f);
  EXPECT_GE(boss.bottom, -4.0f - 1.0f / 16.0f);
  EXPECT_TRUE(bench.HandedOver());
}

// A miss in the room: Kelvra back on the exit in free flight, the flying
// kedama gone, the turrets charging; her phase and hit points kept.
TEST_F(SelunaiFight, AMissRestartsInTheRoomInFreeFlight) {
  BeginFight();
  SelunaiBoss& boss = Attacking(80, SelunaiBoss::kFlyingKedama);
  boss.phaseCounter = 194;
  bench.Frame();
  ASSERT_EQ(OfKind<LaserKedama>(Room().actors).size(), 1u);
  auto* turret = new LaserTurretKedama;
  Room().actors.push_back(Handle<Actor>(turret));
  turret->Start(10.0f, 7.0f, 8.0f, 7.0f);
  bench.Miss();
  ASSERT_EQ(bench.Scene().state, StageScene::kPlay);
  EXPECT_EQ(bench.State().currentArea, kRoom);
  EXPECT_EQ(bench.Hero().left, kExitX);
  EXPECT_EQ(bench.Hero().form, kFormFreeFlight);
  EXPECT_EQ(OfKind<LaserKedama>(Room().actors)[0]->state, kActorFinished);
  EXPECT_EQ(turret->fireState, LaserTurretKedama::kCharging);
  EXPECT_EQ(boss.phase, kBossFight);
  EXPECT_EQ(boss.hitPoints, 80);
  EXPECT_FALSE(Room().sceneSlot) << "no second talk";
  bench.Frame();
  EXPECT_TRUE(OfKind<LaserKedama>(Room().actors).empty());
}

// Every bullet picture her attacks name loads from the stand-in data: the
// bullets find their folder only as they are made.
TEST(SelunaiData, EveryBulletPictureOfTheFightsLoads) {
  EngineStage stage;
  std::vector<std::string> names = {"red.png",      "blue___.png",  "laser_blue.png", "laser_red.png",
                                    "dragon_c.png", "dragon_b.png", "dragon_r.png",   "dragon_m.png",
                                    "dragon_y.png", "note8.png",    "note16.png",     "zayaku.png"};
  for (const char* colour : SelunaiBoss::kColourNames) names.push_back(colour);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_NO_THROW(gTextureManager->Get("Img\\Object\\Danmaku\\" + name));
  }
}

}  // namespace
