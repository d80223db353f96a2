// The framework's defeat helpers where Tarpo's fight does not reach them:
// every other actor of the map finished, told apart from the boss by
// identity rather than class, and the fight's end with and without the
// bullets.
#include <gtest/gtest.h>

#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/TarpoBoss.h"
#include "engine/MusicManager.h"
#include "tests/bosses/BossBench.h"
#include "tests/support/stage/StageFixture.h"
#include "tools/datagen/OggTune.h"

namespace {

// An actor put into the current map as the loader puts one.
template <class T> T& AddActor(GameState& state) {
  AreaMap& map = *state.CurrentArea();
  Handle<T> actor(new T);
  map.actors.push_back(Handle<Actor>(actor));
  actor->areaMap = &map;
  actor->self.Assign(map.actors.back());
  return *actor;
}

TEST(BossFramework, ADefeatFinishesEveryOtherActorOfTheMapButTheBoss) {
  BossBench bench;
  bench.Start(20);
  TarpoBoss& tarpo = bench.Boss<TarpoBoss>();
  AreaActor& plain = AddActor<AreaActor>(bench.State());
  TarpoBoss& twin = AddActor<TarpoBoss>(bench.State());  // of her class, yet another actor
  DefeatEveryOtherActor(tarpo);
  EXPECT_EQ(tarpo.state, kActorActive);
  EXPECT_EQ(plain.state, kActorFinished);
  EXPECT_EQ(twin.state, kActorFinished);
  bench.Frame();  // the play loop takes them out
  EXPECT_EQ(bench.State().CurrentArea()->actors.size(), 1u);
  EXPECT_EQ(&bench.Boss<TarpoBoss>(), &tarpo);
}

TEST(BossFramework, TheFightsEndStopsTheMusicAndEmptiesTheBulletsOfBossesThatFireThem) {
  for (const bool clearBullets : {false, true}) {
    SCOPED_TRACE(clearBullets ? "bullets cleared" : "bullets kept");
    BossBench bench;
    bench.Start(20);
    bench.runner.folder.Write("Music\\tune.ogg", EncodeOggTune(kOggTuneRate / 4, 1));
    gMusicManager->Play("Music\\tune.ogg");
    ASSERT_TRUE(gMusicManager->IsPlaying());
    auto& bullets = bench.State().CurrentArea()->bullets;
    bullets.push_back(Handle<Bullet>(new InertBullet));
    int phase = kBossFight;
    unsigned int counter = 77;
    EndFight(phase, counter, clearBullets);
    EXPECT_EQ(phase, kBossDefeat);
    EXPECT_EQ(counter, 0u);
    EXPECT_EQ(bullets.size(), clearBullets ? 0u : 1u);
    EXPECT_FALSE(gMusicManager->IsPlaying());
  }
}

}  // namespace
