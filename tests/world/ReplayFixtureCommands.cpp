/*
 * Parses a replay_fixtures command line and carries it out. RunReplayFixtureCommand picks record
 * or rehash, sends a record of the game session to RecordSession, and otherwise builds a Session
 * that writes the stage into its runner before anything plays. Record reads a .rpy through the
 * game's ReplayFile, or any other file as a key script, plays it drawn and undrawn, holds the end
 * to the plain or --result rule, cuts a finished recording to the frames read, and writes .rpy,
 * .expect and, for a key script, .keys. Rehash replays the kept .rpy and rewrites .expect only
 * when the hash alone changed.
 */
#include "tests/world/ReplayFixtureCommands.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/PadFrame.h"
#include "frontend/ReplayFile.h"
#include "tests/support/stage/KeyScript.h"
#include "tests/world/ReplayFixture.h"
#include "tests/world/WholeGame.h"

namespace {

// Writes beside the file and renames, so that a failed write leaves the old
// file as it was.
void WriteFile(const std::string& path, const std::string& bytes) {
  // The .part file sits beside the target, and the target is touched only by the rename, after the
  // stream has flushed.
  const std::string part = path + ".part";
  {
    std::ofstream out(part, std::ios::binary);
    out << bytes;
    // The inner block closes the stream before the rename; a failed flush throws before the rename
    // is reached.
    if (!out.flush()) throw std::runtime_error("cannot write " + part);
  }
  std::filesystem::rename(part, path);
}

int ResultArgument(const std::string& text) {
  // Only 1 to 9 decimal digits pass, which keeps std::stoi below int overflow (999999999 at most)
  // and rejects a sign, so "-1" is refused here rather than read as a negative result.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    throw std::runtime_error("--result takes the result the stage ends with, a number such as 0, not \"" + text + "\"");
  return std::stoi(text);
}

struct Session {
  Session(const FixtureId& fixture, const StageWriter& writeStage, const std::string& folder)
      : fixture(fixture), folder(folder) {
    // The stage is in the runner's base folder before any replay is read or played; a writer that
    // throws for an unknown id ends the command as a refusal with code 1.
    writeStage(fixture.stageId, runner);
  }

  std::string File(const std::string& extension) const { return FixtureFile(folder, fixture, extension); }

  // Played drawn and undrawn: one outcome, or a clear refusal.
  PlayedReplay PlayBoth(const ByteBuffer& inputs) {
    const PlayedReplay drawn = PlayReplay(runner, fixture.stageId, inputs, true);
    const PlayedReplay undrawn = PlayReplay(runner, fixture.stageId, inputs, false);
    // Only the outcomes are compared, and only the first difference is reported; framesRead is
    // taken from the drawn play.
    const std::vector<std::string> differences = OutcomeDifferences(drawn.outcome, undrawn.outcome);
    if (!differences.empty())
      throw std::runtime_error("drawn and undrawn play differ (a fault in the game): " + differences.front());
    return drawn;
  }

  // The hero, current area and scene state are read from the runner when this is called, which is
  // after PlayBoth's undrawn play.
  std::string Describe(const PlayedReplay& played) {
    const Player& hero = runner.Hero();
    std::ostringstream text;
    text << "finished " << played.outcome.finished << ", result " << played.outcome.result << ", lives "
         << played.outcome.lives << ", map " << runner.State().currentArea << ", player at x " << hero.left
         << " bottom " << hero.bottom << ", scene state " << runner.Scene().state << ", " << played.framesRead << " of "
         << played.outcome.frames << " frames read";
    return text.str();
  }

