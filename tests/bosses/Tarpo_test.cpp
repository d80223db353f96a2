// Tarpo's fight on the bench: her set-up, the order and speed of her
// attacks, her contacts, her defeat and the hand-over to the course clear,
// and her reset after a miss.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bosses/BossPhase.h"
#include "bosses/TarpoBoss.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "stage/EventRunner.h"
#include "tests/bosses/BossBench.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// Each test begins with the bench started with 20 and tarpo pointing at the bench's boss.
class TarpoFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.Start(20);
    tarpo = &bench.Boss<TarpoBoss>();
  }

  // Her first update, her second (the talk starts) and the talk.
  void BeginFight() {
    bench.Frames(2);
    bench.PassTalk();
    ASSERT_EQ(tarpo->phase, kBossFight);
  }

  // Frames until she attacks (rolling, bouncing or leaping), with the player
  // out of harm's way.
  void UntilSheAttacks() {
    // With 1 << 20 frames of invincibility, the hero cannot be hurt for the whole wait.
    bench.Hero().invincibility = 1 << 20;
    const auto attacking = [this] {
      return tarpo->attackState != TarpoBoss::kRising && tarpo->attackState != TarpoBoss::kStunned;
    };
    // FramesUntil may stop at its 400-frame limit, so the assertion checks that she really
    // attacks.
    bench.FramesUntil(attacking, 400);
    ASSERT_TRUE(attacking());
  }

  // The player's box over hers moving down: a stomp; left of it moving
  // right at her height: a side contact; a tile left of her in a broom dash
  // facing right: a ram.
  void StompingPlayer() {
    Player& hero = bench.Hero();
    hero.SetPosition(tarpo->left - 0.5625f, tarpo->top - 0.125f);
    Moving(0.0f, -0.25f);
  }
  void SidePlayer() {
    Player& hero = bench.Hero();
    hero.SetPosition(tarpo->left - hero.width + 0.125f, tarpo->bottom);
    Moving(0.125f, 0.0f);
  }
  void RammingPlayer() {
    Player& hero = bench.Hero();
    hero.SetPosition(tarpo->left - hero.width - 0.5f, tarpo->bottom);
    Moving(0.0f, 0.0f);
    Broom();
  }
  void Broom() {
    Player& hero = bench.Hero();
    hero.form = kFormBroom;
    hero.attackActive = 1;
    hero.facing = 1;
  }
  // The previous box is set back by (dx, dy), so contact code sees a move of (dx, dy) in the last
  // frame. A negative dy is a move down, as in StompingPlayer.
  void Moving(float dx, float dy) {
    Player& hero = bench.Hero();
    hero.prevLeft = hero.left - dx;
    hero.prevRight = hero.right - dx;
    hero.prevBottom = hero.bottom - dy;
    hero.prevTop = hero.top - dy;
  }

  BossBench bench;
  TarpoBoss* tarpo = nullptr;
};

TEST_F(TarpoFight, TalksInHerSecondUpdateAndThenSetsUpHerFight) {
  // Her first update sets up the fight and starts no talk yet.
  bench.Frame();
  EXPECT_EQ(tarpo->phase, kBossSetUp);
  EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot);
  Player& hero = bench.Hero();
  hero.SetPosition(4.75f, 3.5f);
  hero.facing = 0;
  bench.Frame();
  // In the second update the talk is an EventRunner in the scene slot, and its script must match
  // the event file byte for byte.
  const auto* talk = dynamic_cast<const EventRunner*>(bench.State().CurrentArea()->sceneSlot.Get());
  ASSERT_NE(talk, nullptr);
  const ByteBuffer script = talk->script->file->GetData();
  EXPECT_EQ(std::vector<std::uint8_t>(script.Data(), script.Data() + script.Size()),
            bench.runner.folder.Read("Data/Event/TarpoEvent.dat"));
  EXPECT_EQ(bench.Scene().state, StageScene::kAreaScene);
  EXPECT_EQ(bench.State().restartArea, 0);
  // The restart point is the hero's position 4.75, 3.5 with the fractions dropped.
  EXPECT_EQ(bench.State().restartX, 4u);
  EXPECT_EQ(bench.State().restartY, 3u);
  EXPECT_EQ(hero.facing, 1);
  EXPECT_EQ(tarpo->phase, kBossFight);
  EXPECT_EQ(tarpo->phaseCounter, 0u);
  EXPECT_TRUE(tarpo->random);
  // The talk holds her: her next update comes after it.
  bench.PassTalk();
  // The counter stays at 0 through the talk and first moves on the next frame.
  EXPECT_EQ(tarpo->phaseCounter, 0u);
  bench.Frame();
  EXPECT_EQ(tarpo->phaseCounter, 1u);
}

