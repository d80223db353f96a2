#include "engine/GameScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ByteBuffer.h"
#include "engine/headless/HeadlessEngine.h"
#include "tests/support/BaseFolder.h"

namespace {

// What the fakes did, in order.
std::vector<std::string> gLog;
void Note(const std::string& what) { gLog.push_back(what); }

// How the fakes behave; reset by the fixture.
struct Script {
  int logoUpdates = 2;  // updates until the logo is done
  int titleUpdates = 1;
  int titleResult = 0;
  int mapUpdates = 1;
  std::string replayPath = "Replay\\QDV_Replay0000.rpy";
  bool cancel = false;      // the live pad's cancel button
  int stageUpdates = 1000;  // updates until the stage finishes
};
Script gScript;

struct FakeReplay {
  bool loads;
  long long area, column, row;
  std::vector<std::uint8_t> frames;
};
std::map<std::string, FakeReplay> gReplays;

// A scene that notes its life and is done after its scripted number of
// updates.
class NotingScene {
 public:
  NotingScene(const std::string& name, const int& updatesUntilDone) : name_(name), until_(updatesUntilDone) {
    Note(name_ + " made");
  }
  ~NotingScene() { Note(name_ + " gone"); }
  void Update() { done = ++updates_ >= until_; }
  void Draw() { Note(name_ + " drawn"); }
  std::uint8_t done = 0;

 private:
  std::string name_;
  const int& until_;
  int updates_ = 0;
};

class FakeLogo : public NotingScene {
 public:
  FakeLogo() : NotingScene("logo", gScript.logoUpdates) {}
};

class FakeTitle : public NotingScene {
 public:
  FakeTitle() : NotingScene("title", gScript.titleUpdates) {}
  void Update() {
    NotingScene::Update();
    selection = done ? gScript.titleResult : 0;
  }
  std::string GetSelectedReplayPath() const { return gScript.replayPath; }
  int selection = 0;
};

class FakeMap : public NotingScene {
 public:
  FakeMap() : NotingScene("map", gScript.mapUpdates) {}
  void Start(int slot) { Note("map start " + std::to_string(slot)); }
  void Update() {
    NotingScene::Update();
    finished = done;
    done = 0;  // the switch reads finished only
  }
  std::uint8_t finished = 0;
};

// Plays frames like the real replay pad: one two-byte frame per update
// between Begin and End, the last one held.
class FakeReplayPad : public Controller {
 public:
  void SetFrames(const ByteBuffer& frames) { frames_ = frames; }
  void Update() override {
    if (playing_ && position_ + 2 <= frames_.Size()) {
      frame_ = static_cast<unsigned>(frames_.Data()[position_] | frames_.Data()[position_ + 1] << 8);
      position_ += 2;
    }
  }
  void Begin() override { playing_ = true; }
  bool IsDown(int button) const override { return (frame_ >> button & 1) != 0; }

 private:
  ByteBuffer frames_;
  std::uint32_t position_ = 0;
  bool playing_ = false;
  unsigned frame_ = 0;
};

// Starts play on its first update, as a stage's intro ends, and notes the
// buttons its controller holds in every later update.
class FakeStage {
 public:
  FakeStage(int area, int column, int row) {
    Note("stage made " + std::to_string(area) + "-" + std::to_string(column) + "-" + std::to_string(row));
  }
  ~FakeStage() { Note("stage gone"); }
  void SetController(Handle<Controller> controller) { input_ = controller; }
  void SetStartValues(int ignored, int lives, int best) {
    Note("start values " + std::to_string(ignored) + " " + std::to_string(lives) + " " + std::to_string(best));
  }
  void SetReplayPlayback() { Note("replay playback"); }
  void Update() {
    if (updates_++ == 0) {
      input_->Begin();
    } else {
      std::string held = "play sees";
      for (int b = 0; b < Controller::kButtonCount; ++b)
        if (input_->IsDown(b)) held += " " + std::to_string(b);
      Note(held);
    }
    finished = updates_ >= gScript.stageUpdates;
  }
  void Draw() { Note("stage drawn"); }
  std::uint8_t finished = 0;

