// Benchmark (not a test): a stand-in stage with many actors played headless
// for a number of frames, with a player that runs back and forth and jumps;
// prints the updates per second without drawing and with a drawn frame
// after every update (real time is 60 updates a second).
//
//   stage_benchmark [frames] [actors] [object code]
//
// With an object code every actor is of that one code.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageRunner.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 30;
constexpr int kStage = 1;

// The object codes of the actor classes the factory makes (a kedama of each
// kind, lifts, the star, goal figures and bosses).
const int kActorCodes[] = {1, 2, 3, 6, 17, 19, 33, 34, 35, 49, 65, 66, 81, 82, 97, 98, 112, 113, 114, 138, 144, 160};

// A floor with gaps, rows of bricks and power blocks, one-way ledges, and
// actors spread over the cells above the floor: of every code in turn, or
// all of one code (when above 0).
std::string BenchStage(int actors, int onlyCode) {
  std::string text = "time -1\ncell # 129\ncell S 0 16\ncell B 1\ncell P 16\ncell - 2\n";
  const char* letters = "abcdefghijklmnopqrstuv";
  for (int i = 0; i < static_cast<int>(sizeof kActorCodes / sizeof kActorCodes[0]); ++i)
    text += std::string("cell ") + letters[i] + " 0 " + std::to_string(onlyCode > 0 ? onlyCode : kActorCodes[i]) + "\n";
  text += "map a\nmusic 16\ngrid\n";
  std::string rows[kHeight];
  for (int r = 0; r < kHeight; ++r) rows[r] = std::string(kWidth, '.');
  for (int c = 0; c < kWidth; ++c) {
    rows[0][c] = rows[1][c] = (c % 37 == 20) ? '.' : '#';
    if (c % 9 < 3) rows[6][c] = c % 18 < 9 ? 'B' : 'P';
    if (c % 13 < 4) rows[10][c] = '-';
  }
  rows[2][3] = 'S';
  int placed = 0;
  for (int r = 3; r < kHeight && placed < actors; ++r)
    for (int c = 8; c < kWidth && placed < actors; c += 2)
      if (rows[r][c] == '.') rows[r][c] = letters[placed++ % 22];
  for (int r = kHeight - 1; r >= 0; --r) text += rows[r] + "\n";
  return text + "end\n";
}

// Runs right, turns at the map's ends, jumps every 40 frames.
PadFrame Steer(const Player& player, int frame, bool& goingRight) {
  if (player.left > kWidth - 6) goingRight = false;
  if (player.left < 6) goingRight = true;
  PadFrame held = Buttons({goingRight ? kButtonRight : kButtonLeft});
  if (frame % 40 < 12) held |= Buttons({kButtonJump});
  return held;
}

double UpdatesPerSecond(StageRunner& runner, ScriptedPad& pad, int frames, bool draw) {
  bool goingRight = true;
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < frames; ++frame) {
    pad.Hold(Steer(runner.Hero(), frame, goingRight));
    runner.Frame(draw);
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  return frames / seconds.count();
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int actors = argc > 2 ? std::atoi(argv[2]) : 1000;
  const int onlyCode = argc > 3 ? std::atoi(argv[3]) : 0;
  StageRunner runner;
  runner.WriteStage(kStage, BenchStage(actors, onlyCode));
  for (bool draw : {false, true}) {
    Handle<ScriptedPad> pad(new ScriptedPad);
    runner.Start(kStage, pad, pad, Handle<Controller>(), 99);
    runner.FramesUntil(StageScene::kPlay);
    const double rate = UpdatesPerSecond(runner, *pad, frames, draw);
    std::printf("%d frames, %zu actors, %s: %.0f updates/s (%.1f us each), %d lives left\n", frames,
                runner.State().CurrentArea()->actors.size(), draw ? "drawn every update" : "not drawn", rate,
                1e6 / rate, runner.State().lives);
  }
  return 0;
}
