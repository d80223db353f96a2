// Benchmark (not a test): Medrel's fight played headless for a long time
// (30 minutes of play by default) with the player idle on the bottle's
// floor, out of harm's way: every capsule she throws sinks to the floor and
// opens into two kedamas that are never removed. Prints, every few minutes
// of play, the actors in the bottle's list and the updates per second over
// the last stretch, not drawn and drawn (real time is 60 a second).
//
//   medrel_benchmark [minutes] [report every n minutes]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "stage/EventScript.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageRunner.h"
#include "tests/world/StandInWorld.h"

namespace {

constexpr int kStage = 4010;
constexpr int kUpdatesPerMinute = 60 * 60;
constexpr int kTimed = 600;  // updates measured at each report

double UpdatesPerSecond(StageRunner& runner, int frames, bool draw) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    runner.Hero().invincibility = 2;
    runner.Frame(draw);
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  return frames / seconds.count();
}

}  // namespace

int main(int argc, char** argv) {
  const int minutes = argc > 1 ? std::atoi(argv[1]) : 30;
  const int every = argc > 2 ? std::atoi(argv[2]) : 5;
  StageRunner runner;
  StandInWorld().WriteInto(runner.folder);
  Handle<ScriptedPad> pad(new ScriptedPad);
  runner.Start(kStage, Handle<Controller>(pad), Handle<Controller>(pad), Handle<Controller>());
  runner.FramesUntil(StageScene::kPlay);
  // Her scene passed a wait a frame; then the fight, without a time limit.
  pad->Hold(Buttons({EventScript::kSkipButton}));
  runner.Frame(false);
  while (runner.Scene().state == StageScene::kAreaScene) runner.Frame(false);
  pad->Hold(0);
  runner.State().timeLeft = -1;
  std::printf("minutes  actors  updates/s (not drawn)  updates/s (drawn)  lives\n");
  for (int minute = 1; minute <= minutes; ++minute) {
    const bool report = minute % every == 0 || minute == minutes;
    const int untimed = report ? kUpdatesPerMinute - 2 * kTimed : kUpdatesPerMinute;
    for (int i = 0; i < untimed; ++i) {
      runner.Hero().invincibility = 2;
      runner.Frame(false);
    }
    if (!report) continue;
    const double plain = UpdatesPerSecond(runner, kTimed, false);
    const double drawn = UpdatesPerSecond(runner, kTimed, true);
    std::printf("%7d  %6zu  %21.0f  %17.0f  %5d\n", minute, runner.State().CurrentArea()->actors.size(), plain, drawn,
                runner.State().lives);
    std::fflush(stdout);
  }
  return 0;
}
