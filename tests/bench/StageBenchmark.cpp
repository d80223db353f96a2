// Benchmark (not a test): a stand-in stage with many actors played headless
// for a number of frames, with a player that runs back and forth and jumps;
// prints the updates per second without drawing and with a drawn frame
// after every update (real time is 60 updates a second).
//
//   stage_benchmark [frames] [actors]          every actor class mixed
//   stage_benchmark codes [frames] [actors] [code...]
//                                              one object code at a time (the
//                                              given ones, else every code)
//   stage_benchmark bullets [frames] [count]   count bullets of one class at a time
//   stage_benchmark specials [frames] [actors] trains, chained and shy kedamas, one
//                                              code at a time, the player throwing
//                                              orb shots every 16 frames
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "actors/ArcBullet.h"
#include "actors/BriselAcidBullet.h"
#include "actors/DragonBullet.h"
#include "actors/LaserBeam.h"
#include "actors/LaunchBullet.h"
#include "actors/OrbBullet.h"
#include "actors/SplitBullet.h"
#include "actors/StraightBullet.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageRunner.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 30;
constexpr int kStage = 1;

// The object codes of the actor classes the factory makes (a kedama of each
// kind, lifts, the star, the mid-point flag and the knife enemy). Goal
// figures are left out: the first one touched would end the stage.
const int kActorCodes[] = {1,  2,  3,  6,  17, 19,  32,  33,  34,  35,  49,  65,
                           66, 81, 82, 97, 98, 112, 113, 114, 138, 144, 147, 160};

// A floor with gaps, rows of bricks and power blocks, one-way ledges, and
// actors of the given codes spread over the cells above the floor.
std::string BenchStage(int actors, const std::vector<int>& codes) {
  std::string text = "time -1\ncell # 129\ncell S 0 16\ncell B 1\ncell P 16\ncell - 2\n";
  const char* letters = "abcdefghijklmnopqrstuvwxyz";
  const int kinds = static_cast<int>(codes.size());
  for (int i = 0; i < kinds; ++i)
    text += std::string("cell ") + letters[i] + " 0 " + std::to_string(codes[static_cast<size_t>(i)]) + "\n";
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
      if (rows[r][c] == '.') rows[r][c] = letters[placed++ % kinds];
  for (int r = kHeight - 1; r >= 0; --r) text += rows[r] + "\n";
  return text + "end\n";
}

// Runs right, turns at the map's ends, jumps every 40 frames; when
// throwing, presses the action button every 16 frames.
PadFrame Steer(const Player& player, int frame, bool& goingRight, bool throwing) {
  if (player.left > kWidth - 6) goingRight = false;
  if (player.left < 6) goingRight = true;
  PadFrame held = Buttons({goingRight ? kButtonRight : kButtonLeft});
  if (frame % 40 < 12) held |= Buttons({kButtonJump});
  if (throwing && frame % 16 == 0) held |= Buttons({kButtonAction});
  return held;
}

// With run clear the player stands still (and the view with it).
double UpdatesPerSecond(StageRunner& runner, ScriptedPad& pad, int frames, bool draw, bool run, bool throwing) {
  bool goingRight = true;
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < frames; ++frame) {
    pad.Hold(run ? Steer(runner.Hero(), frame, goingRight, throwing) : 0);
    runner.Frame(draw);
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  return frames / seconds.count();
}

// One bullet of each class that stays where it is made, in the view and
// away from the player, for as long as the run lasts.
using BulletMaker = std::function<void(float x, float y)>;
struct BulletKind {
  const char* name;
  BulletMaker make;
};

