// The ending on the bench's copy of Gourdle's arena, started as the beaten
// boss starts it (the player frozen): the walk-in, Librane's talk and the
// course clear, the end of a replay's playback there, the fade into the
// picture show, the curtain and the pictures, the black window after the
// eighth background, and the six OK presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "bosses/EndingScene.h"
#include "bosses/GourdleBoss.h"
#include "engine/MusicManager.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "stage/SceneStarter.h"
#include "tests/bosses/BossBench.h"
#include "tools/datagen/OggTune.h"

namespace {

constexpr int kArena = 7031;
const PadFrame kOk = Buttons({CourseClear::kConfirmButton});

class Ending : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tune : {"Music\\qdv_pe2.ogg", "Music\\qdvEnding.ogg"})
      bench.runner.folder.Write(tune, EncodeOggTune(kOggTuneRate / 4, 1));
    bench.Start(kArena);
  }

  // The ending started in a frame of play, the player standing at x left;
  // its first update comes with the next frame.
  EndingScene& Begin(float left) {
    bench.Hero().SetPosition(left, 2.0f);
    bench.Hero().Freeze();
    EXPECT_TRUE(StartSceneIfFree([](const Handle<Controller>& input) { return new EndingScene(input); }));
    auto& ending = *dynamic_cast<EndingScene*>(bench.State().CurrentArea()->sceneSlot.Get());
    bench.Frame();
    EXPECT_EQ(bench.Scene().state, StageScene::kAreaScene);
    return ending;
  }

  // Frames until the show (OK pressed every other frame throughout, which
  // confirms the course clear); the frames run.
  int UntilShow(EndingScene& ending) {
    int frame = 0;
    while (ending.stage != EndingScene::kShow && frame < 5000) bench.Frame(frame++ % 2 == 0 ? kOk : 0);
    return frame;
  }

  // The draw calls of one drawn frame whose texture's path starts with stem.
  int DrawsNaming(const std::string& stem) {
    bench.Frame(0, true);
    int count = 0;
    for (const DrawCall& call : bench.runner.engine->Device().Draws())
      count += HeadlessRenderDevice::TextureOf(call).rfind(stem, 0) == 0 ? 1 : 0;
    return count;
  }

  BossBench bench;
};

TEST_F(Ending, ThePlayerWalksToEightAndAHalfThenLibraneTalksAndTheCourseClearComesAt1199) {
  EndingScene& ending = Begin(3.0f);
  Player& hero = bench.Hero();
  bench.Frames(43, kOk);
  EXPECT_EQ(ending.arrived, 0);
  EXPECT_FLOAT_EQ(hero.left, 3.0f + 43.0f / 8.0f);
  EXPECT_EQ(hero.state, kStateWalking);
  EXPECT_EQ(hero.facing, 1);
  bench.Frame(kOk);
  EXPECT_EQ(ending.arrived, 1);
  EXPECT_EQ(hero.left, EndingScene::kStandX);
  EXPECT_EQ(hero.state, kStateStanding);
  EXPECT_EQ(ending.stageCounter, 0);
  ASSERT_TRUE(ending.script);
  EXPECT_FALSE(ending.script->input) << "its talks get no controller";
  bench.Frames(EndingScene::kCourseClearAt, kOk);
  EXPECT_FALSE(ending.courseClear);
  bench.Frame(kOk);
  ASSERT_TRUE(ending.courseClear);
  EXPECT_EQ(ending.courseClear->noWalk, 1);
  EXPECT_EQ(ending.okLeft, EndingScene::kPresses) << "OK before the show counts nothing";
}

TEST_F(Ending, APlayerAlreadyThereTalksOnTheFirstUpdateAndOneFromTheRightWalksLeft) {
  EndingScene& there = Begin(EndingScene::kStandX);
  bench.Frame();
  EXPECT_EQ(there.arrived, 1);
  EXPECT_TRUE(there.script);
  EXPECT_FLOAT_EQ(bench.Hero().bottom, 2.0f) << "not moved";
  bench.State().CurrentArea()->sceneSlot.Release();
  bench.Frame();
  EndingScene& fromRight = Begin(12.0f);
  bench.Frame();
  EXPECT_FLOAT_EQ(bench.Hero().left, 12.0f - 1.0f / 8.0f);
  EXPECT_EQ(bench.Hero().facing, 0);
  bench.FramesUntil([&] { return fromRight.arrived != 0; }, 100);
  EXPECT_EQ(bench.Hero().left, EndingScene::kStandX);
  EXPECT_EQ(bench.Hero().facing, 1);
}

