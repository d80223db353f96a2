// Gatrun's fight on the bench: her start, her rounds over the pipes with the
// shooters her hits bring, her contacts, her defeat and the hand-over to the
// course clear, and her reset after a miss.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "actors/ShooterKedama.h"
#include "bosses/BossPhase.h"
#include "bosses/GatrunBoss.h"
#include "tests/bosses/BossBench.h"
#include "tests/support/stage/StageFixture.h"

namespace {

constexpr int kArena = 2020;

class GatrunFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.Start(kArena);
    gatrun = &bench.Boss<GatrunBoss>();
  }

  // Her first update (the talk starts) and the talk.
  void BeginFight() {
    bench.Frame();
    bench.PassTalk();
    ASSERT_EQ(gatrun->phase, kBossFight);
  }

  // Frames until a new round has begun (she is hidden in her new pipe).
  void UntilNextRound() {
    bench.FramesUntil([this] { return gatrun->attackState == GatrunBoss::kSinking; }, 400);
    bench.FramesUntil([this] { return gatrun->attackState == GatrunBoss::kHidden; }, 100);
    ASSERT_EQ(gatrun->attackState, GatrunBoss::kHidden);
  }

  std::vector<ShooterKedama*> Shooters() {
    std::vector<ShooterKedama*> found;
    bench.State().CurrentArea()->actors.ForEach([&found](Actor& actor) {
      if (auto* shooter = dynamic_cast<ShooterKedama*>(&actor)) found.push_back(shooter);
    });
    return found;
  }

  void StompingPlayer(bool diving) { bench.HeroStomping(gatrun->left, gatrun->top, diving); }
  void SidePlayer() { bench.HeroAtSide(gatrun->left, gatrun->bottom); }

  BossBench bench;
  GatrunBoss* gatrun = nullptr;
};

TEST_F(GatrunFight, HerFirstUpdateStartsHerTalkAndMakesHerGeneratorAndStoresNoRestartPoint) {
  const std::size_t generators = bench.State().randoms.size();
  bench.Hero().SetPosition(4.25f, 7.0f);
  bench.Frame();
  EXPECT_TRUE(bench.TalkRuns("Data/Event/GatrunEvent.dat"));
  EXPECT_EQ(gatrun->phase, kBossFight);
  EXPECT_TRUE(gatrun->random);
  EXPECT_EQ(bench.State().randoms.size(), generators + 1);
  EXPECT_EQ(gatrun->phaseCounter, 0u) << "her counter runs from her next update";
  bench.PassTalk();
  bench.Frame();
  EXPECT_EQ(gatrun->phaseCounter, 1u);
  EXPECT_EQ(bench.State().restartX, 3u) << "the player's start";
  EXPECT_EQ(bench.State().restartY, 7u);
  // Up on pipe 8, she sinks first.
  EXPECT_EQ(gatrun->currentPipe, 8);
  EXPECT_EQ(gatrun->attackState, GatrunBoss::kSinking);
  EXPECT_FLOAT_EQ(gatrun->CentreX(), 18.0f);
}