  FixtureId fixture;
  std::string folder;
  StageRunner runner;
};

int Record(Session& session, const std::string& source, std::optional<int> keptResult, std::ostream& out,
           std::ostream& err) {
  const FixtureId& fixture = session.fixture;
  const int stageId = fixture.stageId;
  // Filled only when the source is a .rpy; for a key script its name and date fields are not used
  // below.
  ReplayFile replay(ReplayFile::kRead);
  const std::string bytes = ReadWholeFile(source);
  // Only a .rpy extension makes a game replay; any other file, a .keys included, is parsed as a
  // key script.
  const bool fromGame = std::filesystem::path(source).extension() == ".rpy";
  ByteBuffer inputs =
      fromGame ? ReadReplayInputs(session.runner, bytes, stageId, replay) : ReadKeyScript(bytes, source);
  PlayedReplay played = session.PlayBoth(inputs);
  const int result = played.outcome.result;
  // Results 1 and 2 count as cleared only when the stage finished; a recording that runs out first
  // is never cleared.
  const bool cleared = played.outcome.finished && (result == 1 || result == 2);
  // The one plain end besides a clear: the ending's, which a replay's
  // playback stops after its course clear with result 0.
  if (keptResult && fixture.variant.empty() && !(played.outcome.finished && *keptResult == 0)) {
    err << "refused: a plain kept replay ends cleared, or as the ending ends in playback (--result 0); keep "
           "another end as a variant, NNNN-NAME ("
        << session.Describe(played) << ")\n";
    return 1;
  }
  // With --result, the played result must equal it whether or not the stage finished; without it,
  // the end must be cleared. For example stand.keys on 0500-stop with --result 0 ends unfinished
  // with result 0 and is kept.
  if (keptResult ? result != *keptResult : !cleared) {
    err << "refused: "
        << (keptResult
                ? "the stage ended with result " + std::to_string(result) + ", not " + std::to_string(*keptResult)
                : std::string("the stage did not end cleared"))
        << " (" << session.Describe(played) << ")\n";
    if (!keptResult) err << "to keep this end, record it as a variant, NNNN-NAME, with --result " << result << "\n";
    return 1;
  }
  // An unfinished play keeps its whole input.
  if (played.outcome.finished) {
    // Cut after the last frame the stage read, then checked again.
    inputs = ByteBuffer::CopyOf(inputs.Data(), played.framesRead * kPadFrameBytes);
    // Played both ways again because the shorter input must still finish with the same result
    // before it is written.
    played = session.PlayBoth(inputs);
    if (!played.outcome.finished || played.outcome.result != result)
      throw std::runtime_error("the cut recording no longer ends so");
  }

  ReplayFile kept(ReplayFile::kWrite);
  // A game replay keeps its recorded player name and date; a key script gets fixed ones.
  kept.playerName = fromGame ? replay.playerName : "KEYS";
  kept.year = fromGame ? replay.year : 2026;
  kept.month = fromGame ? replay.month : 1;
  kept.day = fromGame ? replay.day : 1;
  // The stage id splits into the replay's cell: 3042 gives area 3, column 4, row 2, matching the
  // area * 1000 + column * 10 + row ids of the world map.
  kept.area = static_cast<std::uint32_t>(stageId / 1000);
  kept.column = static_cast<std::uint32_t>(stageId % 1000 / 10);
  kept.row = static_cast<std::uint32_t>(stageId % 10);
  kept.score = played.outcome.score;
  kept.specialScore = played.outcome.specialScore;
  kept.SetInputs(inputs);
  WriteFile(session.File(".rpy"), WriteReplayBytes(session.runner, kept));
  WriteFile(session.File(".expect"), FormatOutcome(fixture, played.outcome));
  const std::string keys = session.File(".keys");
  // The script is copied to .keys unless the source already is that file, so recording again from
  // the kept .keys does not rewrite it onto itself.
  if (!fromGame && (!std::filesystem::exists(keys) || !std::filesystem::equivalent(source, keys)))
    WriteFile(keys, bytes);
  out << FormatOutcome(fixture, played.outcome);
  return 0;
}

// The kept input is not changed; only .expect may be rewritten.
int Rehash(Session& session, std::ostream& out, std::ostream& err) {
  const FixtureId& fixture = session.fixture;
  const std::string expectPath = session.File(".expect");
  const ReplayOutcome expected = ParseOutcome(ReadWholeFile(expectPath), expectPath);
  ReplayFile replay(ReplayFile::kRead);
  const PlayedReplay played =
      session.PlayBoth(ReadReplayInputs(session.runner, ReadWholeFile(session.File(".rpy")), fixture.stageId, replay));
  ReplayOutcome sameHash = played.outcome;
  // Copying the kept hash into the played outcome makes the comparison cover every field but the
  // hash.
  sameHash.hash = expected.hash;
  const std::vector<std::string> moved = OutcomeDifferences(expected, sameHash);
  if (!moved.empty()) {
    err << "refused: more than the hash moved (" << session.Describe(played) << ")\n";
    for (const std::string& difference : moved) err << "  " << difference << "\n";
    // The printed command carries the kept result, not the newly played one.
    err << "record it again: " << RecordCommand(fixture, expected.result) << "\n";
    return 1;
  }
  WriteFile(expectPath, FormatOutcome(fixture, played.outcome));
  out << FormatOutcome(fixture, played.outcome);
  return 0;
}

// The whole game's session: played from its script in the folder, its end
// written when it is the whole game.
int RecordSession(const std::string& source, const std::string& folder, std::ostream& out, std::ostream& err) {
  const std::string script = folder + "/" + kGameSession + ".keys";
  // Any path to folder/game.keys passes, checked with equivalent; this ties the given source to
  // the script that PlayWholeGame plays from the folder, since the source itself is never read.
  if (!std::filesystem::exists(source) || !std::filesystem::equivalent(source, script)) {
    err << "refused: the whole game's session is played from its script in the folder, " << script << "\n";
    return 1;
  }
  const PlayedGame played = PlayWholeGame(folder, true);
  if (!played.failures.empty()) {
    err << "refused: the session is not the whole game:\n";
    for (const std::string& failure : played.failures) err << "  " << failure << "\n";
    return 1;
  }
  const std::string text = FormatSessionEnd(played.end);
  WriteFile(folder + "/" + kGameSession + ".expect", text);
  out << text;
  return 0;
}

}  // namespace

