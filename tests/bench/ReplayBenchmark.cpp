// Every kept replay of a folder (tests/replays/*.rpy) played through the real
// Direct3D 9 device as the game plays a replay from the title: a fresh stage
// of the replay's cell with start values 300, 5 lives, high score 0 and a
// ReplayPad, the stage updated and then the pad, and a frame drawn after
// every update, unpaced, until the stage finishes. Per stage it prints the
// updates, the mean and the worst time of an update with its drawn frame,
// the frames a second, the worst frame of play (the fight and its talk
// included) with the frames of play over a frame's 16.7 ms, and apart from
// them the frame that hands play to the course clear, which in a boss stage
// makes the two screen captures. The game's data archives are read from the
// current folder (run it in the game's dist folder):
//
//   replay_benchmark <folder of replays>
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>

#include "bosses/ActorKinds.h"
#include "engine/App.h"
#include "engine/ReplayPad.h"
#include "engine/TaskManager.h"
#include "frontend/ReplayFile.h"
#include "stage/ActorFactory.h"
#include "stage/StageScene.h"

namespace {

constexpr double kBudget = 1000.0 / 60.0;  // a frame of the game

class PlaybackDriver : public Task {
 public:
  PlaybackDriver(const Handle<StageScene>& stage, const Handle<ReplayPad>& pad) : Task(1, 1), stage(stage), pad(pad) {}
  void Update() override {
    stage->Update();
    pad->Update();
  }
  void Draw() override { stage->Draw(); }

  Handle<StageScene> stage;
  Handle<ReplayPad> pad;
};

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::set<std::string> ReplayNames(const std::string& folder) {
  std::set<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*.rpy").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    names.insert(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// Plays one replay; false when it does not load.
bool Measure(App& app, const std::string& folder, const std::string& name) {
  ReplayFile replay(1);
  if (!replay.Load(folder + "\\" + name)) return false;
  Handle<StageScene> stage(
      new StageScene(static_cast<int>(replay.area), static_cast<int>(replay.column), static_cast<int>(replay.row)));
  Handle<ReplayPad> pad(new ReplayPad);
  const ByteBuffer inputs = replay.GetInputs();
  pad->SetFrames(inputs);
  stage->SetController(Handle<Controller>(pad));
  stage->SetStartValues(300, 5, 0);
  stage->SetReplayPlayback();
  const Handle<PlaybackDriver> driver = gTaskManager->Add(new PlaybackDriver(stage, pad));
  // Past its recording a stage that does not finish stops the run.
  const int limit = static_cast<int>(inputs.Size() / 2) + 2000;
  int updates = 0;
  double total = 0.0;
  double worst = 0.0;
  int worstUpdate = 0;
  int worstState = 0;
  double worstPlay = 0.0;  // in play or in a scene of the slot: the fight
  int worstPlayUpdate = 0;
  int playOverBudget = 0;
  double handOver = 0.0;  // the update that left play for the course clear
  while (stage->finished == 0 && updates < limit) {
    const int state = stage->state;
    const bool inPlay = state == StageScene::kPlay || state == StageScene::kAreaScene;
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    app.Update();
    app.Draw();
    QueryPerformanceCounter(&end);
    const double ms = Milliseconds(start, end);
    total += ms;
    if (ms > worst) {
      worst = ms;
      worstUpdate = updates;
      worstState = state;
    }
    if (inPlay && stage->state == StageScene::kCourseClear) {
      handOver = ms;
    } else if (inPlay) {
      if (ms > kBudget) ++playOverBudget;
      if (ms > worstPlay) {
        worstPlay = ms;
        worstPlayUpdate = updates;
      }
    }
    ++updates;
  }
  driver->dead = 1;
  app.Update();  // the task list drops it
  std::printf("%-18s %7d %8.2f %9.1f %9.2f %7d %5d %9.2f %7d %5d %9.2f\n", name.c_str(), updates, total / updates,
              1000.0 * updates / total, worst, worstUpdate, worstState, worstPlay, worstPlayUpdate, playOverBudget,
              handOver);
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: replay_benchmark <folder of replays>\n");
    return 2;
  }
  App app;
  if (!app.Init(false, GetModuleHandleA(nullptr), SW_SHOWNORMAL, true, true)) {
    std::fprintf(stderr, "replay_benchmark: %s\n", app.InitFailure());
    return 1;
  }
  RegisterActorKinds(gActorFactory);
  const std::string folder = argv[1];
  std::printf("%-18s %7s %8s %9s %9s %7s %5s %9s %7s %5s %9s\n", "replay", "updates", "mean ms", "frames/s", "worst ms",
              "update", "state", "play ms", "update", "over", "clear ms");
  int failed = 0;
  for (const std::string& name : ReplayNames(folder)) {
    if (!Measure(app, folder, name)) {
      std::fprintf(stderr, "replay_benchmark: %s does not load\n", name.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
