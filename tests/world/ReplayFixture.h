#pragma once
// A kept replay of a stand-in stage, tests/replays/areaNNNN.rpy, and what its
// playback ends with, areaNNNN.expect beside it (see KeptReplayFiles.h):
// played as the game plays a replay from the title (a fresh StageScene of the
// replay's cell with start values 300, 5 lives, high score 0, the
// replay-playback flag and a ReplayPad), drawn or not.
//
// A stage's plain kept replay ends cleared. A named variant of it,
// areaNNNN-NAME.rpy and .expect, keeps a fight as it ends: a loss on
// purpose, an encounter that stops before any goal, or a clear through the
// other exit.
#include <cstdint>
#include <string>

#include "engine/ByteBuffer.h"
#include "frontend/ReplayFile.h"
#include "tests/support/stage/StageRunner.h"
#include "tests/world/KeptReplayFiles.h"

struct PlayedReplay {
  ReplayOutcome outcome;
  std::uint32_t framesRead = 0;  // by the stage when it finished
};

// A replay file's bytes read through the game's ReplayFile (by way of the
// runner's base folder), its input; throws std::runtime_error unless the file
// reads and plays the stage.
ByteBuffer ReadReplayInputs(StageRunner& runner, const std::string& bytes, int stageId, ReplayFile& replay);
// The same replay file written by the game's ReplayFile, its bytes.
std::string WriteReplayBytes(StageRunner& runner, ReplayFile& replay);

// Plays the recording on the stage (its folder in the runner's base folder)
// until the stage finishes or the recording runs out.
PlayedReplay PlayReplay(StageRunner& runner, int stageId, const ByteBuffer& inputs, bool draw);

struct FixtureCheck {
  ReplayOutcome kept;  // as the .expect file says
  std::vector<std::string> failures;
};

// Plays a kept replay of a folder (its stage in the runner's base folder)
// and holds its end to the kept one; each failure names the command that
// records it again.
FixtureCheck CheckFixture(StageRunner& runner, const FixtureId& fixture, const std::string& folder, bool draw);