// The rounds for a fixed seed: each shuffles a fresh list of the nine pipes
// (her generator is MT19937 of the seed that the play state gives), she
// hides in its last, and after k hits the first k get a shooter each, in
// the pipe's mouth and hanging from the ceiling in turn.
TEST_F(GatrunFight, AfterKHitsEachRoundPlacesKShootersOnOtherPipesThanHers) {
  bench.State().score = 0;
  bench.State().starsCollected = 0;
  bench.State().timeLeft = 300;
  std::mt19937 mt(300u << 24);
  BeginFight();
  bench.Hero().invincibility = 1 << 20;
  for (int hits = 0; hits <= 7; ++hits) {
    SCOPED_TRACE(std::to_string(hits) + " hits taken");
    std::vector<int> order = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 9; ++i) {
      const int j = static_cast<int>(static_cast<double>(mt()) * (9 - i) / 4294967296.0);
      std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(i + j)]);
    }
    gatrun->hitsLeft = GatrunBoss::kHits - hits;
    gatrun->hitTaken = 1;
    for (ShooterKedama* old : Shooters()) old->state = kActorFinished;
    UntilNextRound();
    EXPECT_EQ(gatrun->currentPipe, order[8]);
    EXPECT_EQ(gatrun->hitTaken, 0);
    bench.Frame();  // her box follows her pipe from her next update
    EXPECT_FLOAT_EQ(gatrun->CentreX(), GatrunBoss::PipeCentre(order[8]));
    EXPECT_FLOAT_EQ(gatrun->bottom, GatrunBoss::kPipeTops[order[8]] - GatrunBoss::kHiddenDepth);
    std::vector<ShooterKedama*> shooters;
    for (ShooterKedama* shooter : Shooters())
      if (shooter->state != kActorFinished) shooters.push_back(shooter);
    ASSERT_EQ(shooters.size(), static_cast<size_t>(hits));
    for (int k = 0; k < hits; ++k) {
      SCOPED_TRACE("shooter " + std::to_string(k));
      const int pipe = order[static_cast<size_t>(k)];
      const ShooterKedama& shooter = *shooters[static_cast<size_t>(k)];
      EXPECT_NE(pipe, gatrun->currentPipe);
      EXPECT_EQ(shooter.x, 2 * pipe + 1);
      EXPECT_EQ(shooter.y, k % 2 == 1 ? 13 : static_cast<int>(GatrunBoss::kPipeTops[pipe]) - 1);
      EXPECT_EQ(shooter.ceiling, k % 2);
      EXPECT_EQ(shooter.spawned, 1);
      EXPECT_EQ(shooter.areaMap, bench.State().CurrentArea());
      EXPECT_EQ(shooter.player, &bench.Hero());
      EXPECT_TRUE(shooter.self.IsAlive());
    }
  }
}

// A round: hidden 90 frames, rising 60, up 120, sinking 60, her bottom
// 2.5 under her pipe's top when hidden and 0.75 under it when up.
TEST_F(GatrunFight, ARoundHidesHerRaisesHerHoldsHerUpAndSinksHer) {
  BeginFight();
  UntilNextRound();
  const float pipeTop = GatrunBoss::kPipeTops[gatrun->currentPipe];
  const struct {
    int attack;
    int frames;
    float bottomFrom;
    float bottomTo;
  } steps[] = {
      {GatrunBoss::kHidden, 91, -2.5f, -2.5f},
      {GatrunBoss::kRising, 61, -2.5f, -0.75f},
      {GatrunBoss::kUp, 121, -0.75f, -0.75f},
      {GatrunBoss::kSinking, 61, -0.75f, -2.5f},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE("attack " + std::to_string(step.attack));
    ASSERT_EQ(gatrun->attackState, step.attack);
    const int frames = bench.FramesUntil([&] { return gatrun->attackState != step.attack; }, 200);
    EXPECT_EQ(frames, step.frames);
    // The frame before the change: the end of the move.
    const float travelled = step.bottomTo - step.bottomFrom;
    EXPECT_NEAR(gatrun->bottom, pipeTop + step.bottomTo + (step.frames == 61 ? travelled / 60.0f : 0.0f), 1e-4f);
  }
}

TEST_F(GatrunFight, OnlyADivingStompCountsOnceARoundAndNothingSheMeetsIsHarmed) {
  enum Contact { kStomp, kDive, kSide };
  const struct {
    Contact contact;
    std::uint8_t hitTaken;
    int phase;
    bool hit;
  } cases[] = {
      {kDive, 0, kBossFight, true},  {kStomp, 0, kBossFight, false}, {kSide, 0, kBossFight, false},
      {kDive, 1, kBossFight, false}, {kDive, 0, kBossDefeat, false},
  };
  BeginFight();
  for (const auto& c : cases) {
    SCOPED_TRACE("contact " + std::to_string(c.contact) + ", hit taken " + std::to_string(c.hitTaken) + ", phase " +
                 std::to_string(c.phase));
    Player& hero = bench.Hero();
    hero.invincibility = 0;
    hero.jumpHold = 0;
    bench.State().deathFlag = 0;
    gatrun->phase = c.phase;
    gatrun->hitsLeft = 5;
    gatrun->hitTaken = c.hitTaken;
    if (c.contact == kSide) {
      SidePlayer();
    } else {
      StompingPlayer(c.contact == kDive);
    }
    const int steps = bench.Plays("Sound\\step.wav");
    EXPECT_FALSE(gatrun->TouchPlayer(hero));
    EXPECT_EQ(gatrun->hitsLeft, c.hit ? 4 : 5);
    EXPECT_EQ(gatrun->hitTaken, c.hit ? 1 : c.hitTaken);
    EXPECT_EQ(bench.Plays("Sound\\step.wav") - steps, c.hit ? 1 : 0);
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == gatrun->top, c.hit) << "bounced";
    EXPECT_EQ(bench.State().deathFlag, 0);
  }
  // Her body stops every shot that meets it, and only stops it.
  for (const std::uint8_t lob : {0, 1}) {
    EXPECT_TRUE(gatrun->StruckByBox(gatrun->left + 0.25f, gatrun->bottom + 1.0f, 0.5f, 0.5f, 1, lob));
    EXPECT_FALSE(gatrun->StruckByBox(gatrun->right, gatrun->bottom + 1.0f, 0.5f, 0.5f, 1, lob));
  }
}