const BulletKind kBulletKinds[] = {
    {"StraightBullet",
     [](float x, float y) {
       LaunchBullet<StraightBullet>([&](StraightBullet& b) {
         b.SetImage("red.png", 16.0f, 16.0f, 0);
         b.SetBox(x, y, 0.25f, 0.25f);
       });
     }},
    {"OrbBullet",
     [](float x, float y) {
       LaunchBullet<OrbBullet>([&](OrbBullet& b) {
         b.SetImage("purple.png", 16.0f, 16.0f, 0);
         b.SetBox(x, y, 0.25f, 0.25f);
       });
     }},
    {"ArcBullet",
     [](float x, float y) {
       LaunchBullet<ArcBullet>([&](ArcBullet& b) {
         b.SetImage("knifeR.png", 32.0f, 16.0f, 0);
         b.SetBox(x, y, 0.25f, 0.25f);
       });
     }},
    {"BriselAcidBullet",
     [](float x, float y) {
       LaunchBullet<BriselAcidBullet>([&](BriselAcidBullet& b) {
         b.Init(x, y);
         b.Freeze();
       });
     }},
    {"DragonBullet",
     [](float x, float y) {
       LaunchBullet<DragonBullet>([&](DragonBullet& b) {
         b.SetImage("dragon_c.png");
         b.SetAnchor(x, y, 3.0f, 8.0f);
         b.SetMode(0.0f, 256);
       });
     }},
    {"LaserBeam",
     [](float x, float y) {
       LaunchBullet<LaserBeam>([&](LaserBeam& b) {
         b.SetImage("laser_blue.png", 8.0f);
         b.SetOrigin(x, y, 0.0f, 0.0f);
         b.SetActiveWindow(0, 1 << 30);
       });
     }},
    {"SplitBullet",
     [](float x, float y) { LaunchBullet<SplitBullet>([&](SplitBullet& b) { b.SetBox(x, y, 0.5f, 0.5f); }); }},
};

void Report(const char* what, int frames, StageRunner& runner, int count, bool draw, double rate) {
  std::printf("%s, %d frames, %d objects, %s: %.0f updates/s (%.1f us each), %d lives left\n", what, frames, count,
              draw ? "drawn every update" : "not drawn", rate, 1e6 / rate, runner.State().lives);
}

// Plays the stage twice (not drawn, drawn); bullets, when given, are made
// once play has begun, and the player then stands still. A throwing player
// takes the orb form.
void Time(StageRunner& runner, const char* what, int frames, int count, const std::function<void()>& bullets,
          bool throwing = false) {
  for (bool draw : {false, true}) {
    Handle<ScriptedPad> pad(new ScriptedPad);
    runner.Start(kStage, pad, pad, Handle<Controller>(), 99);
    runner.FramesUntil(StageScene::kPlay);
    if (bullets) bullets();
    if (throwing) runner.Hero().SetOrbForm();
    Report(what, frames, runner, count, draw, UpdatesPerSecond(runner, *pad, frames, draw, !bullets, throwing));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string word = argc > 1 ? argv[1] : "";
  const std::string mode = word == "codes" || word == "bullets" || word == "specials" ? word : "mixed";
  const int first = mode == "mixed" ? 1 : 2;
  const int frames = argc > first ? std::atoi(argv[first]) : 10000;
  const int count = argc > first + 1 ? std::atoi(argv[first + 1]) : 1000;
  const std::vector<int> allCodes(std::begin(kActorCodes), std::end(kActorCodes));
  StageRunner runner;
  if (mode == "mixed") {
    runner.WriteStage(kStage, BenchStage(count, allCodes));
    Time(runner, "every class", frames, count, nullptr);
  } else if (mode == "codes") {
    std::vector<int> codes;
    for (int i = first + 2; i < argc; ++i) codes.push_back(std::atoi(argv[i]));
    for (int code : codes.empty() ? allCodes : codes) {
      runner.WriteStage(kStage, BenchStage(count, {code}));
      Time(runner, ("code " + std::to_string(code)).c_str(), frames, count, nullptr);
    }
  } else if (mode == "specials") {
    // Trains (120 boxes to each shot), chained kedamas (a chain step a
    // frame) and shy kedamas.
    for (int code : {114, 35, 113}) {
      runner.WriteStage(kStage, BenchStage(count, {code}));
      Time(runner, ("code " + std::to_string(code) + " with shots").c_str(), frames, count, nullptr, true);
    }
  } else {
    runner.WriteStage(kStage, BenchStage(0, allCodes));
    for (const BulletKind& kind : kBulletKinds) {
      Time(runner, kind.name, frames, count, [&kind, count] {
        // Spread over the view's upper half, above the player.
        for (int i = 0; i < count; ++i) kind.make(2.0f + static_cast<float>(i % 160) * 0.1f, 9.0f + (i / 160) % 5);
      });
    }
  }
  return 0;
}
