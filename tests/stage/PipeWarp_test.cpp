// Pipes: when an entrance asks for a passage, and the passage itself from
// one map to another (phases, exit, music, the new map's reset).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/MusicManager.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "stage/PipeEntrance.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageFixture.h"
#include "tests/support/stage/StageRunner.h"
#include "tools/datagen/OggTune.h"

namespace {

// The floor pipe and the ceiling pipe carry their own linkId and up values, which the passing
// cases compare against the request left in the state.
TEST(PipeEntrance, AsksForThePassageOnlyFromInsideWithThePipesDirection) {
  GridStage stage({"."});
  Handle<ScriptedPad> pad(new ScriptedPad);
  Player& player = stage.state.player;
  player.input = pad;
  PipeEntrance floor(0, 5);
  // A pipe set at cell (10, 3) spans 10.125 to 11.875, an eighth inside two cells. Its floor line
  // is 3 + 1 + 1/32 = 4.03125. The ceiling pipe at row 8 has its line at 8.0.
  floor.SetPosition(10, 3);
  EXPECT_FLOAT_EQ(floor.left, 10.125f);
  EXPECT_FLOAT_EQ(floor.right, 11.875f);
  EXPECT_FLOAT_EQ(floor.lineY, 4.03125f);
  PipeEntrance ceiling(1, 9);
  ceiling.SetPosition(10, 8);
  EXPECT_FLOAT_EQ(ceiling.lineY, 8.0f);

  struct Case {
    const char* what;
    PipeEntrance& pipe;
    float left, bottom, vx, vy;
    PadFrame held;
    bool enters;
  };
  const PadFrame down = Buttons({kButtonDown});
  const PadFrame up = Buttons({kButtonUp});
  // The player must lie strictly inside the span. At left 10.125 it touches the left edge, and at
  // 11.125 its right side reaches 11.875: both fail. Velocity counts too: 10.2 − 0.1 moves it past
  // the edge, while a fall of 4.1 − 0.1 lands on the line. Only the pipe's own direction button
  // starts a passage.
  const Case cases[] = {
      {"standing on the pipe", floor, 10.5f, 4.0f, 0.0f, 0.0f, down, true},
      {"at the span's left edge", floor, 10.125f, 4.0f, 0.0f, 0.0f, down, false},
      {"at the span's right edge", floor, 11.125f, 4.0f, 0.0f, 0.0f, down, false},
      {"moving over the edge", floor, 10.2f, 4.0f, -0.1f, 0.0f, down, false},
      {"above the line", floor, 10.5f, 4.05f, 0.0f, 0.0f, down, false},
      {"falling onto it", floor, 10.5f, 4.1f, 0.0f, -0.1f, down, true},
      {"holding up on a floor pipe", floor, 10.5f, 4.0f, 0.0f, 0.0f, up, false},
      {"nothing held", floor, 10.5f, 4.0f, 0.0f, 0.0f, 0, false},
      {"head in the ceiling pipe", ceiling, 10.5f, 6.5f, 0.0f, 0.0f, up, true},
      {"below the ceiling pipe", ceiling, 10.5f, 6.2f, 0.0f, 0.0f, up, false},
      {"holding down under a ceiling pipe", ceiling, 10.5f, 6.5f, 0.0f, 0.0f, down, false},
  };
  for (const Case& c : cases) {
    // TouchPlayer only ever sets warpRequest, so it is cleared before each case.
    stage.state.warpRequest = 0;
    player.SetPosition(c.left, c.bottom);
    player.vx = c.vx;
    player.vy = c.vy;
    pad->Hold(c.held);
    pad->Update();
    // In every case the return value is false. An entry shows only in the state's warp fields.
    EXPECT_FALSE(c.pipe.TouchPlayer(player)) << c.what;
    EXPECT_EQ(stage.state.warpRequest != 0, c.enters) << c.what;
    if (!c.enters) continue;
    EXPECT_EQ(stage.state.warpRequest, c.pipe.linkId) << c.what;
    // The column is the pipe's cell, 10, not the player's position.
    EXPECT_EQ(stage.state.warpColumn, 10) << c.what;
    EXPECT_EQ(stage.state.warpRow, c.pipe.y) << c.what;
    EXPECT_EQ(stage.state.warpUp, c.pipe.up) << c.what;
  }
}

// Three maps: a and b share their music, c has its own. Link 1 leads from a
// floor pipe in a to a floor exit in b, link 2 from a ceiling pipe in b to a
// ceiling exit in c; link 3 (in c) has no exit.
const char* const kPipeStage =
    "time 300\n"
    "cell # 129\n"
    "cell S 0 16\n"
    "cell e 0 8\n"
    "cell x 0 72\n"
    "cell c 0 28\n"
    "cell y 0 92\n"
    "cell n 0 40\n"
    "map a\nmusic 16\ngrid\n"
    "........................\n"
    "........................\n"
    "...S..e.................\n"
    "########################\n"
    "end\n"
    "map b\nmusic 16\ngrid\n"
    "........................\n"
    "........c...............\n"
    "..x.....................\n"
    "########################\n"
    "end\n"
    "map c\nmusic 32\ngrid\n"
    "........................\n"
    "........................\n"
    "..y.....................\n"
    "........................\n"
    "........................\n"
    "..........n.............\n"
    "########################\n"
    "end\n";

// Counts Reset calls, to show that a map's actors are reset when the player arrives in it.
class CountingActor : public AreaActor {
 public:
  void Reset() override { ++resets; }
  int resets = 0;
};

class PipeStage {
 public:
  PipeStage() {
    // The second argument differs between the two tunes, so the cached tracks for forest and lake
    // are distinct objects that can be compared by pointer.
    runner.folder.Write("Music\\qdvForest.ogg", EncodeOggTune(kOggTuneRate / 4, 1));
    runner.folder.Write("Music\\qdvLake.ogg", EncodeOggTune(kOggTuneRate / 4, 2));
    runner.WriteStage(8001, kPipeStage);
    // The same scripted pad serves as both inputs, and no controller is given.
    runner.Start(8001, pad, pad, Handle<Controller>());
    runner.FramesUntil(StageScene::kPlay);
  }
  // Puts the player standing at x in the current map and holds the button
  // until the passage starts.
  void Enter(float x, float bottom, int button) {
    runner.Hero().SetPosition(x, bottom);
    pad->Hold(Buttons({button}));
    // One frame with the button held is enough to start the passage. The button is released
    // afterwards so it doesn't carry into the new map.
    runner.Frame();
    pad->Hold(0);
  }
  // Runs the passage: the frames spent in each phase.
  std::map<int, int> Pass() {
    std::map<int, int> frames;
    // Capped at 400 frames. The loop also ends when the scene leaves kPipeWarp or the warp object
    // is gone.
    for (int limit = 0; runner.Scene().state == StageScene::kPipeWarp && limit < 400; ++limit) {
      runner.Frame();
      if (!runner.Scene().pipeWarp) break;
      const int phase = runner.Scene().pipeWarp->phase;
      // Every frame is counted per phase, but the checks below run only on the first frame of each
      // phase.
      if ((frames[phase] += 1) != 1) continue;
      if (phase == PipeWarp::kSinking)
        firstPicture = HeadlessRenderDevice::TextureOf(runner.engine->Device().Draws().back());
      // Music is sampled on the first wiping-in frame, after the map change.
      if (phase == PipeWarp::kWipingIn) atMove = Music();
    }
    return frames;
  }
  // Reads null when nothing is playing, so a stopped or paused track compares equal to nullptr.
  const MusicTrack* Music() const { return gMusicManager->IsPlaying() ? gMusicManager->StreamTrack() : nullptr; }
  const MusicTrack* Track(const char* path) const { return gMusicManager->CachedTrack(path); }

