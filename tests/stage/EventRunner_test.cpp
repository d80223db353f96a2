// The event runner in a running stage: the player settles for 21 updates, the
// script runs from the 21st frame, and the controls come back in the frame in
// which the script dies; the controller that starters take from the stage.
#include "stage/EventRunner.h"

#include <gtest/gtest.h>

#include "stage/SceneStarter.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageRunner.h"

namespace {

const PadFrame kOk = Buttons({EventScript::kPassButton});

class EventRunnerTest : public ::testing::Test {
 protected:
  EventRunnerTest() {
    runner.WriteStage(99, FlatStage(300));
    pad.Reset(new ScriptedPad);
    runner.Start(99, Handle<Controller>(pad), Handle<Controller>(pad), Handle<Controller>());
    EXPECT_LT(runner.FramesUntil(StageScene::kPlay), 1000);
  }
  // A runner over the script text (none: a missing file), started as a boss
  // starts one, and the play frame that hands the stage to it.
  EventRunner& StartRunner(const char* script) {
    if (script != nullptr) runner.folder.Write("Data/Event/Test.dat", script);
    EXPECT_TRUE(StartSceneIfFree(
        [](const Handle<Controller>& input) { return new EventRunner(input, "Data\\Event\\Test.dat"); }));
    held = runner.State().CurrentArea()->sceneSlot;  // kept past its end
    Frame();
    EXPECT_EQ(runner.Scene().state, StageScene::kAreaScene);
    return static_cast<EventRunner&>(*held);
  }
  void Frame(PadFrame held = 0) {
    pad->Hold(held);
    runner.Frame();
  }

  StageRunner runner;
  Handle<ScriptedPad> pad;
  Handle<EventScene> held;
};

TEST_F(EventRunnerTest, ThePlayerSettlesForTwentyOneUpdatesBeforeTheScriptRuns) {
  Player& hero = runner.Hero();
  Frame();
  Frame(Buttons({kButtonJump, kButtonRight}));  // a hop, caught on its way down
  for (int i = 0; i < 100 && (hero.vy >= 0.0f || hero.bottom > 2.0f); ++i) Frame();
  ASSERT_LT(hero.vy, 0.0f);
  hero.invincibility = 500;  // counts the player's updates
  EventRunner& scene = StartRunner("\"hello\";Wait;End;");
  ASSERT_GT(hero.bottom, 1.0f);  // still in the air
  const int before = hero.invincibility;
  for (int frame = 1; frame <= 20; ++frame) {
    Frame(kOk);  // frozen: the buttons do nothing
    ASSERT_EQ(scene.step, EventRunner::kSettling) << frame;
    ASSERT_EQ(hero.vx, 0.0f) << frame;
  }
  EXPECT_EQ(scene.script->started, 0);
  EXPECT_EQ(hero.invincibility, before - 20);
  Frame();
  EXPECT_EQ(scene.step, EventRunner::kScript);
  EXPECT_EQ(scene.count, 0);
  EXPECT_EQ(scene.script->started, 1);
  EXPECT_EQ(scene.script->window->fadeCount, 1);  // its first run
  EXPECT_EQ(hero.invincibility, before - 21);
  EXPECT_EQ(hero.mode, kModeOnGround);  // landed while settling
  EXPECT_FLOAT_EQ(hero.bottom, 1.0f);
  Frame();
  EXPECT_EQ(hero.invincibility, before - 21);  // stands still behind the talk
  // Drawn: the stage, the player, then the script.
  const auto& draws = runner.engine->Device().Draws();
  ASSERT_GE(draws.size(), 3u);
  EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws.back()), "<text>");
}

TEST_F(EventRunnerTest, AMissingScriptGivesTheSameControllerBackInFrameTwentyOne) {
  const Player& hero = runner.Hero();
  EventRunner& scene = StartRunner(nullptr);
  for (int frame = 1; frame <= 20; ++frame) Frame();
  EXPECT_NE(hero.input.Get(), pad.Get());
  EXPECT_EQ(scene.finished, 0);
  Frame();
  EXPECT_EQ(scene.finished, 1);
  EXPECT_EQ(hero.input.Get(), pad.Get());
  EXPECT_FALSE(hero.savedInput);
  EXPECT_EQ(runner.Scene().state, StageScene::kPlay);
  EXPECT_FALSE(runner.State().CurrentArea()->sceneSlot);
}

TEST_F(EventRunnerTest, ControlsReturnInTheFrameTheScriptDies) {
  Player& hero = runner.Hero();
  // A starter that froze the player first still hands the script the real
  // controller; the frozen player's own would never pass the plain wait.
  hero.Freeze();
  EXPECT_NE(hero.input.Get(), pad.Get());
  EXPECT_EQ(StageController(hero).Get(), pad.Get());
  EventRunner& scene = StartRunner("StartRightPic;Wait;End;");
  for (int frame = 1; frame <= 30; ++frame) Frame();
  ASSERT_EQ(scene.script->rightPicture->slideRamp, EventPicture::kSlideFrames);
  Frame(kOk);
  int frames = 0;
  while (!scene.script->IsDead()) {
    ASSERT_EQ(scene.finished, 0);
    ASSERT_TRUE(hero.savedInput);
    Frame();
    ASSERT_LT(++frames, 20);
  }
  EXPECT_EQ(frames, EventPicture::kSlideFrames);
  EXPECT_EQ(scene.finished, 1);
  EXPECT_EQ(hero.input.Get(), pad.Get());
  EXPECT_EQ(runner.Scene().state, StageScene::kPlay);
}

}  // namespace
