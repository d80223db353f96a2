#pragma once
// A kept replay of a stand-in stage, tests/replays/areaNNNN.rpy, and what its
// playback ends with, areaNNNN.expect beside it: played as the game plays a
// replay from the title (a fresh StageScene of the replay's cell with start
// values 300, 5 lives, high score 0, the replay-playback flag and a
// ReplayPad), drawn or not.
//
// A stage's plain kept replay ends cleared. A named variant of it,
// areaNNNN-NAME.rpy and .expect, keeps a fight as it ends: a loss on
// purpose, an encounter that stops before any goal. A variant name is a
// lower-case letter, then lower-case letters, digits and '-', 32 characters
// at most.
//
// The .expect file, one "name value" a line ('#' a comment):
//   stage 0010 / frames 812 / result 1 / score 2300 / special 0 / lives 5 /
//   hash 0123456789abcdef (the final StageStateHash)
// and "finished 0" when the stage was still running as its recording ran
// out (a variant only; the stage finished when the line is missing).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/ByteBuffer.h"
#include "frontend/ReplayFile.h"
#include "tests/support/stage/StageRunner.h"

struct FixtureId {
  int stageId = 0;
  std::string variant;  // empty for the stage's plain kept replay
};

// "NNNN" or "NNNN-NAME", as tools/replays.sh takes it.
std::string FixtureName(const FixtureId& fixture);
// Throws std::runtime_error saying what a name must be.
FixtureId ParseFixtureName(const std::string& text);
// folder + "/areaNNNN[-NAME]" + extension.
std::string FixtureFile(const std::string& folder, const FixtureId& fixture, const std::string& extension);
// The fixture's file in tests/replays, relative to the source root.
std::string FixturePath(const FixtureId& fixture, const std::string& extension);
// The source tree's tests/replays.
std::string KeptReplayFolder();
// The bytes of a file; throws std::runtime_error naming it when it cannot
// be read.
std::string ReadWholeFile(const std::string& path);
// Every kept replay a folder holds a file of (.keys, .rpy or .expect), in
// name order; throws std::runtime_error naming a file that is none of them.
std::vector<FixtureId> FindFixtures(const std::string& folder);

// The commands that record a fixture again from its key script (a variant
// keeps the result given, "N" when unknown), and that rewrite its hash
// alone.
std::string RecordCommand(const FixtureId& fixture, std::optional<int> result);
std::string RehashCommand(const FixtureId& fixture);

struct ReplayOutcome {
  int stageId = 0;
  std::uint32_t frames = 0;  // of the recording
  int result = 0;
  std::uint32_t score = 0;
  std::uint32_t specialScore = 0;
  int lives = 0;
  std::uint64_t hash = 0;
  bool finished = true;  // within the recording's frames
};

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

std::string FormatOutcome(const FixtureId& fixture, const ReplayOutcome& outcome);
// Throws std::runtime_error naming the source and what is missing or bad.
ReplayOutcome ParseOutcome(const std::string& text, const std::string& sourceName);
// "name: expected X, played Y" for each value that differs.
std::vector<std::string> OutcomeDifferences(const ReplayOutcome& expected, const ReplayOutcome& played);

struct FixtureCheck {
  ReplayOutcome kept;  // as the .expect file says
  std::vector<std::string> failures;
};

// Plays a kept replay of a folder (its stage in the runner's base folder)
// and holds its end to the kept one; each failure names the command that
// records it again.
FixtureCheck CheckFixture(StageRunner& runner, const FixtureId& fixture, const std::string& folder, bool draw);