// The table shuffled with the generator of her set-up (MT19937 of the seed
// that the play state gives), its entries used last to first, one for each
// appearance, at the speed of the hits left.
TEST_F(TarpoFight, AttacksInTheShuffledOrderLastToFirstFasterAsTheHitsFall) {
  // Score, stars and time are fixed so the seed her set-up draws from the play state is known; the
  // test expects it to be 300 << 24.
  bench.State().score = 0;
  bench.State().starsCollected = 0;
  bench.State().timeLeft = 300;
  std::mt19937 mt(300u << 24);
  std::vector<int> table = {0, 0, 0, 1, 1, 1, 2, 2, 2};
  for (int i = 0; i < 9; ++i) {
    // j = floor(mt() · (9 − i) / 2³²) lies in 0..8 − i, so each swap picks from the entries not
    // yet fixed.
    const int j = static_cast<int>(static_cast<double>(mt()) * (9 - i) / 4294967296.0);
    std::swap(table[static_cast<size_t>(i)], table[static_cast<size_t>(i + j)]);
  }
  BeginFight();
  const float kSpeedOfKind[3] = {1.0f, 0.75f, 0.5f};
  for (int hits = 9; hits >= 1; --hits) {
    SCOPED_TRACE("hits left " + std::to_string(hits));
    UntilSheAttacks();
    // Entries are used last to first, so with 9 hits left table[8] is used.
    const int kind = table[static_cast<size_t>(hits - 1)];
    EXPECT_EQ(tarpo->attackState, kind + 1);
    // Example: 9 hits gives 0.25; 1 hit gives 8/36 + 0.25 ≈ 0.4722, the two ends checked after the
    // loop.
    const float w = static_cast<float>(9 - hits) / 36.0f + 0.25f;
    EXPECT_FLOAT_EQ(tarpo->SpeedFactor(), w);
    // Example: kind 1 with 5 hits moves at 0.75 × (4/36 + 0.25) ≈ 0.271 tiles a frame.
    EXPECT_FLOAT_EQ(std::fabs(tarpo->vx), kSpeedOfKind[kind] * w);
    StompingPlayer();
    tarpo->TouchPlayer(bench.Hero());
    ASSERT_EQ(tarpo->hitsLeft, hits - 1);
  }
  // The ends of the range.
  tarpo->hitsLeft = 9;
  EXPECT_FLOAT_EQ(tarpo->SpeedFactor(), 0.25f);
  tarpo->hitsLeft = 1;
  EXPECT_NEAR(tarpo->SpeedFactor(), 0.4722f, 1e-4f);
}

