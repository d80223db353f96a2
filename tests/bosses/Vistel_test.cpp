// Vistel's fight on the bench: her talk and restart point, her laser ring,
// her run with its walls, climb, ceiling run and drop, her speeds, her
// contacts, her defeat and the hand-over to the course clear, and her reset
// after a miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/LaserBeam.h"
#include "bosses/BossPhase.h"
#include "bosses/VistelBoss.h"
#include "engine/SinTable.h"
#include "engine/TextureManager.h"
#include "tests/bosses/BossBench.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// Each test gets the boss the bench placed in this arena through the fixture, and most first pass
// her talk with BeginFight. Tests then write her box, attack state and counters directly. Some
// step whole frames through the bench, others call TouchPlayer or StruckByBox on their own.
// Results are read from her fields, the bench's sound counts and the game state. Tests that run
// many frames make the player untouchable first, so her attacks cannot end the run.
constexpr int kArena = 1020;
constexpr float kFloor = 2.0f;
constexpr float kCeiling = 14.0f;
constexpr float kLeftWall = 1.0f;    // the left wall's face
constexpr float kRightWall = 19.0f;  // the right wall's face
// The left edge of a box of her width centred on x = 15; a miss puts her back 0.5625 left of this.
constexpr float kPlacedLeft = 15.0f - VistelBoss::kWidth * 0.5f;

class VistelFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.Start(kArena);
    // Tests keep this pointer and write her fields through it for the rest of the test.
    vistel = &bench.Boss<VistelBoss>();
  }

  // Her first update (the talk starts), the talk, and her set-up.
  void BeginFight() {
    // The order matters: this frame opens the talk while she stays in set-up, PassTalk ends it,
    // and the next frame moves her into the fight; the assertion stops the test if that hand-off
    // did not happen.
    bench.Frame();
    bench.PassTalk();
    bench.Frame();
    ASSERT_EQ(vistel->phase, kBossFight);
  }

  // Out of harm's way from here on.
  void Untouchable() { bench.Hero().invincibility = 1 << 20; }

  // Her box upright, standing on the floor at left, in the attack state,
  // at rest.
  void StandAt(float left, int attack) {
    // Width and height are written first because a test may have left her on her side with the two
    // swapped.
    vistel->width = VistelBoss::kWidth;
    vistel->height = VistelBoss::kHeight;
    vistel->PlaceBox(left, kFloor);
    vistel->attackState = attack;
    // A zero counter and zero speeds make the chosen attack start from its first frame.
    vistel->phaseCounter = 0;
    vistel->vx = vistel->vy = 0.0f;
  }

  // diving is handed on to the bench; the contact test relies on it to tell a dive from a plain
  // stomp.
  void StompingPlayer(bool diving) { bench.HeroStomping(vistel->left, vistel->top, diving); }
  void SidePlayer() { bench.HeroAtSide(vistel->left, vistel->bottom); }

  BossBench bench;
  VistelBoss* vistel = nullptr;
};

TEST_F(VistelFight, TalksInHerFirstUpdateAndStoresTheRestartPointAfterTheTalk) {
  Player& hero = bench.Hero();
  // 3.75 and 2.5 become the stored restart cell 3, 2 checked below.
  hero.SetPosition(3.75f, 2.5f);
  hero.facing = 0;
  bench.Frame();
  EXPECT_TRUE(bench.TalkRuns("Data/Event/VistelEvent.dat"));
  EXPECT_EQ(vistel->phase, kBossSetUp);
  // Counted before her set-up frame, so any generator she added would change the size.
  const std::size_t generators = bench.State().randoms.size();
  bench.PassTalk();
  // 99 is written first, so the checks below show that her set-up frame overwrote them.
  bench.State().restartX = bench.State().restartY = 99;
  bench.Frame();
  EXPECT_EQ(vistel->phase, kBossFight);
  EXPECT_EQ(vistel->phaseCounter, 0u);
  EXPECT_EQ(bench.State().restartArea, 0);
  EXPECT_EQ(bench.State().restartX, 3u);
  EXPECT_EQ(bench.State().restartY, 2u);
  EXPECT_EQ(hero.facing, 0) << "she leaves the player's facing alone";
  EXPECT_EQ(bench.State().randoms.size(), generators) << "she draws nothing at random";
  EXPECT_EQ(vistel->attackState, VistelBoss::kWaiting);
}

