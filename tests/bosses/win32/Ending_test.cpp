// The ending on the real Direct3D 9 device, where the headless engine cannot
// tell what it shows: the kept fight of the final arena played live (no
// replay flag) through a ReplayPad, a frame drawn after every update, on
// into the ending's walk-in, the tile fade and the picture show, and then
// six OK presses end the stage cleared; played back it ends after the
// course clear. The game's archives are read from the dist folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bosses/EndingScene.h"
#include "engine/App.h"
#include "engine/PathRules.h"
#include "engine/ReplayPad.h"
#include "engine/TaskManager.h"
#include "frontend/ReplayFile.h"
#include "stage/CourseClear.h"
#include "stage/StageScene.h"

namespace {

constexpr int kPictureShowFrame = 400;  // of the show: pictures down both sides, the curtain up
constexpr int kStaffRollFrame = 1600;   // the staff roll well under way
constexpr int kMidFadeFrame = 20;       // of the tile fade into the show: half its tiles still stand
// From the end of the course clear to the first OK press: the tile fade into
// the show and the show past both grabs.
constexpr int kIdleFrames = 2000;
constexpr int kPresses = 6;
constexpr int kUpdateLimit = 10000;

// The stage updated and then the pad, as the game plays a stage; a frame
// drawn after every update when drawn is set.
class StageDriver : public Task {
 public:
  StageDriver(const Handle<StageScene>& stage, const Handle<ReplayPad>& pad, bool drawn)
      : Task(1, 1), stage(stage), pad(pad), drawn(drawn) {}
  void Update() override {
    stage->Update();
    pad->Update();
  }
  void Draw() override {
    if (drawn) stage->Draw();
  }

  Handle<StageScene> stage;
  Handle<ReplayPad> pad;
  bool drawn;
};

// A stage of the replay's cell as the title starts one, driven by a
// ReplayPad with these frames.
Handle<StageDriver> StartStage(const ReplayFile& replay, const ByteBuffer& frames, bool playback, bool drawn) {
  Handle<StageScene> stage(
      new StageScene(static_cast<int>(replay.area), static_cast<int>(replay.column), static_cast<int>(replay.row)));
  Handle<ReplayPad> pad(new ReplayPad);
  pad->SetFrames(frames);
  stage->SetController(Handle<Controller>(pad));
  stage->SetStartValues(300, 5, 0);
  if (playback) stage->SetReplayPlayback();
  return gTaskManager->Add(new StageDriver(stage, pad, drawn));
}

// The first frames of the fight's input, then nothing until the show has
// passed both grabs, then OK pressed six times.
ByteBuffer FightThenPresses(const ByteBuffer& fight, std::uint32_t bytes) {
  std::vector<std::uint8_t> frames(fight.Data(), fight.Data() + bytes);
  for (int i = 0; i < kIdleFrames; ++i) AppendPadFrame(frames, 0);
  for (int i = 0; i < kPresses; ++i) {
    AppendPadFrame(frames, static_cast<PadFrame>(1u << CourseClear::kConfirmButton));
    AppendPadFrame(frames, 0);
  }
  return ByteBuffer::CopyOf(frames.data(), static_cast<std::uint32_t>(frames.size()));
}

// The back buffer's pixels, top row first, in its own format.
std::vector<std::uint8_t> Grab() {
  SurfaceCopy copy;
  EXPECT_TRUE(gGraphicsDevice->Device().CopyBackBuffer(copy));
  return copy.bits;
}

bool Uniform(const std::vector<std::uint8_t>& bits) {
  for (std::size_t i = 4; i < bits.size(); ++i)
    if (bits[i] != bits[i % 4]) return false;
  return true;
}

// Whether every pixel is black (its colour bytes 0; the fourth is unused).
bool Black(const std::vector<std::uint8_t>& bits) {
  for (std::size_t i = 0; i < bits.size(); ++i)
    if (i % 4 != 3 && bits[i] != 0) return false;
  return true;
}

EndingScene* Ending(StageScene& stage) {
  AreaMap* area = stage.gameState.CurrentArea();
  return area == nullptr ? nullptr : dynamic_cast<EndingScene*>(area->sceneSlot.Get());
}

// Updates (and draws) until the stage finishes; each update then seen.
template <class Seen> int RunStage(App& app, StageDriver& driver, Seen seen) {
  int updates = 0;
  for (; driver.stage->finished == 0 && updates < kUpdateLimit; ++updates) {
    app.Update();
    app.Draw();
    seen(*driver.stage);
  }
  driver.dead = 1;
  app.Update();  // the task list drops it
  return updates;
}

TEST(EndingOnTheDevice, TheKeptFinalFightPlayedLiveShowsTheEndingAndTheSixthOkEndsItCleared) {
  const std::string previousBase = gBaseDirectory;
  SetBaseDirectory(QDV_DIST);
  {
    App app;
    ASSERT_TRUE(app.Init(false, GetModuleHandleA(nullptr), SW_HIDE, true, true)) << app.InitFailure();
    ReplayFile replay(1);
    ASSERT_TRUE(replay.Load(std::string(QDV_REPLAYS) + "area7031.rpy"));
    const ByteBuffer fight = replay.GetInputs();

    // Played back, the ending stops after its course clear: the input read
    // up to there is the fight's.
    const Handle<StageDriver> playback = StartStage(replay, fight, true, false);
    RunStage(app, *playback, [](StageScene&) {});
    ASSERT_EQ(playback->stage->finished, 1);
    EXPECT_EQ(playback->stage->gameState.result, 0);
    const std::uint32_t fightBytes = playback->pad->Position();

    const Handle<StageDriver> live = StartStage(replay, FightThenPresses(fight, fightBytes), false, true);
    std::vector<std::uint8_t> walkIn, midFade, pictureShow, staffRoll;
    const int updates = RunStage(app, *live, [&](StageScene& stage) {
      const EndingScene* ending = Ending(stage);
      if (ending == nullptr) return;
      const bool shown = stage.state == StageScene::kAreaScene;  // the scene draws the frame
      if (walkIn.empty() && shown && ending->stage == EndingScene::kWalkIn && ending->arrived == 0) walkIn = Grab();
      if (ending->stage == EndingScene::kFadeToShow && ending->stageCounter == kMidFadeFrame) midFade = Grab();
      if (ending->stage != EndingScene::kShow) return;
      if (ending->stageCounter == kPictureShowFrame) pictureShow = Grab();
      if (ending->stageCounter == kStaffRollFrame) staffRoll = Grab();
    });
    ASSERT_EQ(live->stage->finished, 1) << "the stage ran on for " << updates << " updates";
    EXPECT_EQ(live->stage->gameState.result, 1);
    EXPECT_EQ(live->stage->gameState.bossClear, 0);
    const struct {
      const char* moment;
      const std::vector<std::uint8_t>& bits;
    } grabs[] = {{"the walk-in", walkIn}, {"the picture show", pictureShow}, {"the staff roll", staffRoll}};
    for (const auto& grab : grabs) {
      ASSERT_FALSE(grab.bits.empty()) << grab.moment << " was never shown";
      EXPECT_FALSE(Uniform(grab.bits)) << grab.moment;
    }
    // The tiles that still stand show the screen captured as the course
    // clear ended.
    ASSERT_FALSE(midFade.empty()) << "the tile fade was never shown";
    EXPECT_FALSE(Black(midFade)) << "the tile fade";
    EXPECT_NE(walkIn, pictureShow);
    EXPECT_NE(pictureShow, staffRoll);
  }
  SetBaseDirectory(previousBase);
}

}  // namespace