TEST_F(TarpoFight, LeapsRestLongerTheMoreHitsAreLeft) {
  BeginFight();
  const struct {
    int hits;
    int rest;
  } cases[] = {{9, 32}, {5, 20}, {1, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE("hits left " + std::to_string(c.hits));
    tarpo->hitsLeft = c.hits;
    // Every entry is 2, so each attack drawn is the leap this test times.
    for (int& kind : tarpo->attackTable) kind = 2;
    tarpo->attackState = TarpoBoss::kRising;
    UntilSheAttacks();
    // From a landing to the next take-off.
    bench.FramesUntil([this] { return tarpo->bottom == TarpoBoss::kFloor; }, 200);
    const float left = tarpo->left;
    // The count includes the take-off update itself, hence the minus one below. In these cases the
    // rest grows by 3 updates for each hit left: 8, 20, 32.
    const int untilTakeOff = bench.FramesUntil([this, left] { return tarpo->left != left; }, 200);
    EXPECT_EQ(untilTakeOff - 1, c.rest) << "updates at rest";
  }
}

TEST_F(TarpoFight, ContactsByPhaseAndAttackState) {
  enum Contact { kStomp, kSide, kRam, kRamAndStomp };
  const struct {
    int phase;
    int attack;
    Contact contact;
    int hitsTaken;
    bool hurts;
    int score;
  } cases[] = {
      {kBossFight, TarpoBoss::kRolling, kStomp, 1, false, 0},
      {kBossFight, TarpoBoss::kBouncing, kStomp, 1, false, 0},
      {kBossFight, TarpoBoss::kLeaping, kStomp, 1, false, 0},
      {kBossFight, TarpoBoss::kRolling, kSide, 0, true, 0},
      {kBossFight, TarpoBoss::kLeaping, kSide, 0, true, 0},
      {kBossFight, TarpoBoss::kBouncing, kRam, 1, false, 500},
      {kBossFight, TarpoBoss::kRolling, kRamAndStomp, 1, false, 500},
      {kBossFight, TarpoBoss::kRising, kStomp, 0, false, 0},
      {kBossFight, TarpoBoss::kRising, kSide, 0, false, 0},
      {kBossFight, TarpoBoss::kStunned, kStomp, 0, false, 0},
      {kBossFight, TarpoBoss::kStunned, kSide, 0, false, 0},
      {kBossFight, TarpoBoss::kStunned, kRam, 0, false, 0},
      {kBossDefeat, TarpoBoss::kRolling, kStomp, 0, false, 0},
      {kBossDefeat, TarpoBoss::kLeaping, kSide, 0, false, 0},
      {kBossDefeat, TarpoBoss::kBouncing, kRam, 0, false, 0},
  };
  BeginFight();
  // Every case puts the hero and Tarpo back in the same state first, so one case's contact cannot
  // carry over into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(c.phase) + ", attack " + std::to_string(c.attack) + ", contact " +
                 std::to_string(c.contact));
    Player& hero = bench.Hero();
    hero.form = kFormNormal;
    hero.attackActive = 0;
    hero.invincibility = 0;
    hero.state = kStateInAir;
    bench.State().deathFlag = 0;
    tarpo->phase = c.phase;
    tarpo->attackState = c.attack;
    tarpo->hitsLeft = 5;
    tarpo->phaseCounter = 7;
    tarpo->vx = tarpo->vy = 0.0f;
    tarpo->left = 9.5625f;
    tarpo->right = tarpo->left + TarpoBoss::kWidth;
    tarpo->bottom = TarpoBoss::kFloor;
    tarpo->top = tarpo->bottom + TarpoBoss::kHeight;
    switch (c.contact) {
      case kStomp: StompingPlayer(); break;
      case kSide: SidePlayer(); break;
      case kRam: RammingPlayer(); break;
      case kRamAndStomp:
        StompingPlayer();
        Broom();
        break;
    }
    const int score = bench.State().score;
    const int steps = bench.Plays("Sound\\step.wav");
    // Every case makes TouchPlayer return false.
    EXPECT_FALSE(tarpo->TouchPlayer(hero));
    EXPECT_EQ(tarpo->hitsLeft, 5 - c.hitsTaken);
    EXPECT_EQ(bench.State().deathFlag, c.hurts ? 1 : 0);
    EXPECT_EQ(bench.State().score - score, c.score);
    // The step sound plays once for each hit she takes.
    EXPECT_EQ(bench.Plays("Sound\\step.wav") - steps, c.hitsTaken);
    if (c.hitsTaken != 0) {
      EXPECT_EQ(tarpo->attackState, TarpoBoss::kStunned);
      EXPECT_EQ(tarpo->phaseCounter, 0u);
    } else {
      EXPECT_EQ(tarpo->attackState, c.attack);
    }
    // A stomp that lands bounces the hero: jumpHold 22, her bottom on Tarpo's top and vy 0.28125.
    // The broom stomp counts as a ram and gives no bounce.
    const bool bounced = c.contact == kStomp && c.hitsTaken != 0;
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == tarpo->top && hero.vy == 0.28125f, bounced);
    if (c.hurts) {
      // Protected, the same contact does no harm.
      bench.State().deathFlag = 0;
      // Thirty frames of invincibility shield her from the side contact that just hurt.
      hero.invincibility = 30;
      tarpo->TouchPlayer(hero);
      EXPECT_EQ(bench.State().deathFlag, 0);
    }
  }
}

TEST_F(TarpoFight, ALobStunsHerInTheFightAndIsOnlyUsedUpOutsideIt) {
  const struct {
    int phase;
    std::uint8_t lob;
    bool usedUp;
    bool stuns;
  } cases[] = {
      {kBossFight, 1, true, true},
      {kBossFight, 0, false, false},
      {kBossSetUp, 1, true, false},
      {kBossDefeat, 1, true, false},
  };
  // StruckByBox returns whether the shot is used up. A lob in the fight stuns her. A plain shot in
  // the fight does nothing. A lob outside the fight is used up without stunning. A shot that
  // misses returns false.
  for (const auto& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(c.phase) + ", lob " + std::to_string(c.lob));
    tarpo->phase = c.phase;
    tarpo->attackState = TarpoBoss::kBouncing;
    tarpo->phaseCounter = 90;
    const float middle = (tarpo->left + tarpo->right) * 0.5f;
    EXPECT_EQ(tarpo->StruckByBox(middle - 0.25f, tarpo->bottom, 0.5f, 0.5f, 1, c.lob), c.usedUp);
    EXPECT_EQ(tarpo->attackState, c.stuns ? TarpoBoss::kStunned : TarpoBoss::kBouncing);
    EXPECT_EQ(tarpo->phaseCounter, c.stuns ? 0u : 90u);
    EXPECT_FALSE(tarpo->StruckByBox(tarpo->right + 1.0f, tarpo->bottom, 0.5f, 0.5f, 1, 1)) << "a shot that misses";
  }
}

