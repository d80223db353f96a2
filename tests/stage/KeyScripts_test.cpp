// The key scripts kept for the stand-in stages of the shooting and
// carriable kedamas: each, played as live input, clears its stage, and the
// recording replays frame for frame at frame skips 0 and 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/WhiteKedama.h"
#include "tests/stage/ReplayHarness.h"
#include "tests/support/stage/KeyScript.h"
#include "tests/support/stage/StageFixture.h"

namespace {

class KeyScriptStage : public ::testing::TestWithParam<int> {};

TEST_P(KeyScriptStage, ClearsItsStageAndReplaysAtFrameSkipsZeroAndTwo) {
  const int stage = GetParam();
  const std::string name = "area" + std::to_string(stage);
  StageRunner runner;
  runner.WriteStage(stage, SourceText("stage/stages/" + name + ".txt"));
  const ByteBuffer keys = ReadKeyScript(SourceText("tests/replays/" + name + ".keys"), name + ".keys");
  const InputScript script = KeyScriptInput(keys);
  // What the person met on the way.
  bool carried = false, thrown = false, shotAt = false;
  ReplayOptions watch;
  watch.beforeFrame = [&](StageScene& scene, int) {
    AreaMap& map = *scene.gameState.CurrentArea();
    carried |= static_cast<bool>(scene.gameState.player.carried);
    shotAt |= !map.bullets.empty();
    map.actors.ForEach([&thrown](Actor& actor) {
      const auto* white = dynamic_cast<const WhiteKedama*>(&actor);
      thrown |= white != nullptr && white->mode == kCarriableThrown;
    });
  };
  const ReplayRun live =
      PlayLive(runner, stage, script, static_cast<int>(keys.Size() / kPadFrameBytes) + kUpdatesBeforePlay + 600, watch);
  ASSERT_TRUE(live.finished) << name;
  EXPECT_EQ(runner.State().result, stage == 1010 ? 2 : 1);  // 1010 ends at the second exit's figure
  EXPECT_TRUE(stage != 1010 || shotAt);
  EXPECT_TRUE(stage != 3011 || (carried && thrown));
  for (const int frameSkip : {0, 2}) {
    ReplayOptions playback;
    playback.frameSkip = frameSkip;
    const ReplayRun replay = PlayBack(runner, stage, live.recording, playback);
    EXPECT_TRUE(replay.finished);
    EXPECT_EQ(FirstDifference(live, replay), -1) << name << ", frame skip " << frameSkip;
  }
}

INSTANTIATE_TEST_SUITE_P(ShooterAndCarriableStages, KeyScriptStage, ::testing::Values(1010, 3011));

}  // namespace