 private:
  Handle<Controller> input_;
  int updates_ = 0;
};

class FakeReplayFile {
 public:
  explicit FakeReplayFile(std::uint8_t mode) { Note("replay file mode " + std::to_string(mode)); }
  ~FakeReplayFile() { Note("replay file gone"); }
  bool Load(const std::string& path) {
    auto found = gReplays.find(path);
    if (found == gReplays.end() || !found->second.loads) return false;
    area = found->second.area;
    column = found->second.column;
    row = found->second.row;
    frames_ = found->second.frames;
    return true;
  }
  ByteBuffer GetInputs() const {
    return ByteBuffer::CopyOf(frames_.data(), static_cast<std::uint32_t>(frames_.size()));
  }
  long long area = 0, column = 0, row = 0;

 private:
  std::vector<std::uint8_t> frames_;
};

class FakeLivePad : public Controller {
 public:
  bool IsPressed(int button) const override { return button == 5 && gScript.cancel; }
};

struct FakeScenes {
  using LogoScene = FakeLogo;
  using TitleScene = FakeTitle;
  using WorldMapScene = FakeMap;
  using StageScene = FakeStage;
  using ReplayFile = FakeReplayFile;
  using ReplayPad = FakeReplayPad;
  static Handle<Controller> LivePad() { return Handle<Controller>(new FakeLivePad); }
};

using Scene = GameScene<FakeScenes>;

class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    gLog.clear();
    gScript = Script();
    gReplays.clear();
  }
  // Updates until the scene switch reaches the given scene (at most 20).
  void UpdateUntil(int wanted) {
    for (int i = 0; i < 20 && scene.scene != wanted; ++i) scene.Update();
    ASSERT_EQ(wanted, scene.scene);
  }
  std::vector<std::string> TakeLog() {
    std::vector<std::string> taken;
    taken.swap(gLog);
    return taken;
  }

  Scene scene;
};

TEST_F(GameSceneTest, LogoThenTitleEachMadeByItsOwnFirstUpdate) {
  EXPECT_EQ(1u, scene.updateOrder);
  EXPECT_EQ(0x80000000u, scene.drawOrder);
  scene.Draw();  // nothing exists yet
  scene.Update();
  EXPECT_EQ(std::vector<std::string>{"logo made"}, TakeLog());
  EXPECT_EQ(1, scene.started);
  scene.Draw();
  scene.Update();  // first logo update: not done yet
  scene.Update();  // done: the logo goes, the title is not made yet
  EXPECT_EQ((std::vector<std::string>{"logo drawn", "logo gone"}), TakeLog());
  EXPECT_EQ(Scene::kTitle, scene.scene);
  EXPECT_EQ(0, scene.started);
  scene.Update();
  EXPECT_EQ(std::vector<std::string>{"title made"}, TakeLog());
}

TEST_F(GameSceneTest, EveryTitleResultLeadsWhereItSays) {
  const struct {
    int result;
    int scene;
    std::vector<std::string> next;  // what the update after the title does
  } cases[] = {
      {0, Scene::kWorldMap, {"map made", "map start 0"}},
      {1, Scene::kWorldMap, {"map made", "map start 1"}},
      {2, Scene::kWorldMap, {"map made", "map start 2"}},
      {3, Scene::kReplay, {"replay file mode 1", "replay file gone"}},  // no such replay
  };
  for (const auto& c : cases) {
    Scene fresh;
    gScript.titleResult = c.result;
    for (int i = 0; i < 5; ++i) fresh.Update();  // logo made, 2 logo updates, title made, title done
    EXPECT_EQ(c.scene, fresh.scene) << c.result;
    EXPECT_EQ(c.result, fresh.titleResult);
    EXPECT_TRUE(fresh.title.IsEmpty());
    gLog.clear();
    fresh.Update();
    EXPECT_EQ(c.next, TakeLog()) << c.result;
    EXPECT_EQ(c.result == 3 ? gScript.replayPath : "", fresh.replayPath);
  }
}