// Her last hit: every other actor goes in that frame, the bullets too; she
// falls through her pipe, splashes below the water line, and 60 frames
// later the stage moves to the boss course clear.
TEST_F(GatrunFight, HerLastHitRemovesEveryOtherActorAndSheHandsOver60FramesAfterHerSplash) {
  BeginFight();
  bench.Hero().invincibility = 1 << 20;
  gatrun->hitsLeft = 1;
  UntilNextRound();
  ASSERT_EQ(Shooters().size(), 7u);
  bench.State().CurrentArea()->bullets.push_back(Handle<Bullet>(new InertBullet));
  bench.FramesUntil([this] { return gatrun->attackState == GatrunBoss::kUp; }, 200);
  StompingPlayer(true);
  gatrun->TouchPlayer(bench.Hero());
  ASSERT_EQ(gatrun->hitsLeft, 0);
  EXPECT_EQ(gatrun->phase, kBossDefeat);
  EXPECT_EQ(gatrun->phaseCounter, 0u);
  EXPECT_EQ(bench.Plays("Sound\\Fall.wav"), 1);
  EXPECT_EQ(bench.State().CurrentArea()->bullets.size(), 0u);
  for (ShooterKedama* shooter : Shooters()) EXPECT_EQ(shooter->state, kActorFinished);
  EXPECT_EQ(gatrun->state, kActorActive);
  bench.Frame();
  EXPECT_EQ(bench.State().CurrentArea()->actors.size(), 1u) << "she alone is left";
  bench.FramesUntil([this] { return bench.Plays("Sound\\dobon.wav") != 0; }, 200);
  ASSERT_EQ(bench.Plays("Sound\\dobon.wav"), 1);
  EXPECT_LT(gatrun->bottom, -1.0f);
  EXPECT_EQ(gatrun->defeatStep, 1);
  EXPECT_EQ(gatrun->phaseCounter, 0u);
  bench.Frames(59);
  EXPECT_EQ(bench.State().goalFlag, 0);
  EXPECT_EQ(bench.Scene().state, StageScene::kPlay);
  bench.Frame();
  EXPECT_EQ(gatrun->phaseCounter, 60u);
  EXPECT_TRUE(bench.HandedOver());
}

// A miss puts her back up on pipe 8, sinking, with the round's hit
// forgotten; beaten, she gets one hit back and her defeat runs on.
TEST_F(GatrunFight, AMissPutsHerUpOnPipe8AndABeatenGatrunFallsOn) {
  BeginFight();
  const struct {
    int hitsLeft;
    int phase;
    int hitsAfter;
  } cases[] = {{5, kBossFight, 5}, {0, kBossDefeat, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("hits left " + std::to_string(c.hitsLeft));
    UntilNextRound();
    gatrun->hitsLeft = c.hitsLeft;
    gatrun->phase = c.phase;
    gatrun->hitTaken = 1;
    ASSERT_TRUE(bench.Miss());
    EXPECT_EQ(gatrun->phase, c.phase);
    EXPECT_EQ(gatrun->hitsLeft, c.hitsAfter);
    EXPECT_EQ(gatrun->hitTaken, 0);
    EXPECT_EQ(gatrun->currentPipe, 8);
    EXPECT_EQ(gatrun->phaseCounter, 1u) << "put back, then updated once";
    EXPECT_FLOAT_EQ(gatrun->CentreX(), 18.0f);
    EXPECT_EQ(bench.Hero().left, 3.0f) << "back at the player's start";
    EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot) << "no second talk";
  }
  EXPECT_EQ(gatrun->attackState, GatrunBoss::kSinking) << "as the reset left her";
  bench.FramesUntil([this] { return bench.State().goalFlag != 0; }, 400);
  EXPECT_TRUE(bench.HandedOver());
}

}  // namespace
