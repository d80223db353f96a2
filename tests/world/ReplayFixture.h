#pragma once
// A kept replay of a stand-in stage, tests/replays/areaNNNN.rpy, and what its
// playback ends with, areaNNNN.expect beside it: played as the game plays a
// replay from the title (a fresh StageScene of the replay's cell with start
// values 300, 5 lives, high score 0, the replay-playback flag and a
// ReplayPad), drawn or not.
//
// The .expect file, one "name value" a line ('#' a comment):
//   stage 0010 / frames 812 / result 1 / score 2300 / special 0 / lives 5 /
//   hash 0123456789abcdef (the final StageStateHash)
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ByteBuffer.h"
#include "frontend/ReplayFile.h"
#include "tests/support/stage/StageRunner.h"

struct ReplayOutcome {
  int stageId = 0;
  std::uint32_t frames = 0;  // of the recording
  int result = 0;
  std::uint32_t score = 0;
  std::uint32_t specialScore = 0;
  int lives = 0;
  std::uint64_t hash = 0;
};

struct PlayedReplay {
  ReplayOutcome outcome;
  bool finished = false;         // within the recording's frames
  std::uint32_t framesRead = 0;  // by the stage when it finished
};

// A replay file's bytes read through the game's ReplayFile (by way of the
// runner's base folder), its input; throws std::runtime_error unless the file
// reads and plays the stage.
ByteBuffer ReadReplayInputs(StageRunner& runner, const std::string& bytes, int stageId, ReplayFile& replay);
// The same replay file written by the game's ReplayFile, its bytes.
std::string WriteReplayBytes(StageRunner& runner, ReplayFile& replay);

// Plays the recording on the stage (its folder in the runner's base folder).
PlayedReplay PlayReplay(StageRunner& runner, int stageId, const ByteBuffer& inputs, bool draw);

std::string FormatOutcome(const ReplayOutcome& outcome);
// Throws std::runtime_error naming the source and what is missing or bad.
ReplayOutcome ParseOutcome(const std::string& text, const std::string& sourceName);
// "name: expected X, played Y" for each value that differs.
std::vector<std::string> OutcomeDifferences(const ReplayOutcome& expected, const ReplayOutcome& played);

// "tests/replays/areaNNNN" + extension, relative to the source root.
std::string FixturePath(int stageId, const std::string& extension);
// The commands that record a stage's fixture again from its key script, and
// that rewrite its hash alone.
std::string RecordCommand(int stageId);
std::string RehashCommand(int stageId);
