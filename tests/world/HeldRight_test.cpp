// The stand-in stages that the end-to-end tests play by holding right alone
// (the opening stage, 0010 and 0011 with its lifts): right held from any
// frame of play, however long Kelvra stood first while the lifts moved,
// takes her to the first exit's goal figure. A person, or a test, pressing
// it a little earlier or later meets the same end.
#include <gtest/gtest.h>

#include "engine/PadFrame.h"
#include "tests/stage/ReplayHarness.h"
#include "tests/support/stage/StageFixture.h"
#include "tests/world/StandInWorld.h"

namespace {

constexpr int kRightButton = 3;
constexpr int kRunFrames = 1800;  // the longest run to its goal takes under 1,000

TEST(HeldRight, ReachesTheFirstGoalFromWhateverFrameItIsPressed) {
  const StandInWorld world;
  StageRunner runner;
  world.WriteInto(runner.folder);
  for (const int stage : {99, 10, 11}) {
    for (const int standing : {0, 1, 37, 333, 1000}) {
      SCOPED_TRACE("stage " + std::to_string(stage) + ", right after " + std::to_string(standing) + " frames");
      int goal = 0;
      ReplayOptions watch;
      watch.draw = false;
      watch.beforeFrame = [&goal](StageScene& scene, int) {
        if (goal == 0 && scene.state == StageScene::kCourseClear) goal = scene.gameState.otherGoalFlag != 0 ? 2 : 1;
      };
      const InputScript right = [standing](int frame) {
        return static_cast<PadFrame>(frame >= kUpdatesBeforePlay + standing ? 1 << kRightButton : 0);
      };
      PlayLive(runner, stage, right, kUpdatesBeforePlay + standing + kRunFrames, watch);
      EXPECT_EQ(goal, 1);
    }
  }
}

}  // namespace
