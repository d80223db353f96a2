// Ghisa on the bench's copy of her room: her two talks around the pan, her
// creeping while unwatched, her contacts, the strikes she takes and refuses
// and her size after each, the kedamas she sends, her generator's seed, and
// her reset after a miss.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/CyanKedama.h"
#include "bosses/GhisaBoss.h"
#include "engine/MusicManager.h"
#include "tests/bosses/BossBench.h"
#include "tests/stage/ScriptedPad.h"
#include "tools/datagen/OggTune.h"

namespace {

constexpr const char* kBossMusic = "Music\\qdvBoss.ogg";

class GhisaFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.runner.folder.Write(kBossMusic, EncodeOggTune(kOggTuneRate / 4, 1));
    bench.Start(4011);
    ghisa = &bench.Boss<GhisaBoss>();
  }

  // Both talks and the pan between them, up to her first fight update.
  void BeginFight() {
    bench.Frame();
    bench.PassTalk();
    bench.FramesUntil([this] { return bench.Scene().state == StageScene::kAreaScene; }, 300);
    bench.PassTalk();
    bench.FramesUntil([this] { return ghisa->phase == GhisaBoss::kFight; }, 10);
    ASSERT_EQ(ghisa->phase, GhisaBoss::kFight);
    bench.Hero().invincibility = 1 << 20;
  }

  std::vector<CyanKedama*> Kedamas() {
    std::vector<CyanKedama*> kedamas;
    bench.State().CurrentArea()->actors.ForEach([&](Actor& actor) {
      if (auto* kedama = dynamic_cast<CyanKedama*>(&actor)) kedamas.push_back(kedama);
    });
    return kedamas;
  }

  // The player facing her (watching) or away, standing right of her.
  void Stand(bool watching) {
    Player& hero = bench.Hero();
    hero.SetPosition(14.0f, 2.0f);
    hero.facing = watching ? 0 : 1;
  }

  BossBench bench;
  GhisaBoss* ghisa = nullptr;
};

TEST_F(GhisaFight, TwoTalksAroundAPanThenTheFightWithTheBossMusic) {
  bench.State().CurrentArea()->musicPath = "Music\\qdvSky.ogg";
  bench.Hero().facing = 0;
  bench.Frame();
  // The player starts 14 tiles right of her box's left edge: the first talk
  // begins in her first update.
  EXPECT_TRUE(bench.TalkRuns("Data/Event/GhisaEvent1.dat"));
  EXPECT_EQ(ghisa->phase, GhisaBoss::kPan);
  EXPECT_EQ(bench.State().CurrentArea()->musicPath, kBossMusic);
  EXPECT_NE(gMusicManager->CachedTrack(kBossMusic), nullptr) << "preloaded";
  EXPECT_EQ(bench.Hero().facing, 1) << "turned right until the talk";
  bench.PassTalk();
  bench.Frame();
  EXPECT_EQ(ghisa->phase, GhisaBoss::kPanHold);
  EXPECT_EQ(bench.Hero().facing, 0);
  EXPECT_TRUE(bench.Hero().savedInput) << "frozen through the pan";
  EXPECT_FLOAT_EQ(bench.State().camera->targetX, -7.0f);
  EXPECT_EQ(bench.State().camera->easeFrames, 80 - 1);
  bench.Frames(119);
  EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot);
  bench.Frame();
  EXPECT_TRUE(bench.TalkRuns("Data/Event/GhisaEvent2.dat")) << "the second talk after 120 frames";
  bench.PassTalk();
  EXPECT_FALSE(bench.Hero().savedInput);
  bench.Frame();
  EXPECT_EQ(ghisa->phase, GhisaBoss::kFight);
  EXPECT_EQ(ghisa->counter, 0u);
  EXPECT_FLOAT_EQ(bench.State().camera->targetX, 0.0f);
  EXPECT_EQ(gMusicManager->StreamTrack(), gMusicManager->CachedTrack(kBossMusic));
}

