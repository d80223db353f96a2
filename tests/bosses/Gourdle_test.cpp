// Gourdle's fight on the bench: his set-up and entrance, his contacts and
// his body's, the barrage and the minis it sends out, the hits that count,
// the last hit, the defeat into the ending, and his reset after a miss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/StraightBullet.h"
#include "bosses/EndingScene.h"
#include "bosses/GourdleBody.h"
#include "bosses/GourdleBoss.h"
#include "bosses/GourdleMini.h"
#include "engine/SinTable.h"
#include "tests/bosses/BossBench.h"

namespace {

constexpr int kArena = 7031;
constexpr float kMiddleLeft = GourdleBoss::kMiddleX - 1.875f * 0.5f;

class GourdleFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.Start(kArena);
    gourdle = &bench.Boss<GourdleBoss>();
  }

  // The entrance and the talk passed; the first fight update next.
  void BeginFight() {
    bench.Frames(static_cast<int>(GourdleBoss::kEntranceFrames) + 1);
    bench.PassTalk();
    ASSERT_EQ(gourdle->phase, GourdleBoss::kFight);
    bench.Hero().invincibility = 1 << 20;
  }

  // On to the barrage's frame c (its first frame is c = 0).
  void UntilBarrageFrame(unsigned int c) {
    bench.FramesUntil([&] { return gourdle->step == GourdleBoss::kFiring && gourdle->phaseCounter == c; }, 2000);
    ASSERT_EQ(gourdle->phaseCounter, c);
  }

  std::vector<Actor*> Others() {
    std::vector<Actor*> found;
    bench.State().CurrentArea()->actors.ForEach([&](Actor& actor) {
      if (&actor != gourdle) found.push_back(&actor);
    });
    return found;
  }

  template <class T> std::vector<T*> All() {
    std::vector<T*> found;
    bench.State().CurrentArea()->actors.ForEach([&](Actor& actor) {
      if (auto* t = dynamic_cast<T*>(&actor)) found.push_back(t);
    });
    return found;
  }

  BossBench bench;
  GourdleBoss* gourdle = nullptr;
};

TEST_F(GourdleFight, HisFirstUpdateMakesHisBodyGeneratorAndRestartPointAndHeTalks420FramesLater) {
  const std::size_t generators = bench.State().randoms.size();
  EXPECT_FLOAT_EQ(gourdle->left, GourdleBoss::kStartLeft);
  EXPECT_FLOAT_EQ(gourdle->top, 13.75f);
  bench.Frame();
  EXPECT_EQ(gourdle->phase, GourdleBoss::kEntrance);
  ASSERT_TRUE(gourdle->body);
  EXPECT_EQ(All<GourdleBody>().size(), 1u);
  EXPECT_TRUE(gourdle->body->self.IsAlive());
  EXPECT_EQ(gourdle->body->x, 17);
  EXPECT_EQ(gourdle->body->y, 12);
  EXPECT_EQ(gourdle->body->hasBox, 0) << "no box before the fight";
  EXPECT_EQ(bench.State().randoms.size(), generators + 1);
  EXPECT_EQ(bench.State().restartX, 3u);
  EXPECT_EQ(bench.State().restartY, 2u);
  bench.Frames(static_cast<int>(GourdleBoss::kEntranceFrames) - 1);
  EXPECT_FALSE(bench.TalkRuns("Data/Event/GourdleEvent.dat"));
  bench.Frame();
  EXPECT_TRUE(bench.TalkRuns("Data/Event/GourdleEvent.dat"));
  bench.PassTalk();
  EXPECT_EQ(gourdle->phase, GourdleBoss::kFight);
  // 30 frames to the middle, then the barrage.
  bench.Frames(29);
  EXPECT_EQ(gourdle->step, GourdleBoss::kToMiddle);
  bench.Frame();
  EXPECT_EQ(gourdle->step, GourdleBoss::kFiring);
  EXPECT_FLOAT_EQ(gourdle->left, kMiddleLeft);
  EXPECT_FLOAT_EQ(gourdle->bottom, GourdleBoss::kMiddleBottom);
  GourdleBody& body = *gourdle->body;
  EXPECT_EQ(body.hasBox, 1);
  EXPECT_FLOAT_EQ(body.left, 9.0f);
  EXPECT_FLOAT_EQ(body.bottom, 9.125f);
  EXPECT_FLOAT_EQ(body.top, 11.125f);
}

