// Records and re-hashes the kept replays of the stand-in stages
// (tests/replays/areaNNNN.rpy and .expect); tools/replays.sh runs it.
//
//   replay_fixtures record NNNN <key script or .rpy> <folder>
//   replay_fixtures rehash NNNN <folder>
//
// record plays the input headless on the stage as the tables make it and
// writes both files only when the stage ends cleared, drawn and undrawn
// alike; the recording is cut at the frame the stage ended on. rehash keeps
// the recording and rewrites the hash only, when nothing else moved.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/PadFrame.h"
#include "frontend/ReplayFile.h"
#include "tests/support/stage/KeyScript.h"
#include "tests/support/stage/StageRunner.h"
#include "tests/world/ReplayFixture.h"
#include "tests/world/StandInWorld.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes beside the file and renames, so that a failed write leaves the old
// file as it was.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary);
    out << bytes;
    if (!out.flush()) throw std::runtime_error("cannot write " + part.string());
  }
  std::filesystem::rename(part, path);
}

int StageIdArgument(const std::string& text) {
  if (text.size() != 4 || text.find_first_not_of("0123456789") != std::string::npos)
    throw std::runtime_error("a stage id is four digits, not \"" + text + "\"");
  return std::stoi(text);
}

struct Session {
  explicit Session(int stageId) : stageId(stageId) {
    const StandInStage* stage = world.Find(stageId);
    if (stage == nullptr) throw std::runtime_error("no stage " + std::to_string(stageId) + " in the asset tables");
    if (!stage->error.empty()) throw std::runtime_error(stage->error);
    world.WriteInto(runner.folder);
  }

  // Played drawn and undrawn: one outcome, or a clear refusal.
  PlayedReplay PlayBoth(const ByteBuffer& inputs) {
    const PlayedReplay drawn = PlayReplay(runner, stageId, inputs, true);
    const PlayedReplay undrawn = PlayReplay(runner, stageId, inputs, false);
    const std::vector<std::string> differences = OutcomeDifferences(drawn.outcome, undrawn.outcome);
    if (!differences.empty() || drawn.finished != undrawn.finished)
      throw std::runtime_error("drawn and undrawn play differ (a fault in the game): " +
                               (differences.empty() ? std::string("finished") : differences.front()));
    return drawn;
  }

  int stageId;
  StandInWorld world;
  StageRunner runner;
};

std::string Describe(StageRunner& runner, const PlayedReplay& played) {
  const Player& hero = runner.Hero();
  std::ostringstream text;
  text << "finished " << played.finished << ", result " << played.outcome.result << ", lives " << played.outcome.lives
       << ", map " << runner.State().currentArea << ", player at x " << hero.left << " bottom " << hero.bottom
       << ", scene state " << runner.Scene().state << ", " << played.framesRead << " of " << played.outcome.frames
       << " frames read";
  return text.str();
}

int Record(int stageId, const std::filesystem::path& source, const std::filesystem::path& folder) {
  Session session(stageId);
  ReplayFile replay(ReplayFile::kRead);
  const std::string bytes = ReadFile(source);
  const bool fromGame = source.extension() == ".rpy";
  ByteBuffer inputs =
      fromGame ? ReadReplayInputs(session.runner, bytes, stageId, replay) : ReadKeyScript(bytes, source.string());
  PlayedReplay played = session.PlayBoth(inputs);
  if (!played.finished || (played.outcome.result != 1 && played.outcome.result != 2)) {
    std::cerr << "refused: the stage did not end cleared (" << Describe(session.runner, played) << ")\n";
    return 1;
  }
  // Cut after the last frame the stage read, then checked again.
  inputs = ByteBuffer::CopyOf(inputs.Data(), played.framesRead * kPadFrameBytes);
  played = session.PlayBoth(inputs);
  if (!played.finished) throw std::runtime_error("the cut recording no longer finishes");

  ReplayFile fixture(ReplayFile::kWrite);
  fixture.playerName = fromGame ? replay.playerName : "KEYS";
  fixture.year = fromGame ? replay.year : 2026;
  fixture.month = fromGame ? replay.month : 1;
  fixture.day = fromGame ? replay.day : 1;
  fixture.area = static_cast<std::uint32_t>(stageId / 1000);
  fixture.column = static_cast<std::uint32_t>(stageId % 1000 / 10);
  fixture.row = static_cast<std::uint32_t>(stageId % 10);
  fixture.score = played.outcome.score;
  fixture.specialScore = played.outcome.specialScore;
  fixture.SetInputs(inputs);
  const std::filesystem::path base = folder / std::filesystem::path(FixturePath(stageId, "")).filename();
  WriteFile(base.string() + ".rpy", WriteReplayBytes(session.runner, fixture));
  WriteFile(base.string() + ".expect", FormatOutcome(played.outcome));
  const std::filesystem::path keys = base.string() + ".keys";
  if (!fromGame && (!std::filesystem::exists(keys) || !std::filesystem::equivalent(source, keys)))
    WriteFile(keys, bytes);
  std::cout << FormatOutcome(played.outcome);
  return 0;
}

int Rehash(int stageId, const std::filesystem::path& folder) {
  Session session(stageId);
  const std::filesystem::path base = folder / std::filesystem::path(FixturePath(stageId, "")).filename();
  const std::string expectPath = base.string() + ".expect";
  const ReplayOutcome expected = ParseOutcome(ReadFile(expectPath), expectPath);
  ReplayFile replay(ReplayFile::kRead);
  const PlayedReplay played =
      session.PlayBoth(ReadReplayInputs(session.runner, ReadFile(base.string() + ".rpy"), stageId, replay));
  ReplayOutcome sameHash = played.outcome;
  sameHash.hash = expected.hash;
  const std::vector<std::string> moved = OutcomeDifferences(expected, sameHash);
  if (!played.finished || !moved.empty()) {
    std::cerr << "refused: more than the hash moved (" << Describe(session.runner, played) << ")\n";
    for (const std::string& difference : moved) std::cerr << "  " << difference << "\n";
    std::cerr << "record it again: " << RecordCommand(stageId) << "\n";
    return 1;
  }
  WriteFile(expectPath, FormatOutcome(played.outcome));
  std::cout << FormatOutcome(played.outcome);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() == 4 && args[0] == "record") return Record(StageIdArgument(args[1]), args[2], args[3]);
    if (args.size() == 3 && args[0] == "rehash") return Rehash(StageIdArgument(args[1]), args[2]);
  } catch (const std::exception& e) {
    std::cerr << "refused: " << e.what() << "\n";
    return 1;
  }
  std::cerr << "usage: replay_fixtures record NNNN <key script or .rpy> <folder>\n"
               "       replay_fixtures rehash NNNN <folder>\n";
  return 2;
}