// Beams every other frame from her 12th of the ring to her 42nd, from her
// centre: eight blue ones 512 apart starting at the player, then eight red
// ones between them.
TEST_F(VistelFight, HerLaserRingFiresSixteenBeamsRoundThePlayer) {
  BeginFight();
  Untouchable();
  StandAt(10.0f, VistelBoss::kLaserRing);
  bench.Hero().SetPosition(3.0f, kFloor);
  std::vector<unsigned int> fired;
  std::vector<LaserBeam*> beams;
  // Forty-five frames cover the last beam at counter 42; each beam is recorded once, together with
  // her counter in the frame it first appears.
  for (int frame = 0; frame < 45; ++frame) {
    bench.Frame();
    bench.State().CurrentArea()->bullets.ForEach([&](Bullet& bullet) {
      auto* beam = dynamic_cast<LaserBeam*>(&bullet);
      if (beam == nullptr || std::find(beams.begin(), beams.end(), beam) != beams.end()) return;
      beams.push_back(beam);
      fired.push_back(vistel->phaseCounter);
    });
  }
  // 4.5 over nine frames is a rise of 0.5 a frame.
  EXPECT_FLOAT_EQ(vistel->bottom, kFloor + 4.5f) << "risen for nine frames";
  const Player& hero = bench.Hero();
  const float centreY = (vistel->bottom + vistel->top) * 0.5f;
  // Angles run 0 to 4095 for a full turn, so the blue beams' 512 steps are eighths of a turn.
  const int aim = gSinTable->Atan2(hero.CentreY() - centreY, hero.CentreX() - vistel->CentreX());
  EXPECT_EQ(vistel->aimAngle, aim);
  ASSERT_EQ(beams.size(), 16u);
  const Texture* blue = gTextureManager->Get("Img\\Object\\Danmaku\\laser_blue.png").Get();
  const Texture* red = gTextureManager->Get("Img\\Object\\Danmaku\\laser_red.png").Get();
  for (std::size_t k = 0; k < beams.size(); ++k) {
    SCOPED_TRACE("beam " + std::to_string(k));
    const LaserBeam& beam = *beams[k];
    const bool isBlue = k < 8;
    // Blue beam k lies 512·k from the aim; a red beam lies halfway between two blue ones, e.g.
    // beam 9 at 256 + 512 = 768.
    const int offset = isBlue ? 512 * static_cast<int>(k) : 256 + 512 * static_cast<int>(k - 8);
    // Beam k fires at counter 12 + 2k: beam 0 at 12, beam 15 at 42.
    EXPECT_EQ(fired[k], 12u + 2u * static_cast<unsigned int>(k));
    EXPECT_EQ(beam.picture.GetTexture().Get(), isBlue ? blue : red);
    // The double modulo maps a negative difference into 0..4095, e.g. −3840 becomes 256.
    EXPECT_EQ(((beam.angle - aim) % 4096 + 4096) % 4096, offset);
    EXPECT_EQ(beam.thickness, 16.0f);
    EXPECT_EQ(beam.startOffset, 1.0f);
    EXPECT_EQ(beam.activeFrom, 40);
    EXPECT_EQ(beam.activeTo, 60);
    EXPECT_EQ(beam.originX, vistel->CentreX());
    EXPECT_EQ(beam.originY, centreY);
  }
  // She sinks back to the floor and waits.
  bench.FramesUntil([this] { return vistel->attackState != VistelBoss::kLaserRing; }, 200);
  EXPECT_EQ(vistel->attackState, VistelBoss::kWaiting);
  EXPECT_EQ(vistel->bottom, kFloor);
}