// Who is hurt and what counts, by the phase and the contact: only a diving
// stomp in the fight hits; in the entrance it bounces but is absorbed (a
// hurt there would hold the entrance for ever); the beaten boss and his body
// harm no one.
TEST_F(GourdleFight, ContactsByPhaseAndKind) {
  enum Contact { kDive, kStomp, kSide };
  const struct {
    int phase;
    Contact contact;
    bool death;
    bool hurt;
  } cases[] = {
      {GourdleBoss::kEntrance, kSide, true, false}, {GourdleBoss::kEntrance, kDive, false, false},
      {GourdleBoss::kFight, kDive, false, true},    {GourdleBoss::kFight, kStomp, true, false},
      {GourdleBoss::kFight, kSide, true, false},    {GourdleBoss::kBeaten, kSide, false, false},
      {GourdleBoss::kBeaten, kDive, false, false},
  };
  bench.Frame();
  for (const auto& c : cases) {
    SCOPED_TRACE("phase " + std::to_string(c.phase) + ", contact " + std::to_string(c.contact));
    Player& hero = bench.Hero();
    hero.invincibility = 0;
    bench.State().deathFlag = 0;
    gourdle->phase = c.phase;
    gourdle->attackState = GourdleBoss::kBarrage;
    gourdle->hitsLeft = 2;
    if (c.contact == kSide) {
      bench.HeroAtSide(gourdle->left, gourdle->bottom);
    } else {
      bench.HeroStomping(gourdle->left, gourdle->top, c.contact == kDive);
    }
    const bool touched = gourdle->TouchPlayer(hero);
    EXPECT_EQ(touched, c.phase != GourdleBoss::kBeaten);
    EXPECT_EQ(bench.State().deathFlag, c.death ? 1 : 0);
    EXPECT_EQ(gourdle->attackState, c.hurt ? GourdleBoss::kHurt : GourdleBoss::kBarrage);
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == gourdle->top, c.contact == kDive && touched) << "bounced";
    // Even a shot's or a throw's hit in the entrance counts nothing.
    if (c.phase == GourdleBoss::kEntrance) {
      EXPECT_TRUE(gourdle->Defeat(0));
      EXPECT_EQ(gourdle->attackState, GourdleBoss::kBarrage);
    }
  }
  // Shots are swallowed and count nothing.
  gourdle->phase = GourdleBoss::kFight;
  gourdle->attackState = GourdleBoss::kBarrage;
  EXPECT_TRUE(gourdle->StruckByBox(gourdle->left + 0.5f, gourdle->bottom + 1.0f, 0.5f, 0.5f, 1, 0));
  EXPECT_FALSE(gourdle->StruckByBox(gourdle->right, gourdle->bottom + 1.0f, 0.5f, 0.5f, 1, 0));
  EXPECT_EQ(gourdle->attackState, GourdleBoss::kBarrage);
  // The body: nothing before it has a box, harm once it has, none after the
  // defeat; it swallows shots and throws.
  GourdleBody& body = *gourdle->body;
  Player& hero = bench.Hero();
  hero.invincibility = 0;
  bench.State().deathFlag = 0;
  bench.HeroAtSide(9.0f, 9.125f);
  EXPECT_FALSE(body.TouchPlayer(hero));
  float centre, l, r, t, b;
  EXPECT_FALSE(body.GetBody(centre, l, r, t, b));
  EXPECT_FALSE(body.StruckByBox(9.5f, 9.5f, 0.5f, 0.5f, 1, 0));
  body.Follow(10.0f, 10.0f);
  EXPECT_TRUE(body.GetBody(centre, l, r, t, b));
  EXPECT_TRUE(body.TouchPlayer(hero));
  EXPECT_EQ(bench.State().deathFlag, 1);
  EXPECT_TRUE(body.StruckByBox(9.5f, 9.5f, 0.5f, 0.5f, 1, 0));
  EXPECT_TRUE(body.Defeat(1));
  EXPECT_EQ(body.state, kActorActive);
  bench.State().deathFlag = 0;
  body.harmful = 0;
  EXPECT_FALSE(body.TouchPlayer(hero));
  EXPECT_EQ(bench.State().deathFlag, 0);
}

