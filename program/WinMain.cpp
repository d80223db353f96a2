// The entry of Quillendorbavant.exe: the engine on the Win32 platform, the
// game's actor kinds and the front-end's scenes put together.
#include <windows.h>

#include <memory>

#include "bosses/ActorKinds.h"
#include "engine/App.h"
#include "engine/HostFolders.h"
#include "engine/MessageBox.h"
#include "frontend/Config.h"
#include "frontend/GameScenes.h"
#include "stage/ActorFactory.h"

namespace {

constexpr int kCancelled = -1;
constexpr int kFailed = 1;
constexpr int kBoundButtons = 8;  // the key table of config.dat binds buttons 0-7

// config.dat, "SaveData", "SnapShot" and the archives all live in the
// program's folder, whatever folder the program was started from.
void EnterProgramFolder() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  char* lastSeparator = strrchr(path, '\\');
  if (lastSeparator == nullptr) return;
  *lastSeparator = '\0';
  SetCurrentDirectoryA(path);
}

// Runs the game with the app and the settings made; the C strings that the
// game throws after telling the user (a missing picture, ...) end it here,
// and the caller's objects then shut down in order.
int Play(App& app, Config& config, bool fullScreen, HINSTANCE instance, int showCommand) {
  try {
    config.Load();
    if (!app.Init(fullScreen, instance, showCommand, config.smallScreen != 0, config.displayColour != 0)) {
      ShowMessageBox(app.InitFailure(), "Error", MessageButtons::kOk);
      return kFailed;
    }
    gInputManager->SetupPad(config.keys.Data(), config.threshold, config.threshold, kBoundButtons);
    if (fullScreen) app.Window()->HideCursor();
    CreateHostFolder("SaveData");
    RegisterActorKinds(gActorFactory);
    gTaskManager->Add(new GameScene<FrontEndScenes>);
    app.Run(config.frameSkip);
    return 0;
  } catch (const char*) {
    return kFailed;
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  EnterProgramFolder();
  auto app = std::make_unique<App>();
  MessageAnswer answer =
      ShowMessageBox("フルスクリーンで起動するぜ？", "けるぶらめっせーじ", MessageButtons::kYesNoCancel);
  if (answer == MessageAnswer::kCancel) return kCancelled;
  auto config = std::make_unique<Config>();
  int result = Play(*app, *config, answer == MessageAnswer::kYes, instance, showCommand);
  config.reset();
  app.reset();
  return result;
}