TEST_F(GhisaFight, SheCreepsOnlyWhileThePlayerLooksAwayAndBlushesWhileWatched) {
  BeginFight();
  Stand(true);
  bench.Frames(20);
  const float left = ghisa->left;
  EXPECT_EQ(ghisa->blush, 0);
  EXPECT_EQ(ghisa->watched, 1);
  bench.Frames(10);
  EXPECT_FLOAT_EQ(ghisa->left, left) << "still while watched";
  Stand(false);
  for (int blush = 1; blush <= 14; ++blush) {
    bench.Frame();
    EXPECT_EQ(ghisa->blush, blush);
  }
  bench.Frames(40);
  EXPECT_EQ(ghisa->blush, 14);
  EXPECT_GT(ghisa->left, left);
  EXPECT_NEAR(std::hypot(ghisa->speedX, ghisa->speedY), 1.0f / 32.0f, 1e-6f) << "her top speed";
  const float speed = ghisa->speedX;
  const float moved = ghisa->left;
  Stand(true);
  bench.Frame();
  EXPECT_FLOAT_EQ(ghisa->left, moved);
  EXPECT_FLOAT_EQ(ghisa->speedX, speed * 127.0f / 128.0f);
  EXPECT_EQ(ghisa->blush, 13);
  // Right over the player she finds no way to pull, and stays a number.
  Stand(false);
  ghisa->left = bench.Hero().CentreX() - 1.5f;
  ghisa->right = ghisa->left + 3.0f;
  ghisa->bottom = bench.Hero().CentreY() - 1.5f;
  ghisa->top = ghisa->bottom + 3.0f;
  ghisa->speedX = ghisa->speedY = 0.0f;
  bench.Frame();
  EXPECT_FALSE(std::isnan(ghisa->left) || std::isnan(ghisa->speedX) || std::isnan(ghisa->speedY));
}

TEST_F(GhisaFight, HerTouchKillsOnlyFullyBlushedOrReacting) {
  BeginFight();
  const struct {
    int hitState;
    int blush;
    bool fromAbove;
    bool kills;
  } cases[] = {
      {GhisaBoss::kChasing, 14, false, true}, {GhisaBoss::kChasing, 13, false, false},
      {GhisaBoss::kChasing, 0, false, false}, {GhisaBoss::kReacting, 0, false, true},
      {GhisaBoss::kChasing, 14, true, false}, {GhisaBoss::kReacting, 5, true, false},
  };
  Player& hero = bench.Hero();
  for (const auto& c : cases) {
    SCOPED_TRACE("hit state " + std::to_string(c.hitState) + ", blush " + std::to_string(c.blush) +
                 (c.fromAbove ? ", from above" : ", from the side"));
    ghisa->hitState = c.hitState;
    ghisa->blush = c.blush;
    ghisa->speedX = ghisa->speedY = 0.0f;
    hero.invincibility = 0;
    bench.State().deathFlag = 0;
    if (c.fromAbove)
      bench.HeroStomping(ghisa->left, ghisa->top, false);
    else
      bench.HeroAtSide(ghisa->left, ghisa->bottom);
    EXPECT_FALSE(ghisa->TouchPlayer(hero));
    EXPECT_EQ(bench.State().deathFlag, c.kills ? 1 : 0);
  }
  // Before the fight her touch is harmless.
  ghisa->phase = GhisaBoss::kPanHold;
  ghisa->blush = 14;
  bench.State().deathFlag = 0;
  bench.HeroAtSide(ghisa->left, ghisa->bottom);
  ghisa->TouchPlayer(hero);
  EXPECT_EQ(bench.State().deathFlag, 0);
}

// Each accepted strike grows her over a 120-frame reaction; the eighth
// shrinks her to nothing, stops the music and ends the stage.
TEST_F(GhisaFight, StrikesGrowHerUntilTheEighthShrinksHerToNothing) {
  BeginFight();
  const float sides[9] = {3.0f, 3.75f, 4.5f, 5.25f, 6.0f, 7.5f, 9.0f, 12.0f, 0.0f};
  EXPECT_FLOAT_EQ(ghisa->right - ghisa->left, sides[0]);
  for (int hit = 1; hit <= 8; ++hit) {
    SCOPED_TRACE("hit " + std::to_string(hit));
    ghisa->blush = 0;
    EXPECT_FALSE(ghisa->Defeat(1)) << "wholly shy";
    ghisa->blush = 3;
    const float centreX = ghisa->CentreX();
    ASSERT_TRUE(ghisa->Defeat(1));
    EXPECT_FALSE(ghisa->Defeat(1)) << "reacting";
    EXPECT_EQ(ghisa->hitsLeft, 8 - hit);
    EXPECT_EQ(gMusicManager->IsPlaying(), hit < 8);
    bench.Frames(60);
    EXPECT_NEAR(ghisa->right - ghisa->left, (sides[hit - 1] + sides[hit]) * 0.5f, 1e-4f) << "halfway";
    bench.Frames(60);
    EXPECT_NEAR(ghisa->right - ghisa->left, sides[hit], 1e-4f);
    EXPECT_NEAR(ghisa->top - ghisa->bottom, sides[hit], 1e-4f);
    EXPECT_NEAR(ghisa->CentreX(), centreX, 1e-4f) << "about her centre";
    if (hit < 8) {
      bench.Frame();
      EXPECT_EQ(ghisa->hitState, GhisaBoss::kChasing);
    }
  }
  EXPECT_EQ(ghisa->phase, GhisaBoss::kBeaten);
  bench.Frame();
  EXPECT_TRUE(bench.HandedOver());
}