// The two small streams leave every 16 frames half a period apart, turning
// 17/4096 of a turn a frame; the large aimed one at every 600th.
TEST_F(GourdleFight, TheBarrageAtItsFrames) {
  BeginFight();
  const struct {
    unsigned int c;
    const char* small;  // the small stream leaving, if any
    float speed;
    bool large;
  } cases[] = {
      {0, "cyan", 1.0f / 16.0f, true},
      {8, "blue", -1.0f / 16.0f, false},
      {16, "cyan", 1.0f / 16.0f, false},
      {600, "blue", -1.0f / 16.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.c));
    if (c.c > 0) {
      UntilBarrageFrame(c.c - 1);
    } else {
      bench.Frames(29);  // the last move to the middle
    }
    bench.State().CurrentArea()->bullets.clear();
    bench.Frame();
    ASSERT_EQ(gourdle->phaseCounter, c.c);
    std::vector<StraightBullet*> fired;
    bench.State().CurrentArea()->bullets.ForEach(
        [&](Bullet& bullet) { fired.push_back(dynamic_cast<StraightBullet*>(&bullet)); });
    ASSERT_EQ(fired.size(), c.large ? 2u : 1u);
    StraightBullet& small = *fired[0];
    EXPECT_FLOAT_EQ(small.width, 0.25f);
    EXPECT_EQ(small.drawWidth, 32.0f);
    EXPECT_EQ(small.drawHeight, 16.0f);
    const int angle = 17 * static_cast<int>(c.c);
    EXPECT_NEAR(small.vx, c.speed * gSinTable->Cos(angle), 1e-6f);
    EXPECT_NEAR(small.vy, c.speed * gSinTable->Sin(angle), 1e-6f);
    if (!c.large) continue;
    StraightBullet& large = *fired[1];
    EXPECT_FLOAT_EQ(large.width, 0.5f);
    EXPECT_EQ(large.drawWidth, 64.0f);
    EXPECT_NEAR(large.vx * large.vx + large.vy * large.vy, 1.0f / 1024.0f, 1e-6f);
  }
}

// The first mini hops out of his head at the barrage's 300th frame; the
// next waits 300 to 420 frames, drawn from his generator.
TEST_F(GourdleFight, MinisHopOutOfHisHeadOnTheTimer) {
  BeginFight();
  UntilBarrageFrame(298);
  EXPECT_TRUE(All<GourdleMini>().empty());
  bench.Frame();
  const std::vector<GourdleMini*> minis = All<GourdleMini>();
  ASSERT_EQ(minis.size(), 1u);
  const GourdleMini& mini = *minis[0];
  EXPECT_EQ(mini.spawned, 1);
  EXPECT_EQ(mini.x, 10);
  EXPECT_EQ(mini.y, 12);
  EXPECT_GT(mini.bottom, 12.0f) << "it hopped up in its first update";
  EXPECT_GE(gourdle->spawnTimer, 300);
  EXPECT_LE(gourdle->spawnTimer, 420);
  const int wait = gourdle->spawnTimer;
  bench.Frames(wait - 1);
  EXPECT_EQ(All<GourdleMini>().size(), 1u);
  bench.Frame();
  EXPECT_EQ(All<GourdleMini>().size(), 2u);
}

// A hit holds him hurt 61 frames with his counter still, and a second hit
// meanwhile counts nothing; the hit comes off at its end. A thrown mini hits
// him through his defeat slot like the stomp.
TEST_F(GourdleFight, AHitHurtsHim61FramesAndComesOffAtTheEnd) {
  BeginFight();
  UntilBarrageFrame(10);
  const unsigned int counter = gourdle->phaseCounter;
  EXPECT_TRUE(gourdle->Defeat(1));
  EXPECT_EQ(gourdle->attackState, GourdleBoss::kHurt);
  EXPECT_TRUE(gourdle->Defeat(1));
  bench.Frames(60);
  EXPECT_EQ(gourdle->attackState, GourdleBoss::kHurt);
  EXPECT_EQ(gourdle->hitsLeft, 2);
  EXPECT_EQ(gourdle->phaseCounter, counter);
  bench.Frame();
  EXPECT_EQ(gourdle->attackState, GourdleBoss::kBarrage);
  EXPECT_EQ(gourdle->hitsLeft, 1);
  // A mini thrown up into him.
  UntilBarrageFrame(299);
  GourdleMini& mini = *All<GourdleMini>().at(0);
  mini.mode = kCarriableThrown;
  mini.left = gourdle->left;
  mini.right = mini.left + (mini.right - mini.left);
  mini.bottom = gourdle->bottom + 1.0f;
  mini.top = mini.bottom + 0.5f;
  mini.InteractWithActors();
  EXPECT_EQ(gourdle->attackState, GourdleBoss::kHurt);
  EXPECT_EQ(mini.state, kActorFinished);
}