int RunReplayFixtureCommand(const std::vector<std::string>& args, const StageWriter& writeStage, std::ostream& out,
                            std::ostream& err) {
  const std::size_t count = args.size();
  // record takes exactly four words, or six when the fifth is --result; rehash takes exactly
  // three. Anything else, five words for example, prints the usage and returns 2.
  const bool record = count >= 1 && args[0] == "record" && (count == 4 || (count == 6 && args[4] == "--result"));
  const bool rehash = count == 3 && args[0] == "rehash";
  if (!record && !rehash) {
    err << "usage: replay_fixtures record NNNN[-NAME] <key script or .rpy> <folder> [--result N]\n"
           "       replay_fixtures record game <the session's script, game.keys> <folder>\n"
           "       replay_fixtures rehash NNNN[-NAME] <folder>\n";
    return 2;
  }
  try {
    // Tested before any fixture name is parsed, so "game" never reaches ParseFixtureName; rehash
    // game and record game with --result are refused here.
    if (args[1] == kGameSession) {
      if (!record || count != 4) {
        err << "refused: the whole game's session is recorded, with no --result: record " << kGameSession
            << " <its script> <folder>\n";
        return 1;
      }
      return RecordSession(args[2], args[3], out, err);
    }
    const FixtureId fixture = ParseFixtureName(args[1]);
    std::optional<int> keptResult;
    // A count of 6 only passes the checks above for record, so rehash never carries a result.
    if (count == 6) keptResult = ResultArgument(args[5]);
    // The folder is the fourth word for record and the third for rehash.
    Session session(fixture, writeStage, args[record ? 3 : 2]);
    return record ? Record(session, args[2], keptResult, out, err) : Rehash(session, out, err);
  } catch (const std::exception& e) {
    err << "refused: " << e.what() << "\n";
    return 1;
  }
}