  StageRunner runner;
  Handle<ScriptedPad> pad{new ScriptedPad};
  const MusicTrack* atMove = nullptr;
  std::string firstPicture;
};

TEST(PipeWarp, PassagesBetweenMapsRunTheirPhasesAndStartTheNewMapAfresh) {
  PipeStage stage;
  GameState& state = stage.runner.State();
  AreaMap& a = state.areas[0];
  AreaMap& b = state.areas[1];
  // Both maps get a bullet and an item, to show what the passage clears in each.
  a.bullets.push_back(Handle<Bullet>(new InertBullet));
  a.items.push_back(Handle<ItemBase>(new InertItem));
  b.bullets.push_back(Handle<Bullet>(new InertBullet));
  b.items.push_back(Handle<ItemBase>(new InertItem));
  // The handle takes ownership. The raw pointer stays valid while map b holds it.
  auto* counter = new CountingActor;
  b.actors.push_back(Handle<Actor>(counter));
  const MusicTrack* forest = stage.Track("Music\\qdvForest.ogg");
  ASSERT_EQ(stage.Music(), forest);

  stage.Enter(6.5f, 1.0f, kButtonDown);
  ASSERT_EQ(stage.runner.Scene().state, StageScene::kPipeWarp);
  // Phases 0 to 3 take 31, 40, 40 and 31 frames: 142 in all, well under the 400-frame cap in Pass.
  const std::map<int, int> expected = {{0, 31}, {1, 40}, {2, 40}, {3, 31}};
  EXPECT_EQ(stage.Pass(), expected);
  EXPECT_EQ(stage.firstPicture, "Img\\Kelvra\\n_stand.png");
  EXPECT_EQ(stage.runner.Scene().state, StageScene::kPlay);
  EXPECT_EQ(stage.runner.Plays("Sound\\pipeWarp.wav"), 2);
  EXPECT_EQ(state.warpRequest, 0);
  EXPECT_EQ(stage.atMove, forest);  // the same path: the music plays on
  EXPECT_EQ(stage.Music(), forest);
  // Out of the floor exit (2, 1), standing, centred on its left edge.
  EXPECT_EQ(state.currentArea, 1);
  // A half width of 0.375 puts the player's centre on the exit cell's left edge, x 2.
  EXPECT_FLOAT_EQ(stage.runner.Hero().left, 2.0f - 0.375f);
  EXPECT_FLOAT_EQ(stage.runner.Hero().bottom, 2.0f);
  EXPECT_EQ(stage.runner.Hero().mode, kModeOnGround);
  EXPECT_EQ(counter->resets, 1);
  EXPECT_TRUE(b.bullets.empty());
  EXPECT_TRUE(b.items.empty());
  EXPECT_FALSE(a.bullets.empty());  // the old map's bullets wait for its return
  // Unlike its bullets, the old map's items are gone after the passage.
  EXPECT_TRUE(a.items.empty());

  // From map b's ceiling pipe at column 8, holding up, into map c, whose music differs.
  stage.Enter(8.5f, 1.0f, kButtonUp);
  ASSERT_EQ(stage.runner.Scene().state, StageScene::kPipeWarp);
  EXPECT_EQ(stage.Pass(), expected);
  EXPECT_EQ(stage.atMove, nullptr);  // other music: stopped at the move
  EXPECT_EQ(stage.Music(), stage.Track("Music\\qdvLake.ogg"));
  // Out of the ceiling exit (2, 4), falling.
  EXPECT_EQ(state.currentArea, 2);
  EXPECT_FLOAT_EQ(stage.runner.Hero().top, 4.0f);
  EXPECT_EQ(stage.runner.Hero().state, kStateInAir);

  // A link without an exit leads to map 0, cell (0, 0).
  stage.runner.FramesUntil(-1, 60);
  // Column 10 of map c holds link 3, which has no exit.
  stage.Enter(10.5f, 1.0f, kButtonDown);
  stage.Pass();
  EXPECT_EQ(state.currentArea, 0);
  // Cell (0, 0) with the same centring as above gives 0 − 0.375.
  EXPECT_FLOAT_EQ(stage.runner.Hero().left, -0.375f);
}

// Each form chooses its own picture prefix for the passage. Free flight has none, so Draw still
// draws something, but nothing from the Kelvra folder.
TEST(PipeWarp, PicturesByForm) {
  PipeStage stage;
  struct Case {
    int form;
    const char* prefix;  // none: nothing of the player is drawn
  };
  const Case cases[] = {
      {kFormNormal, "n_"}, {kFormOrb, "h_"}, {kFormBroom, "b_"}, {kFormDark, "r_"}, {kFormFreeFlight, nullptr}};
  for (const Case& c : cases) {
    stage.runner.Hero().form = c.form;
    // The same direction is used for every form, so only the form varies between cases.
    stage.runner.State().warpUp = 0;
    PipeWarp warp(&stage.runner.State());
    const std::string folder = "Img\\Kelvra\\";
    // Pictures are compared by texture pointer, with the same manager lookup on both sides. The
    // prefixless form expects null.
    const Texture* stand = c.prefix ? gTextureManager->Get(folder + c.prefix + "stand.png").Get() : nullptr;
    const Texture* jump = c.prefix ? gTextureManager->Get(folder + c.prefix + "jump.png").Get() : nullptr;
    EXPECT_EQ(warp.standPicture.GetTexture().Get(), stand) << c.form;
    EXPECT_EQ(warp.jumpPicture.GetTexture().Get(), jump) << c.form;
    const std::size_t before = stage.runner.engine->Device().Draws().size();
    warp.Draw();
    const std::vector<DrawCall>& draws = stage.runner.engine->Device().Draws();
    ASSERT_GT(draws.size(), before) << c.form;
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws.back()).find("Kelvra") != std::string::npos, c.prefix != nullptr)
        << c.form;
  }
}

}  // namespace
