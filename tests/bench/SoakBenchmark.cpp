// The whole game's session (tests/replays/game.keys, see
// tests/world/GameSession.h) played through the game's scene switch on the
// real Direct3D 9 device: from the logo, a new game on slot 1, every cell of
// the map, the ending, back to the title, its keys pressed on a scripted
// keyboard that the live pad reads, unpaced, a frame drawn after every
// update. Per stage it prints the updates, the mean and the worst time of an
// update with its drawn frame, the frames of play (the fight and its talk
// included) over a frame's 16.7 ms, and the process's private memory once
// the stage has ended, which must not climb from stage to stage.
//
// The memory is the private bytes, or the working set where the system
// reports no private bytes (Wine). It reads the game's archives from its own
// folder (copy it into the dist folder and run it there) and plays slot 1
// there, so it refuses to start over a save file in it, and removes the one
// it made:
//
//   soak_benchmark <folder of the kept replays>
#include <windows.h>
// After windows.h.
#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bosses/ActorKinds.h"
#include "engine/App.h"
#include "engine/TaskManager.h"
#include "frontend/Config.h"
#include "stage/ActorFactory.h"
#include "tests/world/GameSession.h"

namespace {

constexpr double kBudget = 1000.0 / 60.0;  // a frame of the game
constexpr int kKeyButtons = 8;

// The keyboard as the session presses it.
class ScriptedKeyboard : public InputDevices {
 public:
  bool CreateDirectInput(void*) override { return true; }
  bool CreateKeyboard(void*) override { return true; }
  bool CreateJoystick(void*) override { return false; }
  bool HasDevice(InputDevice device) const override { return device == InputDevice::kKeyboard; }
  void Acquire(InputDevice) override {}
  DeviceRead ReadKeyboard(std::uint8_t* state) override {
    std::memcpy(state, keys, sizeof keys);
    return DeviceRead::kOk;
  }
  DeviceRead ReadJoystick(JoystickState&) override { return DeviceRead::kFailed; }

  std::uint8_t keys[kKeyStateSize] = {};
};

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The process's private memory in megabytes; where the system reports none
// (Wine), its working set instead, as the header says.
bool gWorkingSetOnly = false;

double MemoryMegabytes() {
  PROCESS_MEMORY_COUNTERS_EX counters = {};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  if (counters.PrivateUsage == 0) gWorkingSetOnly = true;
  const SIZE_T bytes = gWorkingSetOnly ? counters.WorkingSetSize : counters.PrivateUsage;
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

struct StageFigures {
  int updates = 0;
  double total = 0.0;
  double worst = 0.0;
  int worstState = 0;
  int playOverBudget = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soak_benchmark <folder of the kept replays>\n");
    return 2;
  }
  const std::string savePath = "SaveData\\SaveFile1.sv";
  if (GetFileAttributesA(savePath.c_str()) != INVALID_FILE_ATTRIBUTES) {
    std::fprintf(stderr, "soak_benchmark: %s exists here; the session starts a new game on slot 1\n", savePath.c_str());
    return 1;
  }
  // The folders the game makes; the ones this run made go again at its end.
  const bool madeSaveFolder = CreateDirectoryA("SaveData", nullptr) != 0;
  const bool hadSnapshots = GetFileAttributesA("SnapShot") != INVALID_FILE_ATTRIBUTES;
  auto* keyboard = new ScriptedKeyboard;
  App app;
  app.UseInputDevices(std::unique_ptr<InputDevices>(keyboard));
  if (!app.Init(false, GetModuleHandleA(nullptr), SW_SHOWNORMAL, true, true)) {
    std::fprintf(stderr, "soak_benchmark: %s\n", app.InitFailure());
    return 1;
  }
  RegisterActorKinds(gActorFactory);
  Config config;
  config.SetDefaults();
  gInputManager->SetupPad(config.keys.Data(), config.threshold, config.threshold, kKeyButtons);
  const Handle<GameSwitch> game = gTaskManager->Add(new GameSwitch);

  const std::string folder = argv[1];
  double frameMs = 0.0;
  StageFigures stage;
  LARGE_INTEGER began, ended;
  QueryPerformanceCounter(&began);
  GameSession session(
      *game, folder,
      [keyboard, &config](PadFrame held) { PressKeys(held, config.keys.Data(), kKeyButtons, keyboard->keys); },
      [&app, &frameMs] {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        app.Update();
        app.Draw();
        QueryPerformanceCounter(&end);
        frameMs = Milliseconds(start, end);
      });
  session.afterUpdate = [&stage, &frameMs](const StageScene* running) {
    if (running == nullptr) return;
    ++stage.updates;
    stage.total += frameMs;
    if (frameMs > stage.worst) {
      stage.worst = frameMs;
      stage.worstState = running->state;
    }
    const bool inPlay = running->state == StageScene::kPlay || running->state == StageScene::kAreaScene;
    if (inPlay && frameMs > kBudget) ++stage.playOverBudget;
  };
  const double startMemory = MemoryMegabytes();
  std::printf("%-18s %7s %8s %9s %5s %6s %11s\n", "stage", "updates", "mean ms", "worst ms", "state", "over",
              gWorkingSetOnly ? "working MB" : "private MB");
  std::printf("%-18s %7s %8s %9s %5s %6s %11.1f\n", "(start)", "", "", "", "", "", startMemory);
  session.stageEnded = [&stage](const StagePlay& play) {
    std::printf("%-18s %7d %8.2f %9.2f %5d %6d %11.1f\n", FixtureName(play.part).c_str(), stage.updates,
                stage.updates > 0 ? stage.total / stage.updates : 0.0, stage.worst, stage.worstState,
                stage.playOverBudget, MemoryMegabytes());
    std::fflush(stdout);
    stage = StageFigures{};
  };

  int failed = 0;
  const std::string scriptName = std::string("tests/replays/") + kGameSession + ".keys";
  try {
    const std::string script = ReadWholeFile(folder + "/" + kGameSession + ".keys");
    session.Play(ReadSessionScript(script, scriptName), scriptName);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soak_benchmark: %s\n", e.what());
    failed = 1;
  }
  QueryPerformanceCounter(&ended);
  std::printf("session: %llu updates in %.1f s, total score %u, %zu stages, memory at the title %.1f MB\n",
              static_cast<unsigned long long>(session.end.updates), Milliseconds(began, ended) / 1000.0,
              static_cast<unsigned>(session.end.total), session.end.plays.size(), MemoryMegabytes());
  game->dead = 1;
  DeleteFileA(savePath.c_str());
  if (madeSaveFolder) RemoveDirectoryA("SaveData");
  if (!hadSnapshots) RemoveDirectoryA("SnapShot");  // only when empty
  return failed;
}