TEST_F(Ending, GivenNoInputItTakesTheStages) {
  bench.Hero().SetPosition(EndingScene::kStandX, 2.0f);
  bench.Hero().Freeze();
  ASSERT_TRUE(StartSceneIfFree([](const Handle<Controller>&) { return new EndingScene(Handle<Controller>()); }));
  auto& ending = *dynamic_cast<EndingScene*>(bench.State().CurrentArea()->sceneSlot.Get());
  bench.Frames(2);  // into the scene state, then its first update
  ASSERT_TRUE(ending.input);
  EXPECT_EQ(ending.input.Get(), StageController(bench.Hero()).Get());
}

TEST_F(Ending, InAReplaysPlaybackItEndsAfterTheCourseClearWithResult0) {
  bench.State().replayPlayback = 1;
  EndingScene& ending = Begin(EndingScene::kStandX);
  const Handle<EventScene> held(bench.State().CurrentArea()->sceneSlot);
  int frame = 0;
  while (bench.Scene().finished == 0 && frame < 4000) bench.Frame(frame++ % 2 == 0 ? kOk : 0);
  EXPECT_EQ(bench.Scene().finished, 1);
  EXPECT_EQ(bench.State().result, 0);
  EXPECT_EQ(bench.State().leave, 1);
  EXPECT_EQ(ending.finished, 1);
  EXPECT_EQ(ending.stage, EndingScene::kWalkIn) << "no picture show";
  EXPECT_TRUE(ending.courseClear) << "it ended at the course clear's end";
}

TEST_F(Ending, TheShowRunsUntilTheSixthOkAndEnds120FramesLaterCleared) {
  EndingScene& ending = Begin(EndingScene::kStandX);
  const Handle<EventScene> held(bench.State().CurrentArea()->sceneSlot);
  UntilShow(ending);
  ASSERT_EQ(ending.stage, EndingScene::kShow);
  EXPECT_EQ(ending.okLeft, EndingScene::kPresses) << "OK in the walk-in, the talk and the fade counts nothing";
  EXPECT_TRUE(gMusicManager->IsPlaying());
  for (int k = 0; k < EndingScene::kBackgrounds; ++k) EXPECT_TRUE(ending.backgrounds[k]);
  // The curtain and the ring of backgrounds: the first one's frames count
  // from the show's frame 121.
  bench.Frames(EndingScene::kCurtainFrom - 1);
  EXPECT_EQ(ending.pictureFrames, 0);
  bench.Frame();
  EXPECT_EQ(ending.pictureFrames, 1);
  bench.Frames(EndingScene::kBackgroundFrames - 1);
  EXPECT_EQ(ending.backgroundsShown, 1);
  EXPECT_EQ(ending.ringPosition, 1);
  EXPECT_FALSE(ending.backgrounds[0]);
  // Five presses prepare the fade; the sixth lets it run.
  for (int press = 0; press < 5; ++press) {
    bench.Frame(kOk);
    bench.Frame();
  }
  EXPECT_EQ(ending.okLeft, 0);
  bench.Frames(300);
  EXPECT_EQ(bench.Scene().finished, 0) << "five presses, no fade";
  bench.Frame(kOk);
  EXPECT_EQ(ending.okLeft, -1);
  // The fade's 120 frames, and the update that finds it over.
  bench.Frames(EndingScene::kClosingFrames);
  EXPECT_EQ(bench.Scene().finished, 0);
  bench.Frame();
  EXPECT_EQ(ending.finished, 1);
  EXPECT_EQ(bench.Scene().finished, 1);
  EXPECT_EQ(bench.State().result, 1);
  EXPECT_FALSE(gMusicManager->IsPlaying());
}

