#pragma once
// The one top-level task of the game: it switches between the logo, the
// title, the world map (where stages are played) and the playback of a saved
// replay. Each scene is a plain object that GameScene makes when the scene
// begins, updates and draws every frame, and drops when it reports done
// (the world map: finished).
//
// The scene classes come from the front-end and the stage, which build on
// the engine, so they are named by a Scenes parameter, a struct of type
// names and one function:
//   LogoScene      LogoScene(); Update(); Draw(); done
//   TitleScene     TitleScene(); Update(); Draw(); done; selection;
//                  GetSelectedReplayPath()
//   WorldMapScene  WorldMapScene(); Start(slot); Update(); Draw(); finished
//   StageScene     StageScene(area, column, row); SetController(
//                  Handle<Controller>); SetStartValues(ignored, lives, best);
//                  SetReplayPlayback(); Update(); Draw(); finished
//   ReplayFile     ReplayFile(mode); Load(path) -> bool; area; column; row;
//                  GetInputs() -> ByteBuffer
//   ReplayPad      a Controller with SetFrames(ByteBuffer) and Update()
//   static Handle<Controller> LivePad()  the input manager's pad
// The game uses GameScene<FrontEndScenes> (frontend/GameScenes.h); tests
// pass fakes.
#include <cstdint>
#include <string>

#include "engine/App.h"
#include "engine/Controller.h"
#include "engine/Handle.h"
#include "engine/Task.h"

// A replay plays a world-map cell: area 0 to 7, column and row 0 to 9, so
// that the stage id (area x 1000 + column x 10 + row) names its cell.
inline bool IsReplayableCell(long long area, long long column, long long row) {
  return area >= 0 && area < 8 && column >= 0 && column < 10 && row >= 0 && row < 10;
}

template <class Scenes> class GameScene : public Task {
 public:
  using LogoScene = typename Scenes::LogoScene;
  using TitleScene = typename Scenes::TitleScene;
  using WorldMapScene = typename Scenes::WorldMapScene;
  using StageScene = typename Scenes::StageScene;
  using ReplayFile = typename Scenes::ReplayFile;
  using ReplayPad = typename Scenes::ReplayPad;

  enum SceneKind { kLogo = 0, kTitle = 1, kWorldMap = 2, kReplay = 3 };
  enum TitleResult { kReplayChosen = 3, kExit = 4 };
  static constexpr int kCancelButton = 5;
  static constexpr std::uint8_t kPlaybackMode = 1;

  // The input manager's pad must exist.
  GameScene() : Task(1, 0x80000000u), livePad(Scenes::LivePad()) {}

  // One step of the current scene; the first update of a scene only makes
  // its object.
  void Update() override {
    switch (scene) {
      case kLogo: UpdateLogo(); break;
      case kTitle: UpdateTitle(); break;
      case kWorldMap: UpdateWorldMap(); break;
      case kReplay: UpdatePlayback(); break;
      default: break;
    }
  }

  void Draw() override {
    switch (scene) {
      case kLogo:
        if (logo) logo->Draw();
        break;
      case kTitle:
        if (title) title->Draw();
        break;
      case kWorldMap:
        if (map) map->Draw();
        break;
      case kReplay:
        if (replayStage && !replayStage->finished) replayStage->Draw();
        break;
      default: break;
    }
  }

  int scene = kLogo;
  Handle<LogoScene> logo;
  Handle<TitleScene> title;
  Handle<WorldMapScene> map;
  int started = 0;  // the current scene's object is made (scenes 0 to 2)
  Handle<Controller> livePad;
  int titleResult = 0;
  Handle<StageScene> replayStage;
  Handle<ReplayPad> replayPad;
  std::string replayPath;

 private:
  // Scenes 0 to 2: the first update only makes the scene's object; later
  // ones update it. True once ended(scene) says so (started is then 0
  // again).
  template <class Scene, class Make, class Ended> bool StepScene(Handle<Scene>& object, Make make, Ended ended) {
    if (started == 0) {
      started = 1;
      make();
      return false;
    }
    object->Update();
    if (!ended(*object)) return false;
    started = 0;
    return true;
  }

  template <class Scene> static bool IsDone(const Scene& scene) { return scene.done != 0; }

  void UpdateLogo() {
    if (StepScene(
            logo, [this] { logo.Reset(new LogoScene); }, IsDone<LogoScene>)) {
      scene = kTitle;
      logo.Release();
    }
  }

  void UpdateTitle() {
    if (!StepScene(
            title, [this] { title.Reset(new TitleScene); }, IsDone<TitleScene>))
      return;
    titleResult = title->selection;
    if (titleResult == kReplayChosen) {
      replayPath = title->GetSelectedReplayPath();
      scene = kReplay;
    } else if (titleResult == kExit) {
      dead = 1;
      if (gApp != nullptr && gApp->Window() != nullptr) gApp->Window()->PostQuit();
    } else {
      scene = kWorldMap;
    }
    title.Release();
  }

  void UpdateWorldMap() {
    auto make = [this] {
      map.Reset(new WorldMapScene);
      map->Start(titleResult);
    };
    if (StepScene(map, make, [](const WorldMapScene& left) { return left.finished != 0; })) {
      scene = kTitle;
      map.Release();
    }
  }

  // The first update reads the replay and builds its stage; a replay that
  // does not load, or names no world-map cell, goes back to the title.
  void StartPlayback() {
    ReplayFile replay(kPlaybackMode);
    if (!replay.Load(replayPath) || !IsReplayableCell(replay.area, replay.column, replay.row)) {
      scene = kTitle;
      return;
    }
    replayStage.Reset(
        new StageScene(static_cast<int>(replay.area), static_cast<int>(replay.column), static_cast<int>(replay.row)));
    replayPad.Reset(new ReplayPad);
    replayPad->SetFrames(replay.GetInputs());
    replayStage->SetController(Handle<Controller>(replayPad));
    replayStage->SetStartValues(300, 5, 0);
    replayStage->SetReplayPlayback();
  }

  // The stage reads in frame k what the replay pad produced after frame
  // k - 1; the player's cancel ends the playback at once.
  void UpdatePlayback() {
    if (!replayStage) {
      StartPlayback();
      return;
    }
    replayStage->Update();
    replayPad->Update();
    if (replayStage->finished || (livePad && livePad->IsPressed(kCancelButton))) {
      replayStage.Release();
      replayPad.Release();
      scene = kTitle;
    }
  }
};