// The run from a wait: at the player, turning at two walls, up the third
// and along the ceiling until she has passed over the player, then down.
TEST_F(VistelFight, TheThirdWallStartsHerClimbTheCeilingEndsItAndSheDropsPastThePlayer) {
  BeginFight();
  Untouchable();
  StandAt(12.0f, VistelBoss::kWaiting);
  bench.Hero().SetPosition(6.0f, kFloor);
  // Each wall she reaches plays this sound once, so its count marks the turns.
  const auto walls = [this] { return bench.Plays("Sound\\blockbreak.wav"); };
  bench.FramesUntil([this] { return vistel->attackState == VistelBoss::kFloorRun; }, 40);
  // She starts at x 12 with the player at 6, so she runs left.
  EXPECT_EQ(vistel->facingRight, 0) << "toward the player";
  EXPECT_EQ(vistel->wallsLeft, VistelBoss::kWalls);
  struct Turn {
    float face;
    std::uint8_t facingAfter;
  };
  // The first wall is the left one, where she ends facing right with her left edge on its face;
  // the second is the right wall, where she ends facing left.
  for (const Turn& turn : {Turn{kLeftWall, 1}, Turn{kRightWall, 0}}) {
    const int before = walls();
    bench.FramesUntil([&] { return walls() != before; }, 400);
    EXPECT_EQ(vistel->attackState, VistelBoss::kFloorRun);
    EXPECT_EQ(vistel->facingRight, turn.facingAfter);
    EXPECT_EQ(vistel->vx, 0.0f);
    EXPECT_EQ(turn.facingAfter != 0 ? vistel->left : vistel->right, turn.face) << "flush against the wall";
  }
  // The third wall is the left one again, and there she starts climbing instead of turning.
  const int before = walls();
  bench.FramesUntil([&] { return walls() != before; }, 400);
  ASSERT_EQ(vistel->attackState, VistelBoss::kWallClimb);
  EXPECT_EQ(vistel->left, kLeftWall);
  // While she climbs, her width and height are swapped.
  EXPECT_EQ(vistel->width, VistelBoss::kHeight) << "on her side";
  EXPECT_EQ(vistel->height, VistelBoss::kWidth);
  EXPECT_GT(vistel->vy, 0.0f);
  const float climb = vistel->vy;
  bench.FramesUntil([&] { return vistel->attackState != VistelBoss::kWallClimb; }, 400);
  ASSERT_EQ(vistel->attackState, VistelBoss::kCeilingRun);
  // Two sounds since the count before the climb: the wall that started it and the ceiling that
  // ended it.
  EXPECT_EQ(walls(), before + 2);
  EXPECT_EQ(vistel->top, kCeiling);
  EXPECT_EQ(vistel->left, kLeftWall);
  EXPECT_EQ(vistel->width, VistelBoss::kWidth);
  EXPECT_EQ(vistel->height, VistelBoss::kHeight);
  EXPECT_EQ(vistel->vx, climb) << "back into the room at her climbing speed";
  bench.FramesUntil([&] { return vistel->attackState != VistelBoss::kCeilingRun; }, 400);
  ASSERT_EQ(vistel->attackState, VistelBoss::kDrop);
  EXPECT_LT(bench.Hero().CentreX(), vistel->CentreX()) << "passed over";
  // The drop uses her climbing speed, pointed down.
  EXPECT_EQ(vistel->vy, -climb);
  bench.FramesUntil([&] { return vistel->attackState != VistelBoss::kDrop; }, 400);
  // The drop leads straight into the laser ring, not back to waiting.
  EXPECT_EQ(vistel->attackState, VistelBoss::kLaserRing);
  EXPECT_EQ(vistel->bottom, kFloor);
}

TEST_F(VistelFight, HerTopSpeedGrowsByAQuarterAHitFrom025To125) {
  BeginFight();
  Untouchable();
  // Hits left 5 down to 1 give top speeds of (6 − hits) × 0.25: 0.25 at five, 1.25 at one.
  for (int hits = 5; hits >= 1; --hits) {
    SCOPED_TRACE("hits left " + std::to_string(hits));
    vistel->hitsLeft = hits;
    StandAt(2.0f, VistelBoss::kFloorRun);
    vistel->facingRight = 1;
    vistel->acceleration = VistelBoss::kAcceleration;
    bench.Frame();
    const float top = static_cast<float>(6 - hits) * 0.25f;
    EXPECT_FLOAT_EQ(vistel->topSpeed, top);
    // The second frame checks that the acceleration is capped at topSpeed.
    vistel->vx = top;  // at full speed the acceleration adds nothing
    bench.Frame();
    EXPECT_FLOAT_EQ(vistel->vx, top);
  }
}

