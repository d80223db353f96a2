// The stand-in stages of the special enemies, played from
// their key scripts (tests/replays): each clears its stage, and its
// recording replays frame for frame, drawn or not, at frame skips 0 and 2.
// Also: a change to any of these actors shows in the replay hash.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/ChainedKedama.h"
#include "actors/KedamaTrain.h"
#include "actors/KnifeEnemy.h"
#include "actors/MoonKedama.h"
#include "actors/ShyKedama.h"
#include "bosses/DuskelSceneTrigger.h"
#include "tests/stage/HashChanges.h"
#include "tests/stage/ReplayHarness.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/KeyScript.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// Zero-pads the stage id to four digits to build the file names, so 42 becomes "0042" and 2010
// stays "2010".
std::string Padded(int stageId) {
  std::string id = std::to_string(stageId);
  return std::string(4 - id.size(), '0') + id;
}

// Bundles the two playback settings the test varies: whether frames are drawn, and how many frames
// are skipped.
ReplayOptions Options(bool draw, int frameSkip) {
  ReplayOptions options;
  options.draw = draw;
  options.frameSkip = frameSkip;
  return options;
}

// The parameter is the stage id. Each instance gets its own StageRunner, so no stage state carries
// over between ids.
class SpecialStage : public ::testing::TestWithParam<int> {
 protected:
  StageRunner runner;
};

TEST_P(SpecialStage, ItsKeyScriptClearsItAndTheRecordingReplays) {
  const int id = GetParam();
  runner.WriteStage(id, SourceText("stage/stages/area" + Padded(id) + ".txt"));
  // The key script is decoded under the padded id. Its byte length divided by kPadFrameBytes gives
  // one live frame per recorded pad frame, and kUpdatesBeforePlay more frames are added on top.
  const ByteBuffer keys = ReadKeyScript(SourceText("tests/replays/area" + Padded(id) + ".keys"), Padded(id));
  const ReplayRun live =
      PlayLive(runner, id, KeyScriptInput(keys), static_cast<int>(keys.Size() / kPadFrameBytes) + kUpdatesBeforePlay,
               Options(true, 0));
  ASSERT_TRUE(live.finished) << "stage " << id;
  // Only 2000 and 2010 are expected to end with result 2. Every other id here ends with 1.
  EXPECT_EQ(runner.State().result, id == 2000 || id == 2010 ? 2 : 1);  // at the second exit's figure where there is one
  // Of these ids, only 3001 is expected to set bossClear.
  EXPECT_EQ(runner.State().bossClear, id == 3001 ? 1 : 0);
  // The live run was drawn at frame skip 0. The recording is replayed once undrawn at skip 0 and
  // once drawn at skip 2, so neither drawing nor skipping may change what the replay hashes.
  for (const ReplayOptions& playback : {Options(false, 0), Options(true, 2)}) {
    const ReplayRun replay = PlayBack(runner, id, live.recording, playback);
    // A result of -1 means no frame of the replay differs from the live run.
    EXPECT_EQ(FirstDifference(live, replay), -1) << "stage " << id << ", frame skip " << playback.frameSkip;
  }
}

// The four stage ids this suite plays.
INSTANTIATE_TEST_SUITE_P(StandIns, SpecialStage, ::testing::Values(2000, 2001, 2010, 3001));

TEST(SpecialActorHash, AChangeToAnyOfTheseActorsShowsInTheReplayHash) {
  StageRunner runner;
  // One flat stage holds one cell of each special actor type, so Find can pick a single instance
  // of each from the map.
  runner.WriteStage(42, FlatStage(100,
                                  "cell K 0 138\ncell c 0 35\ncell t 0 114\ncell m 0 2\ncell y 0 113\n"
                                  "cell D 0 255\n",
                                  "..K.c.t.m.y...D.........\n"));
  Handle<ScriptedPad> pad(new ScriptedPad);
  runner.Start(42, pad, pad, Handle<Controller>());
  // The actors exist in the map only once play has begun. If play doesn't start within 1000
  // frames, the test stops here.
  ASSERT_LT(runner.FramesUntil(StageScene::kPlay), 1000);
  AreaMap& map = *runner.State().CurrentArea();
  // These references point into the current area's actor list. The lambdas below capture them by
  // reference, so the map must not be rebuilt before ExpectEachChangeShows runs them.
  auto& knife = Find<KnifeEnemy>(map.actors);
  auto& chained = Find<ChainedKedama>(map.actors);
  auto& train = Find<KedamaTrain>(map.actors);
  auto& moon = Find<MoonKedama>(map.actors);
  auto& shy = Find<ShyKedama>(map.actors);
  auto& duskel = Find<DuskelSceneTrigger>(map.actors);
  // Each entry pairs a label with a change to a single field of one actor. Every field touched
  // here is expected to feed the replay hash.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"knife phase", [&] { knife.phase -= 1; }},
      {"knife stun", [&] { knife.stunCounter += 1; }},
      {"knife step", [&] { knife.step = KnifeEnemy::kLeap; }},
      {"knife fight", [&] { knife.fightState = KnifeEnemy::kWon; }},
      {"chain point", [&] { chained.chain->positions.points[2].x += 0.5f; }},
      {"chain speed", [&] { chained.chain->velocities.points[1].y += 0.5f; }},
      {"chained life", [&] { chained.lifeCounter -= 1; }},
      {"chained lunge", [&] { chained.lungeTargetY += 1.0f; }},
      {"train history", [&] { train.historyBottom[77] += 1.0f; }},
      {"train cursor", [&] { train.cursor = 5; }},
      {"train mood", [&] { train.mode = KedamaTrain::kAngry; }},
      {"moon angle", [&] { moon.angle += 10; }},
      {"moon built", [&] { moon.moonBuilt = 1; }},
      {"moon alive", [&] { moon.alive = 0; }},
      {"shy appearance", [&] { shy.appearance += 1; }},
      {"shy frame", [&] { shy.frame.Next(); }},
      {"duskel box", [&] { duskel.bottom += 1.0f; }},
  };
  ExpectEachChangeShows(runner, changes);
}

}  // namespace
