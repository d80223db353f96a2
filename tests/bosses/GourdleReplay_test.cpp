// Gourdle's fight won by the bot through the pad and on through the whole
// ending (OK every other frame there, which confirms its course clear and
// gives the show its six presses); the recording played back on a fresh
// stage through a ReplayPad agrees frame for frame, drawn or not, at frame
// skips 0 and 2.
#include <gtest/gtest.h>

#include "bosses/EndingScene.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/GourdleBot.h"

namespace {

constexpr int kArena = 7031;
constexpr int kFrames = 6000;

ReplayOptions Options(bool draw, int frameSkip) {
  ReplayOptions options;
  options.draw = draw;
  options.frameSkip = frameSkip;
  return options;
}

InputScript FightIntoTheEnding(StageRunner& runner) {
  const InputScript fight = FightThroughPad(runner, GourdleTactics(), false);
  return [&runner, fight](int frame) -> PadFrame {
    StageScene& scene = runner.Scene();
    if (scene.state == StageScene::kAreaScene &&
        dynamic_cast<EndingScene*>(scene.gameState.CurrentArea()->sceneSlot.Get()) != nullptr)
      return frame % 2 == 0 ? Buttons({CourseClear::kConfirmButton}) : 0;
    return fight(frame);
  };
}

TEST(GourdleReplays, ABotThroughThePadWinsIntoTheEndingAndThePlaybacksAgreeFrameForFrame) {
  StageRunner runner;
  WriteBenchWorld(runner);
  const ReplayOptions live = Options(true, 0);
  const ReplayRun run = PlayLive(runner, kArena, FightIntoTheEnding(runner), kFrames, live);
  ASSERT_TRUE(run.finished) << "the bot did not win and end the ending in " << kFrames << " updates";
  EXPECT_EQ(runner.State().result, 1);
  EXPECT_EQ(runner.State().lives, live.lives);
  for (const ReplayOptions& options : {Options(false, 0), Options(true, 2)}) {
    const ReplayRun replay = PlayBack(runner, kArena, run.recording, options);
    EXPECT_EQ(FirstDifference(run, replay), -1) << "draw " << options.draw << ", frame skip " << options.frameSkip;
    EXPECT_TRUE(replay.finished);
  }
}

}  // namespace