TEST_F(VistelFight, OnlyADivingStompWhileSheWaitsOrRunsCostsAHit) {
  // A hit costs her one of her hits left, plays a step, stuns her and zeroes her counter; hurts
  // means the player's death flag is set.
  enum Contact { kStomp, kDive, kSide };
  const struct {
    int phase;
    int attack;
    Contact contact;
    bool hit;
    bool hurts;
  } cases[] = {
      {kBossFight, VistelBoss::kWaiting, kDive, true, false},
      {kBossFight, VistelBoss::kFloorRun, kDive, true, false},
      {kBossFight, VistelBoss::kWaiting, kStomp, false, false},
      {kBossFight, VistelBoss::kFloorRun, kStomp, false, false},
      {kBossFight, VistelBoss::kLaserRing, kDive, false, false},
      {kBossFight, VistelBoss::kWallClimb, kDive, false, false},
      {kBossFight, VistelBoss::kCeilingRun, kDive, false, false},
      {kBossFight, VistelBoss::kDrop, kDive, false, false},
      {kBossFight, VistelBoss::kStunned, kDive, false, false},
      {kBossFight, VistelBoss::kWaiting, kSide, false, true},
      {kBossFight, VistelBoss::kLaserRing, kSide, false, true},
      {kBossFight, VistelBoss::kStunned, kSide, false, true},
      {kBossDefeat, VistelBoss::kStunned, kDive, false, false},
      {kBossDefeat, VistelBoss::kFloorRun, kSide, false, false},
  };
  BeginFight();
  for (const auto& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(c.phase) + ", attack " + std::to_string(c.attack) + ", contact " +
                 std::to_string(c.contact));
    Player& hero = bench.Hero();
    hero.invincibility = 0;
    hero.jumpHold = 0;
    bench.State().deathFlag = 0;
    vistel->phase = c.phase;
    vistel->hitsLeft = 3;
    StandAt(9.0f, c.attack);
    // A counter of 7 makes a reset to 0 visible.
    vistel->phaseCounter = 7;
    if (c.contact == kSide) {
      SidePlayer();
    } else {
      StompingPlayer(c.contact == kDive);
    }
    const int steps = bench.Plays("Sound\\step.wav");
    // Every case returns false, whatever the contact does.
    EXPECT_FALSE(vistel->TouchPlayer(hero));
    EXPECT_EQ(vistel->hitsLeft, c.hit ? 2 : 3);
    EXPECT_EQ(bench.Plays("Sound\\step.wav") - steps, c.hit ? 1 : 0);
    EXPECT_EQ(vistel->attackState, c.hit ? VistelBoss::kStunned : c.attack);
    EXPECT_EQ(vistel->phaseCounter, c.hit ? 0u : 7u);
    EXPECT_EQ(bench.State().deathFlag, c.hurts ? 1 : 0);
    // Any stomp or dive during the fight bounces the player up from her top, whether or not it
    // costs a hit; in defeat nothing bounces.
    const bool bounced = c.contact != kSide && c.phase == kBossFight;
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == vistel->top && hero.state == kStateInAir, bounced);
    // The hurting cases are repeated with invincibility, which keeps the death flag down.
    if (c.hurts) {
      bench.State().deathFlag = 0;
      hero.invincibility = 30;
      vistel->TouchPlayer(hero);
      EXPECT_EQ(bench.State().deathFlag, 0) << "protected";
    }
  }
  // Her body stops every shot that meets it, and only stops it.
  vistel->phase = kBossFight;
  StandAt(9.0f, VistelBoss::kFloorRun);
  for (const std::uint8_t lob : {0, 1}) {
    // A box reaching inside her left edge is stopped and one starting at her right edge is not,
    // for both lob values; neither changes her attack or hits.
    EXPECT_TRUE(vistel->StruckByBox(vistel->left + 0.25f, vistel->bottom + 1.0f, 0.5f, 0.5f, 1, lob));
    EXPECT_FALSE(vistel->StruckByBox(vistel->right, vistel->bottom + 1.0f, 0.5f, 0.5f, 1, lob));
  }
  EXPECT_EQ(vistel->attackState, VistelBoss::kFloorRun);
  EXPECT_EQ(vistel->hitsLeft, 3);
}

