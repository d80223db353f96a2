// The key scripts kept for the stand-in stages of the shooting and
// carriable kedamas: each, played as live input, clears its stage, and the
// recording replays frame for frame at frame skips 0 and 2.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/WhiteKedama.h"
#include "tests/stage/ReplayHarness.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// A key script: one line per step, "<frames> [button ...]" holding exactly
// those buttons (up down left right ok cancel b6 b7) for that many frames;
// '#' starts a comment. The buttons held in each frame.
std::vector<PadFrame> ReadKeys(const std::string& text) {
  static const char* const kNames[8] = {"up", "down", "left", "right", "ok", "cancel", "b6", "b7"};
  std::vector<PadFrame> frames;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line.substr(0, line.find('#')));
    int count = 0;
    if (!(words >> count)) continue;
    PadFrame held = 0;
    std::string name;
    while (words >> name) {
      int button = 0;
      while (button < 8 && name != kNames[button]) ++button;
      if (button == 8) throw std::runtime_error("unknown button " + name);
      held |= static_cast<PadFrame>(1u << button);
    }
    frames.insert(frames.end(), static_cast<std::size_t>(count), held);
  }
  return frames;
}

TEST(KeyScripts, TheReaderHoldsEachStepsButtonsForItsFrames) {
  const std::vector<PadFrame> frames = ReadKeys("# a comment\n2 right ok  # run and jump\n\n1\n1 cancel up\n");
  const std::vector<PadFrame> expected = {0x18, 0x18, 0, 0x21};
  EXPECT_EQ(frames, expected);
  EXPECT_THROW(ReadKeys("3 jump\n"), std::runtime_error);
}

class KeyScriptStage : public ::testing::TestWithParam<int> {};

TEST_P(KeyScriptStage, ClearsItsStageAndReplaysAtFrameSkipsZeroAndTwo) {
  const int stage = GetParam();
  const std::string name = "area" + std::to_string(stage);
  StageRunner runner;
  runner.WriteStage(stage, SourceText("stage/stages/" + name + ".txt"));
  const std::vector<PadFrame> keys = ReadKeys(SourceText("tests/replays/" + name + ".keys"));
  const InputScript script = [&keys](int frame) {
    return frame < static_cast<int>(keys.size()) ? keys[static_cast<std::size_t>(frame)] : PadFrame{0};
  };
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
  const ReplayRun live = PlayLive(runner, stage, script, static_cast<int>(keys.size()) + 600, watch);
  ASSERT_TRUE(live.finished) << name;
  EXPECT_EQ(runner.State().result, 1);  // the first exit's goal
  if (stage == 1021) EXPECT_TRUE(shotAt);
  if (stage == 3021) EXPECT_TRUE(carried && thrown);
  for (const int frameSkip : {0, 2}) {
    ReplayOptions playback;
    playback.frameSkip = frameSkip;
    const ReplayRun replay = PlayBack(runner, stage, live.recording, playback);
    EXPECT_TRUE(replay.finished);
    EXPECT_EQ(FirstDifference(live, replay), -1) << name << ", frame skip " << frameSkip;
  }
}

INSTANTIATE_TEST_SUITE_P(ShooterAndCarriableStages, KeyScriptStage, ::testing::Values(1021, 3021));

}  // namespace