// The last hit: every other actor in play is felled once in that frame (a
// thrown mini too, inside its own throw) and the bullets are gone; 61 hurt
// frames later the defeat starts, and 330 frames into it the ending
// takes the slot, Librane standing at y 2.
TEST_F(GourdleFight, TheLastHitFellsEveryOtherActorOnceAndTheEndingFollows) {
  BeginFight();
  UntilBarrageFrame(650);
  gourdle->hitsLeft = 1;
  std::vector<GourdleMini*> minis = All<GourdleMini>();
  ASSERT_EQ(minis.size(), 2u);
  ASSERT_FALSE(bench.State().CurrentArea()->bullets.empty());
  GourdleMini& thrown = *minis[0];
  thrown.mode = kCarriableThrown;
  thrown.right = gourdle->left + (thrown.right - thrown.left);
  thrown.left = gourdle->left;
  thrown.bottom = gourdle->bottom + 1.0f;
  thrown.top = thrown.bottom + 0.5f;
  const std::size_t effects = bench.State().CurrentArea()->effects.UpdateCount();
  thrown.InteractWithActors();
  EXPECT_EQ(gourdle->attackState, GourdleBoss::kHurt);
  for (GourdleMini* mini : minis) EXPECT_EQ(mini->state, kActorFinished);
  EXPECT_EQ(bench.State().CurrentArea()->effects.UpdateCount(), effects + 2) << "one defeat each";
  EXPECT_EQ(gourdle->body->state, kActorActive) << "the body takes no hits";
  EXPECT_TRUE(bench.State().CurrentArea()->bullets.empty());
  bench.Frames(61);
  EXPECT_EQ(gourdle->hitsLeft, 0);
  EXPECT_EQ(gourdle->phase, GourdleBoss::kFight);
  bench.Frame();
  ASSERT_EQ(gourdle->phase, GourdleBoss::kBeaten);
  EXPECT_EQ(gourdle->body->harmful, 0);
  // The defeat begins: the player frozen, the music stopped.
  bench.Frame();
  EXPECT_TRUE(bench.Hero().savedInput);
  const EventScene* none = nullptr;
  for (int frame = 1; frame < 330; ++frame) {
    bench.Frame();
    ASSERT_EQ(bench.State().CurrentArea()->sceneSlot.Get(), none) << "frame " << frame;
  }
  EXPECT_FALSE(bench.State().goalFlag);
  bench.Frame();
  EXPECT_NE(dynamic_cast<EndingScene*>(bench.State().CurrentArea()->sceneSlot.Get()), nullptr);
  EXPECT_EQ(gourdle->libraneBottom, GourdleBoss::kLibraneFloor);
  EXPECT_FLOAT_EQ(gourdle->libraneX, GourdleBoss::kMiddleX);
}

// After a miss: the barrage goes on where it was, a hurt is undone, a
// beaten boss gets a hit back, and the player is back in the arena without
// a second talk.
TEST_F(GourdleFight, AMissUndoesAHurtAndKeepsTheBarrageGoing) {
  BeginFight();
  UntilBarrageFrame(40);
  gourdle->Defeat(1);
  bench.Frames(5);
  ASSERT_TRUE(bench.Miss());
  EXPECT_EQ(gourdle->attackState, GourdleBoss::kBarrage);
  EXPECT_EQ(gourdle->hitsLeft, 2);
  EXPECT_EQ(gourdle->phase, GourdleBoss::kFight);
  EXPECT_EQ(gourdle->step, GourdleBoss::kFiring);
  EXPECT_FLOAT_EQ(gourdle->left, kMiddleLeft);
  EXPECT_EQ(bench.State().CurrentArea()->sceneSlot.Get(), nullptr);
  gourdle->hitsLeft = 0;
  gourdle->PlaceBox(gourdle->left, 1.0f);
  gourdle->Reset();
  EXPECT_EQ(gourdle->hitsLeft, 1);
  EXPECT_EQ(gourdle->bottom, GourdleBoss::kLowestAfterMiss);
  EXPECT_EQ(gourdle->phaseCounter, 0u);
}

}  // namespace
