#pragma once
// Record and replay of whole stages. A stage is played once with live input
// (keys held on the headless keyboard, read and recorded by the input
// manager's Pad) and once on a fresh StageScene fed the recording through a
// ReplayPad; after every update from Controller::Begin on, the whole play
// state is folded into one number (StageStateHash), and the two runs must
// give the same numbers frame by frame. Drawing, or not drawing, must not
// change any of them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ByteBuffer.h"
#include "engine/PadFrame.h"
#include "stage/StageScene.h"
#include "tests/support/stage/StageRunner.h"

// The play state after an update: the scene's state machine, the GameState's
// counters and flags, the camera, every field of the player that play reads,
// and every actor, item, bullet, block and slot scene (an event runner with
// its script's progress) of every map.
std::uint64_t StageStateHash(const StageScene& scene);

struct ReplayOptions {
  bool draw = true;
  int frameSkip = 0;  // drawn after every frameSkip + 1 updates
  int lives = 9;
  // Called before each update from the first Begin on, with the number of
  // updates since that Begin (the same in every run of a stage).
  std::function<void(StageScene&, int frame)> beforeFrame;
};

struct ReplayRun {
  std::vector<std::uint64_t> hashes;  // from the last Controller::Begin on
  ByteBuffer recording;               // the live run's
  int begins = 0;
  bool finished = false;
};

// The buttons held in each frame of a live run, counted from the scene's
// first update.
using InputScript = std::function<PadFrame(int frame)>;

// The updates of a stage before play begins (its intro).
constexpr int kUpdatesBeforePlay = 103;
// A key script's recording (tests/support/stage/KeyScript.h) as live input:
// its first frame held in the first update of play. The frames a live run
// needs for it are kUpdatesBeforePlay more than the recording holds.
InputScript KeyScriptInput(const ByteBuffer& recording);

// Plays the stage live for frames updates (or until it finishes).
ReplayRun PlayLive(StageRunner& runner, int stageId, const InputScript& script, int frames,
                   const ReplayOptions& options);
// Plays the recording on a fresh scene until it is used up (or the stage
// finishes): as many updates after Begin as it holds frames.
ReplayRun PlayBack(StageRunner& runner, int stageId, const ByteBuffer& recording, const ReplayOptions& options);

// The first frame at which two runs differ, or -1 when they agree (a run
// that stops early differs at its end).
int FirstDifference(const ReplayRun& a, const ReplayRun& b);
