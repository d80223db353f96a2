#pragma once
// The kept replays' files in tests/replays, without playing them: their
// names (areaNNNN.keys, .rpy and .expect, and the named variants
// areaNNNN-NAME), the commands that record them, and the .expect file, one
// "name value" a line ('#' a comment):
//   stage 0010 / frames 812 / result 1 / score 2300 / special 0 / lives 5 /
//   hash 0123456789abcdef (the final StageStateHash)
// and "finished 0" when the stage was still running as its recording ran
// out (a variant only; the stage finished when the line is missing).
//
// A variant name is a lower-case letter, then lower-case letters, digits and
// '-', 32 characters at most. Beside the stages' kept replays the folder
// holds the whole game's session (game.keys and game.expect, see
// GameSession.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The whole game's session beside the kept replays: "game", its script
// game.keys and its recorded end game.expect.
inline constexpr const char kGameSession[] = "game";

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
// name order, the whole game's session left out; throws std::runtime_error
// naming a file that is none of them.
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

std::string FormatOutcome(const FixtureId& fixture, const ReplayOutcome& outcome);
// Throws std::runtime_error naming the source and what is missing or bad.
ReplayOutcome ParseOutcome(const std::string& text, const std::string& sourceName);
// "name: expected X, played Y" for each value that differs.
std::vector<std::string> OutcomeDifferences(const ReplayOutcome& expected, const ReplayOutcome& played);