TEST_F(VistelFight, HerLastHitEndsTheFightKeepsHerBeamsFallsAt120AndHandsOverFrom300) {
  BeginFight();
  vistel->hitsLeft = 1;
  StandAt(9.0f, VistelBoss::kWaiting);
  // One bullet is added, so the count after the defeat frame shows that bullets are left in place.
  bench.State().CurrentArea()->bullets.push_back(Handle<Bullet>(new InertBullet));
  StompingPlayer(true);
  vistel->TouchPlayer(bench.Hero());
  ASSERT_EQ(vistel->hitsLeft, 0);
  Untouchable();
  bench.Frame();
  EXPECT_EQ(vistel->phase, kBossDefeat);
  EXPECT_EQ(vistel->phaseCounter, 0u);
  EXPECT_EQ(bench.State().CurrentArea()->bullets.size(), 1u) << "her beams stay";
  // The fall sound comes on the frame her counter reaches 120.
  bench.FramesUntil([this] { return vistel->phaseCounter == 119; }, 200);
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 0);
  bench.Frame();
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 1);
  bench.FramesUntil([this] { return vistel->phaseCounter == 299; }, 200);
  // At counter 299 the stage is still being played; the hand-over comes on the next frame, at 300.
  EXPECT_EQ(bench.State().goalFlag, 0);
  EXPECT_EQ(bench.Scene().state, StageScene::kPlay);
  bench.Frame();
  EXPECT_TRUE(bench.HandedOver());
}

// A miss puts her back waiting at the placed cell's left edge, 0.5625 left
// of where she was placed; beaten, she stays beaten and the course clear
// comes 300 frames after the miss.
TEST_F(VistelFight, AMissPutsHerBackWaitingAndABeatenVistelStaysBeaten) {
  BeginFight();
  const struct {
    int hitsLeft;
    int phase;
    int attack;
    int hitsAfter;
  } cases[] = {
      {4, kBossFight, VistelBoss::kWallClimb, 4},
      {0, kBossDefeat, VistelBoss::kStunned, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("hits left " + std::to_string(c.hitsLeft));
    vistel->hitsLeft = c.hitsLeft;
    vistel->phase = c.phase;
    StandAt(17.0f, c.attack);
    // Turned on her side, so the check shows that the miss stands her upright again.
    vistel->width = VistelBoss::kHeight;  // on her side, climbing
    vistel->height = VistelBoss::kWidth;
    vistel->vy = 0.5f;
    vistel->phaseCounter = 100;
    ASSERT_TRUE(bench.Miss());
    EXPECT_EQ(vistel->phase, c.phase);
    EXPECT_EQ(vistel->hitsLeft, c.hitsAfter);
    EXPECT_EQ(vistel->attackState, VistelBoss::kWaiting);
    EXPECT_EQ(vistel->phaseCounter, 1u) << "put back, then updated once";
    EXPECT_FLOAT_EQ(vistel->left, kPlacedLeft - 0.5625f);
    EXPECT_EQ(vistel->bottom, kFloor);
    EXPECT_EQ(vistel->width, VistelBoss::kWidth);
    EXPECT_EQ(vistel->height, VistelBoss::kHeight);
    EXPECT_EQ(vistel->vx, 0.0f);
    EXPECT_EQ(vistel->vy, 0.0f);
    EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot) << "no second talk";
  }
  Untouchable();
  bench.FramesUntil([this] { return bench.State().goalFlag != 0; }, 400);
  // Her counter was 1 after the second miss, so 300 here is counted from the miss.
  EXPECT_EQ(vistel->phaseCounter, 300u);
  EXPECT_TRUE(bench.HandedOver());
}

}  // namespace