// Every 121 fight frames a cyan kedama comes out at a room edge, from her
// own generator seeded where the player stands: two runs alike.
TEST_F(GhisaFight, AKedamaComesOutAtAnEdgeEvery121FramesAlikeInTwoRuns) {
  const auto spawns = [this] {
    BeginFight();
    Stand(true);
    std::vector<std::pair<int, int>> cells;
    for (int frame = 1; frame <= 121 * 6; ++frame) {
      const std::size_t before = Kedamas().size();
      bench.Frame();
      const std::vector<CyanKedama*> kedamas = Kedamas();
      if (kedamas.size() > before) {
        EXPECT_EQ((frame + 1) % 121, 0) << "fight frame " << frame + 1;
        const CyanKedama& kedama = *kedamas.back();
        EXPECT_EQ(kedama.variant, 2);
        EXPECT_EQ(kedama.startAngle, 0);
        EXPECT_EQ(kedama.spawned, 1);
        EXPECT_TRUE(kedama.x == 1 || kedama.x == 19);
        EXPECT_TRUE(kedama.y >= 0 && kedama.y <= 20);
        cells.emplace_back(kedama.x, kedama.y);
      }
    }
    return cells;
  };
  const std::vector<std::pair<int, int>> first = spawns();
  EXPECT_EQ(first.size(), 6u);
  ASSERT_TRUE(ghisa->random);
  EXPECT_EQ(GhisaBoss::SeedFrom(bench.Hero().top, bench.Hero().left), GhisaBoss::SeedFrom(3.75f, 14.0f));
  bench.Start(4011);
  ghisa = &bench.Boss<GhisaBoss>();
  EXPECT_EQ(spawns(), first);
}

// One that comes out above a 15-row room stays in play and swings down into
// it.
TEST_F(GhisaFight, AKedamaAboveTheRoomSwingsIntoIt) {
  BeginFight();
  std::uint32_t seed = 0;
  while (MersenneTwister(seed).NextInt(20, 0) != 17) ++seed;
  ghisa->random = Handle<MersenneTwister>(new MersenneTwister(seed));
  ghisa->spawnCounter = 120;
  bench.Frame();
  ASSERT_EQ(Kedamas().size(), 1u);
  CyanKedama& kedama = *Kedamas()[0];
  EXPECT_EQ(kedama.y, 17);
  EXPECT_GT(kedama.bottom, 15.0f);
  bench.FramesUntil([&kedama] { return kedama.bottom < 15.0f; }, 200);
  EXPECT_EQ(kedama.state, kActorActive);
  EXPECT_LT(kedama.bottom, 15.0f);
}

TEST(GhisaSeed, TheWholePartThroughSixtyFourBitsLowThirtyTwo) {
  EXPECT_EQ(GhisaBoss::SeedFrom(3.75f, 16.0f), 30720u);
  EXPECT_EQ(GhisaBoss::SeedFrom(4096.0f, 4096.0f), 0u) << "2 to the 33rd";
  EXPECT_EQ(GhisaBoss::SeedFrom(-1.0f, 2.5f), 0xFFFFFB00u) << "-1280";
}

TEST_F(GhisaFight, AMissPutsHerBackAtHerCellAndAfterTheLastHitGivesOneBack) {
  BeginFight();
  ghisa->hitsLeft = 0;
  ghisa->hitState = GhisaBoss::kReacting;
  ghisa->counter = 100;
  ASSERT_TRUE(bench.Miss());
  EXPECT_EQ(ghisa->hitsLeft, 1);
  EXPECT_EQ(ghisa->phase, GhisaBoss::kFight);
  EXPECT_FALSE(bench.State().CurrentArea()->sceneSlot) << "no talk again";
  // Back on her cell (centred on x 2) with the size of seven hits, and a
  // frame into her reaction again.
  EXPECT_NEAR(ghisa->CentreX(), 2.0f, 1e-4f);
  EXPECT_NEAR(ghisa->right - ghisa->left, 0.75f * (12.0f + 4.0f / 120.0f), 1e-4f);
}

TEST_F(GhisaFight, EveryShotThatMeetsHerIsAbsorbed) {
  EXPECT_TRUE(ghisa->StruckByBox(ghisa->left + 1.0f, ghisa->bottom + 1.0f, 0.5f, 0.5f, 1, 0));
  EXPECT_TRUE(ghisa->StruckByBox(ghisa->left + 1.0f, ghisa->bottom + 1.0f, 0.5f, 0.5f, 0, 1));
  EXPECT_FALSE(ghisa->StruckByBox(ghisa->right + 1.0f, ghisa->bottom, 0.5f, 0.5f, 1, 1));
  EXPECT_EQ(ghisa->hitsLeft, 8);
}

}  // namespace