// The tile fade into the show breaks up the screen captured as the course
// clear ended, not black tiles.
TEST_F(Ending, TheTileFadeIntoTheShowBreaksUpTheCapturedScreen) {
  EndingScene& ending = Begin(EndingScene::kStandX);
  const Handle<EventScene> held(bench.State().CurrentArea()->sceneSlot);
  int frame = 0;
  while (ending.stage != EndingScene::kFadeToShow && frame < 5000) bench.Frame(frame++ % 2 == 0 ? kOk : 0);
  ASSERT_EQ(ending.stage, EndingScene::kFadeToShow);
  bench.Frames(SceneTransition::kFrames / 2 - 1);
  EXPECT_GT(DrawsNaming("<screen capture>"), 0);
}

// After the eighth background no background, runner or Librane is drawn:
// the window stays black.
TEST_F(Ending, AfterTheEighthBackgroundTheRunnerAndLibraneAreGone) {
  EndingScene& ending = Begin(EndingScene::kStandX);
  const Handle<EventScene> held(bench.State().CurrentArea()->sceneSlot);
  UntilShow(ending);
  ASSERT_EQ(ending.stage, EndingScene::kShow);
  EXPECT_GT(DrawsNaming("Img\\Kelvra\\b_dash"), 0);
  EXPECT_GT(DrawsNaming("Img\\boss\\Libran\\Librop"), 0);
  bench.FramesUntil([&] { return ending.backgroundsShown == EndingScene::kBackgrounds; }, 5000);
  ASSERT_EQ(ending.backgroundsShown, EndingScene::kBackgrounds);
  EXPECT_FALSE(ending.backgrounds[ending.ringPosition]);
  EXPECT_EQ(DrawsNaming("Img\\Kelvra\\b_dash"), 0);
  EXPECT_EQ(DrawsNaming("Img\\boss\\Libran\\Librop"), 0);
}

// Gourdle's numbered pictures (made with his arena) and the show's, from the
// game data.
TEST_F(Ending, GourdlesAndTheShowsNumberedPicturesAreInTheGameData) {
  UntilShow(Begin(EndingScene::kStandX));
  std::vector<std::string> paths = {"Img\\boss\\libran\\Librane.png", "Img/Ending/Pelbo[1].png",
                                    "Img/Ending/staff.png"};
  const auto numbered = [&](const std::string& stem, int first, int last, const std::string& tail) {
    for (int n = first; n <= last; ++n) paths.push_back(stem + (n < 10 ? "0" : "") + std::to_string(n) + tail);
  };
  numbered("Img\\boss\\gourdle\\gourdle_big", 1, 4, ".png");
  numbered("Img\\boss\\gourdle\\gourdle_varnel", 1, 4, ".png");
  numbered("Img\\boss\\gourdle\\gourdle_ouch", 1, 16, ".png");
  numbered("Img\\boss\\Libran\\Librop", 1, 3, ".png");
  numbered("Img/Ending/Pelbo", 2, 37, "[1].png");
  numbered("Img/Ending/Pelboanother", 1, 9, "[1].png");
  const std::deque<std::string>& made = bench.runner.engine->Device().TexturesMade();
  for (const std::string& path : paths) EXPECT_NE(std::find(made.begin(), made.end(), path), made.end()) << path;
}

TEST(EndingShow, TheCurtainRisesStaysAndFallsOverEachBackground) {
  const struct {
    int d;
    float edge;
  } cases[] = {{0, 95.0f},
               {1, 95.0f + 320.0f / 60.0f},
               {59, 95.0f + 59.0f * 320.0f / 60.0f},
               {60, 415.0f},
               {419, 415.0f},
               {420, 415.0f},
               {479, 95.0f + 320.0f / 60.0f},
               {480, 95.0f}};
  for (const auto& c : cases) EXPECT_NEAR(EndingScene::CurtainEdge(c.d), c.edge, 1e-3f) << "frame " << c.d;
}

TEST(EndingShow, PicturePairKShowsFrom160KTo630Plus160K) {
  for (const int k : {0, 1, 22}) {
    SCOPED_TRACE("pair " + std::to_string(k));
    EXPECT_FALSE(EndingScene::PicturePairShown(k, 160 * k));
    EXPECT_TRUE(EndingScene::PicturePairShown(k, 160 * k + 1));
    EXPECT_TRUE(EndingScene::PicturePairShown(k, 630 + 160 * k - 1));
    EXPECT_FALSE(EndingScene::PicturePairShown(k, 630 + 160 * k));
  }
}

}  // namespace
