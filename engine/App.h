#pragma once
// The game program's spine: makes every engine part in a fixed order,
// releases them in the reverse order, runs the message and frame loop, and
// answers the window's events. Published in gApp.
//
// The window, the clock and the device come from the linked platform (see
// GameWindow.h, FrameTimer.h, RenderDevice.h), so the same App runs the
// product and, headless, the tests.
#include <memory>

#include "engine/FrameTimer.h"
#include "engine/GameWindow.h"
#include "engine/GraphicsDevice.h"
#include "engine/Handle.h"
#include "engine/InputManager.h"
#include "engine/SinTable.h"
#include "engine/Snapshot.h"
#include "engine/SoundDevice.h"
#include "engine/TaskManager.h"

class App {
 public:
  App();  // publishes gApp
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  // Shut-down: the tasks go before the devices they draw and play with
  // (sound, input, graphics), the devices before the window.
  virtual ~App();

  // Window, sine table, frame timer, task manager, "SnapShot", "Data.dat",
  // graphics device, input devices, sound. False when the window or the device cannot be made;
  // InitFailure then says which, as the user is told.
  bool Init(bool fullScreen, void* instance, int showCommand, bool smallScreen, bool colour32);
  // Before Init: input devices in place of the platform's, for a program
  // that plays scripted input on the real device (a benchmark).
  void UseInputDevices(std::unique_ptr<InputDevices> devices) { inputDevices_ = std::move(devices); }
  const char* InitFailure() const { return initFailure_; }

  // Messages and frames until the quit message: one update whenever the
  // pacer says so (none while the window is hidden or minimised), and a
  // drawn frame after every (frameSkip + 1) updates.
  void Run(int frameSkip);
  // One logic update: the input poll, the main task list, the screen shake.
  void Update();
  // One drawn frame.
  void Draw();

  // The window procedure's answers: Esc and the close box end the loop,
  // Home saves a screenshot.
  void OnKeyDown(WindowKey key);
  void OnClose();
  // The window came to the front: the input devices are acquired again.
  void OnActivate();

  GameWindow* Window() const { return window_.get(); }
  Snapshot& GetSnapshot() { return snapshot_; }

 private:
  std::unique_ptr<GameWindow> window_;
  Handle<SinTable> sinTable_;
  Handle<FrameTimer> frameTimer_;
  Handle<TaskManager> taskManager_;
  Handle<GraphicsDevice> graphicsDevice_;
  Handle<InputManager> inputManager_;
  Handle<SoundDevice> soundDevice_;
  Snapshot snapshot_;
  std::unique_ptr<InputDevices> inputDevices_;
  const char* initFailure_ = nullptr;
};

extern App* gApp;