TEST_F(GameSceneTest, ExitEndsTheTaskAndTheMainLoop) {
  BaseFolder folder;
  HeadlessEngine engine;
  gScript.titleResult = Scene::kExit;
  UpdateUntil(Scene::kTitle);
  scene.Update();  // title made
  scene.Update();  // title done with exit
  EXPECT_TRUE(scene.IsDead());
  EXPECT_TRUE(scene.title.IsEmpty());
  EXPECT_EQ(PumpResult::kQuit, engine.Window().PumpMessage());
}

TEST_F(GameSceneTest, LeavingTheWorldMapReturnsToANewTitle) {
  gScript.titleResult = 2;
  UpdateUntil(Scene::kWorldMap);
  scene.Update();  // map made and started
  scene.Draw();
  scene.Update();  // map finished
  EXPECT_EQ(Scene::kTitle, scene.scene);
  EXPECT_TRUE(scene.map.IsEmpty());
  scene.Update();
  EXPECT_EQ((std::vector<std::string>{"map made", "map start 2", "map drawn", "map gone", "title made"}),
            std::vector<std::string>(gLog.end() - 5, gLog.end()));
}

TEST_F(GameSceneTest, PlaybackFeedsRecordedFrameKToPlayFrameK) {
  // Frames: button 0, then 1, then 0 and 4, then nothing.
  gReplays[gScript.replayPath] = {true, 3, 4, 5, {0x01, 0x00, 0x02, 0x00, 0x11, 0x00, 0x00, 0x00}};
  gScript.titleResult = 3;
  UpdateUntil(Scene::kReplay);
  TakeLog();
  scene.Update();  // reads the replay and builds the stage; the stage does not run
  EXPECT_EQ((std::vector<std::string>{"replay file mode 1", "stage made 3-4-5", "start values 300 5 0",
                                      "replay playback", "replay file gone"}),
            TakeLog());
  for (int i = 0; i < 6; ++i) scene.Update();  // the first stage update begins play
  EXPECT_EQ((std::vector<std::string>{"play sees 0", "play sees 1", "play sees 0 4", "play sees", "play sees"}),
            TakeLog());
}

TEST_F(GameSceneTest, CancelOrAFinishedStageEndsPlaybackAtOnce) {
  gReplays[gScript.replayPath] = {true, 0, 9, 9, {}};
  gScript.titleResult = 3;
  for (bool byCancel : {true, false}) {
    Scene fresh;
    gScript.cancel = false;
    gScript.stageUpdates = byCancel ? 1000 : 3;
    for (int i = 0; i < 9; ++i) fresh.Update();  // into playback, stage built, three stage updates
    if (byCancel) {
      EXPECT_EQ(Scene::kReplay, fresh.scene);
      gScript.cancel = true;
      fresh.Update();
    }
    EXPECT_EQ(Scene::kTitle, fresh.scene) << byCancel;
    EXPECT_TRUE(fresh.replayStage.IsEmpty());
    EXPECT_TRUE(fresh.replayPad.IsEmpty());
    gLog.clear();
    fresh.Draw();  // the stage is gone and no longer drawn
    EXPECT_TRUE(gLog.empty());
    fresh.Update();
    EXPECT_EQ(std::vector<std::string>{"title made"}, TakeLog());
  }
}

TEST_F(GameSceneTest, AReplayThatDoesNotLoadOrNamesNoCellGoesBackToTheTitle) {
  const FakeReplay bad[] = {
      {false, 0, 0, 0, {}}, {true, 8, 0, 0, {}},  {true, -1, 0, 0, {}},
      {true, 0, 10, 0, {}}, {true, 0, 0, 10, {}}, {true, 0x100000000LL, 0, 0, {}},
  };
  gScript.titleResult = 3;
  for (const FakeReplay& replay : bad) {
    gReplays[gScript.replayPath] = replay;
    Scene fresh;
    for (int i = 0; i < 6; ++i) fresh.Update();
    EXPECT_EQ(Scene::kTitle, fresh.scene) << replay.area << "-" << replay.column << "-" << replay.row;
    EXPECT_TRUE(fresh.replayStage.IsEmpty());
    gLog.clear();
    fresh.Update();
    EXPECT_EQ(std::vector<std::string>{"title made"}, TakeLog());
  }
}

}  // namespace
