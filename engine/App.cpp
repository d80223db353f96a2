/*
 * Owns the engine's parts. Init makes them in order and records which failure stopped it. Run
 * pumps window messages and, on idle turns when the pacer allows, runs one update and sometimes a
 * drawn frame. The destructor releases the tasks first, then the devices, and the window last. The
 * window's key, close and activate events come back through the On methods.
 */
#include "engine/App.h"

#include "engine/ArchiveTable.h"
#include "engine/FramePacer.h"

App* gApp = nullptr;

App::App() { gApp = this; }

// The Handles are released explicitly so that the order is fixed rather than left to member
// destruction.
App::~App() {
  taskManager_.Release();
  soundDevice_.Release();
  inputManager_.Release();
  graphicsDevice_.Release();
  frameTimer_.Release();
  sinTable_.Release();
  window_.reset();
  gApp = nullptr;
}

bool App::Init(bool fullScreen, void* instance, int showCommand, bool smallScreen, bool colour32) {
  WindowSetup setup;
  setup.instance = instance;
  setup.showCommand = showCommand;
  setup.fullScreen = fullScreen;
  // The small screen is 640 by 480, otherwise 800 by 600.
  setup.width = smallScreen ? 640 : 800;
  setup.height = smallScreen ? 480 : 600;
  window_ = CreateGameWindow(setup);
  if (window_ == nullptr) {
    // A message for the user; no other parts are made.
    initFailure_ = "ウィンドウの作成に失敗";
    return false;
  }
  sinTable_.Reset(new SinTable);
  frameTimer_.Reset(new FrameTimer);
  taskManager_.Reset(new TaskManager);
  snapshot_.Init("SnapShot");
  MountDatArchive("Data.dat");
  graphicsDevice_.Reset(new GraphicsDevice);
  if (!graphicsDevice_->Create(window_->NativeHandle(), fullScreen, smallScreen, colour32)) {
    initFailure_ = "Direct3Dデバイスの作成に失敗";
    return false;
  }
  // Devices handed in by UseInputDevices are moved in once; otherwise the platform's are made.
  inputManager_.Reset(new InputManager(inputDevices_ ? std::move(inputDevices_) : CreateInputDevices()));
  inputManager_->CreateDirectInput(instance);
  inputManager_->CreateKeyboard(window_->NativeHandle());
  inputManager_->CreateJoystick(window_->NativeHandle());
  soundDevice_.Reset(new SoundDevice);
  soundDevice_->Create(window_->NativeHandle());
  soundDevice_->CreateSoundManager();
  soundDevice_->CreateMusicManager();
  return true;
}

void App::Run(int frameSkip) {
  FramePacer pacer;
  DrawCadence cadence(frameSkip);
  for (;;) {
    PumpResult message = window_->PumpMessage();
    if (message == PumpResult::kQuit) return;
    // Updates happen only on idle pumps with the window shown and a frame due; Idle runs every
    // pass either way.
    if (message == PumpResult::kIdle && !window_->IsHiddenOrMinimised() && pacer.IsFrameDue(frameTimer_->Now())) {
      Update();
      if (cadence.AfterUpdate()) Draw();
    }
    window_->Idle();
  }
}

void App::Update() {
  inputManager_->Poll();
  taskManager_->Update();
  graphicsDevice_->UpdateShake();
}

void App::Draw() { graphicsDevice_->EndFrame(); }

void App::OnKeyDown(WindowKey key) {
  if (key == WindowKey::kEscape)
    window_->PostQuit();
  else if (key == WindowKey::kHome)
    snapshot_.Save();
}

void App::OnClose() { window_->PostQuit(); }

void App::OnActivate() {
  // An activation can arrive before Init has made the input manager.
  if (inputManager_) inputManager_->Acquire();
}
