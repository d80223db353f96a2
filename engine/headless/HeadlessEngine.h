#pragma once
// A whole engine without a screen, for tests of anything that draws, loads
// pictures or runs tasks: the real App made with the headless platform
// (window, clock, device, message boxes). Link qdv_engine_headless.
//
//   HeadlessEngine engine;                   // App::Init, 640 x 480
//   gTaskManager->Add(new MyScene);
//   engine.Update(10);                       // ten logic updates
//   engine.Draw();                           // one frame
//   engine.Device().Draws()                  // what that frame drew
//
// Relative game paths resolve against the base folder (SetBaseDirectory);
// like the game, the engine makes the folder "SnapShot" in the current
// folder. Only one engine may live at a time (its singletons are global).
// tests/support/EngineFixture.h gives each test a fresh folder for both.
#include <memory>

#include "engine/App.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "engine/headless/HeadlessWindow.h"

class HeadlessEngine {
 public:
  struct Options {
    bool smallScreen = true;
    bool colour32 = true;
    bool fullScreen = false;
  };

  HeadlessEngine() : HeadlessEngine(Options{}) {}
  explicit HeadlessEngine(const Options& options);
  ~HeadlessEngine();

  App& GetApp() { return *app_; }
  HeadlessRenderDevice& Device();
  HeadlessWindow& Window();

  void Update(int count = 1);
  void Draw() { app_->Draw(); }

 private:
  std::unique_ptr<App> app_;
};