TEST_F(TarpoFight, TheLastHitEndsTheFightFallsAtSixtyAndHandsOverAtOneEighty) {
  BeginFight();
  tarpo->hitsLeft = 1;
  UntilSheAttacks();
  // This bullet checks that her defeat clears the area's bullets.
  bench.State().CurrentArea()->bullets.push_back(Handle<Bullet>(new InertBullet));
  StompingPlayer();
  tarpo->TouchPlayer(bench.Hero());
  ASSERT_EQ(tarpo->hitsLeft, 0);
  bench.Frame();
  EXPECT_EQ(tarpo->phase, kBossDefeat);
  EXPECT_EQ(tarpo->phaseCounter, 0u);
  EXPECT_EQ(bench.State().CurrentArea()->bullets.size(), 0u);
  const auto captures = [this] {
    int made = 0;
    // Screen captures show up as textures with this label on the headless device.
    for (const std::string& label : bench.runner.engine->Device().TexturesMade()) made += label == "<screen capture>";
    return made;
  };
  const int capturesBefore = captures();
  const auto frameOfDefeat = [this] { return tarpo->phaseCounter; };
  bench.FramesUntil([&] { return frameOfDefeat() == 59; }, 100);
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 0);
  // The fall sound plays in the update that takes the defeat counter from 59 to 60.
  bench.Frame();
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 1);
  bench.FramesUntil([&] { return frameOfDefeat() == 179; }, 200);
  EXPECT_LT(tarpo->bottom, 0.0f) << "she hopped off the screen";
  EXPECT_EQ(bench.State().goalFlag, 0);
  EXPECT_EQ(bench.Scene().state, StageScene::kPlay);
  // At 180 the stage is handed over: goal and boss-clear flags set, two distinct screen pictures
  // from two captures, and the course-clear scene.
  bench.Frame();
  EXPECT_EQ(tarpo->phaseCounter, 180u);
  EXPECT_EQ(bench.State().goalFlag, 1);
  EXPECT_EQ(bench.State().bossClear, 1);
  EXPECT_TRUE(bench.State().screenPicture1);
  EXPECT_TRUE(bench.State().screenPicture2);
  EXPECT_NE(bench.State().screenPicture1.Get(), bench.State().screenPicture2.Get());
  EXPECT_EQ(captures() - capturesBefore, 2);
  EXPECT_EQ(bench.Scene().state, StageScene::kCourseClear);
  EXPECT_TRUE(bench.Scene().courseClear);
}

TEST_F(TarpoFight, AMissSendsHerUpFromHerCellAndABeatenTarpoFightsOnWithOneHit) {
  BeginFight();
  const float placedLeft = 10.0f - TarpoBoss::kWidth * 0.5f;
  const struct {
    int hitsLeft;
    int phase;
    int hitsAfter;
  } cases[] = {{5, kBossFight, 5}, {0, kBossDefeat, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("hits left " + std::to_string(c.hitsLeft));
    UntilSheAttacks();
    tarpo->hitsLeft = c.hitsLeft;
    tarpo->phase = c.phase;
    tarpo->phaseCounter = 100;
    bench.Hero().invincibility = 0;
    // A death flag of 1 makes the next frame count as a miss and restart the stage.
    bench.State().deathFlag = 1;
    bench.Frame();
    bench.FramesUntil([this] { return bench.Scene().state == StageScene::kPlay; }, 400);
    ASSERT_EQ(bench.Scene().state, StageScene::kPlay);
    // Put back and updated once as the stage restarts.
    EXPECT_EQ(tarpo->phase, kBossFight);
    EXPECT_EQ(tarpo->hitsLeft, c.hitsAfter);
    EXPECT_EQ(tarpo->attackState, TarpoBoss::kRising);
    EXPECT_EQ(tarpo->vx, 0.0f);
    // She is put back with her centre at x 10.
    EXPECT_FLOAT_EQ(tarpo->left, placedLeft);
    EXPECT_GT(tarpo->bottom, TarpoBoss::kFloor);
    // The hero restarts at the restart point stored when the talk began.
    EXPECT_EQ(bench.Hero().left, static_cast<float>(bench.State().restartX));
    EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot) << "no second talk";
  }
}

}  // namespace
