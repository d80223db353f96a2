/*
 * Tests the replay_fixtures commands end to end on a small course written in memory. CourseWriter
 * supplies the stage for two ids, Bench keeps the two key scripts in one temporary folder and the
 * kept replays in another, and Command runs the real RunReplayFixtureCommand and captures its code
 * and streams. The table test records each case and, when it is kept, checks the .expect, the
 * .keys, the fixture check and a rehash that leaves .expect unchanged; otherwise it checks that
 * nothing was written. A second test takes the goal out after recording, and a third tests
 * FindFixtures' name rules.
 */
#include "tests/world/ReplayFixtureCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "tests/support/TempFolder.h"
#include "tests/world/ReplayFixture.h"

namespace {

constexpr int kCourse = 500;     // a goal a short run to the right
constexpr int kOneSecond = 501;  // the same course with a time limit of one second

// One 24-column grid for both ids, with the start S at column 3 of the third row and the goal G
// nine cells right of it; with goal false a dot takes G's place, so the run right passes where the
// goal was and never clears.
std::string Course(int time, bool goal) {
  return "time " + std::to_string(time) +
         "\n"
         "cell # 129\n"
         "cell S 0 16\n"
         "cell G 0 48\n"
         "map a\n"
         "music 16\n"
         "grid\n"
         "........................\n"
         "........................\n"
         "...S........" +
         (goal ? "G" : ".") +
         "...........\n"
         "########################\n"
         "end\n";
}

// Right to the goal, then OK now and then until the tally is confirmed.
std::string ClearingKeys() {
  // The leading wait, the run right, then twenty rounds of a pause and an OK press, so the tally
  // is confirmed as long as it needs no more than twenty presses.
  std::string keys = "10\n90 right\n";
  for (int i = 0; i < 20; ++i) keys += "30\n2 ok\n";
  return keys;
}

// Stands still: on the course, well past the time limit of the short one,
// whose time over ends the stage.
const char kStandingKeys[] = "3000\n";

StageWriter CourseWriter(bool goal) {
  return [goal](int stageId, StageRunner& runner) {
    // Any other id throws, so the command refuses it as a refusal with code 1.
    if (stageId != kCourse && stageId != kOneSecond) throw std::runtime_error("no such stage");
    // 0500 gets a time of 300 and 0501 a time of 1, so standing still ends the stage by time over
    // only on 0501; on 0500 the input runs out first and the play ends unfinished.
    runner.WriteStage(stageId, Course(stageId == kCourse ? 300 : 1, goal));
  };
}

struct CommandRun {
  int exitCode;
  std::string out;
  std::string err;
};

// goal defaults to true, the course with its goal.
CommandRun Command(const std::vector<std::string>& args, bool goal = true) {
  std::ostringstream out, err;
  const int exitCode = RunReplayFixtureCommand(args, CourseWriter(goal), out, err);
  return {exitCode, out.str(), err.str()};
}

class Bench {
 public:
  Bench() {
    sources.Write("clear.keys", ClearingKeys());
    sources.Write("stand.keys", kStandingKeys);
  }

  CommandRun Record(const std::string& name, const std::string& script, const std::vector<std::string>& more) {
    // sources / script is the script's path in the sources folder; more goes after the folder,
    // where the command looks for --result N.
    std::vector<std::string> args = {"record", name, sources / script, Folder()};
    args.insert(args.end(), more.begin(), more.end());
    return Command(args);
  }
  CommandRun Rehash(const std::string& name, bool goal = true) { return Command({"rehash", name, Folder()}, goal); }
  std::string Folder() const { return kept.MakeFolder("replays"); }
  // What the check of the kept replays finds on the course.
  FixtureCheck Check(const FixtureId& fixture, bool goal = true) {
    // A runner of its own with the course written in, apart from any runner a command used.
    StageRunner runner;
    CourseWriter(goal)(fixture.stageId, runner);
    return CheckFixture(runner, fixture, Folder(), false);
  }

  TempFolder sources;
  TempFolder kept;
};

TEST(ReplayFixtureCommands, RecordKeepsClearedEndsAndUnclearedOnesOnlyAsTheResultGiven) {
  struct Kept {
    int result;
    bool finished;
    int lives;
  };
  struct Case {
    const char* what;
    std::string name;
    const char* script;
    std::vector<std::string> more;
    std::optional<Kept> kept;  // else refused, saying so
    const char* says;
  };
  // says is looked for in out when the case is kept and in err when it is refused; a loss on 0501
  // with --result 0, for example, is kept as finished with lives -1.
  const Case cases[] = {
      {"a cleared run", "0500", "clear.keys", {}, Kept{1, true, 5}, "result 1"},
      {"a cleared run as a variant", "0500-goal", "clear.keys", {}, Kept{1, true, 5}, "--result 1"},
      {"an uncleared end", "0500", "stand.keys", {}, std::nullopt, "did not end cleared"},
      {"an uncleared variant without its result", "0500-stop", "stand.keys", {}, std::nullopt, "--result 0"},
      {"a stop before any goal", "0500-stop", "stand.keys", {"--result", "0"}, Kept{0, false, 5}, "finished 0"},
      {"a loss", "0501-loss", "stand.keys", {"--result", "0"}, Kept{0, true, -1}, "lives -1"},
      {"a result other than the played one",
       "0500-stop",
       "stand.keys",
       {"--result", "1"},
       std::nullopt,
       "ended with result 0, not 1"},
      {"a result that is no number", "0500-stop", "stand.keys", {"--result", "-1"}, std::nullopt, "--result takes"},
      {"a plain kept replay with a result", "0500", "stand.keys", {"--result", "0"}, std::nullopt, "ends cleared"},
      // The ending's end: the stage itself ends with result 0 in playback.
      {"a plain kept replay ending with result 0",
       "0501",
       "stand.keys",
       {"--result", "0"},
       Kept{0, true, -1},
       "--result 0"},
      {"a capital in the name", "0500-Stop", "stand.keys", {"--result", "0"}, std::nullopt, "a variant name is"},
      {"an underscore in the name", "0500-a_b", "clear.keys", {}, std::nullopt, "a variant name is"},
      {"a name that starts with a digit", "0500-2nd", "clear.keys", {}, std::nullopt, "a variant name is"},
      {"an empty name", "0500-", "clear.keys", {}, std::nullopt, "a variant name is"},
      {"a name too long", "0500-" + std::string(33, 'a'), "clear.keys", {}, std::nullopt, "a variant name is"},
      {"a stage id of three digits", "500-stop", "clear.keys", {}, std::nullopt, "four digits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh Bench per case, so every record starts from an empty kept folder.
    Bench bench;
    const CommandRun run = bench.Record(c.name, c.script, c.more);
    EXPECT_NE((c.kept ? run.out : run.err).find(c.says), std::string::npos) << run.out << run.err;
    if (!c.kept) {
      EXPECT_EQ(run.exitCode, 1);
      // Holds only because every refusal comes before the first WriteFile.
      EXPECT_TRUE(std::filesystem::is_empty(bench.Folder())) << "a refusal writes nothing";
      continue;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const FixtureId fixture = ParseFixtureName(c.name);
    const std::string expect = bench.kept.ReadText("replays/area" + c.name + ".expect");
    const ReplayOutcome outcome = ParseOutcome(expect, c.what);
    EXPECT_EQ(outcome.result, c.kept->result);
    EXPECT_EQ(outcome.finished, c.kept->finished);
    EXPECT_EQ(outcome.lives, c.kept->lives);
    // The .expect text carries the command that records it again, with the kept result.
    EXPECT_NE(expect.find(RecordCommand(fixture, c.kept->result)), std::string::npos) << expect;
    EXPECT_TRUE(bench.kept.Exists("replays/area" + c.name + ".keys"));
    // The .rpy, .expect and .keys of one name count as a single fixture.
    EXPECT_EQ(FindFixtures(bench.Folder()).size(), 1u);

    const FixtureCheck check = bench.Check(fixture);
    EXPECT_TRUE(check.failures.empty()) << check.failures.front();
    const CommandRun rehash = bench.Rehash(c.name);
    EXPECT_EQ(rehash.exitCode, 0) << rehash.err;
    // Rehash right after record moves nothing, so the rewritten .expect matches the recorded one
    // byte for byte.
    EXPECT_EQ(bench.kept.ReadText("replays/area" + c.name + ".expect"), expect) << "rehash keeps the end";
  }
}

TEST(ReplayFixtureCommands, AMovedResultFailsNamingTheCommandThatRecordsAgain) {
  Bench bench;
  ASSERT_EQ(bench.Record("0500-goal", "clear.keys", {"--result", "1"}).exitCode, 0);
  // The exact command that both the check failure and the rehash refusal must print: the kept
  // .keys as the script and the kept result 1.
  const std::string again = "tools/replays.sh record 0500-goal tests/replays/area0500-goal.keys --result 1";

  // The goal taken out of the course: the same input now ends before any goal.
  const FixtureCheck check = bench.Check({kCourse, "goal"}, false);
  ASSERT_EQ(check.failures.size(), 1u);
  EXPECT_NE(check.failures[0].find("result: expected 1, played 0"), std::string::npos) << check.failures[0];
  EXPECT_NE(check.failures[0].find(again), std::string::npos) << check.failures[0];

  // Rehash runs the same changed course and must refuse, since the result moved and not only the
  // hash.
  const CommandRun rehash = bench.Rehash("0500-goal", false);
  EXPECT_EQ(rehash.exitCode, 1);
  EXPECT_NE(rehash.err.find("record it again: " + again), std::string::npos) << rehash.err;
}

TEST(ReplayFixtureCommands, FindFixturesRefusesAFileOfAnotherName) {
  TempFolder folder;
  // Only the file names matter here: empty files of two names give two fixtures, each name counted
  // once across its extensions, in the order 0500, 0500-stop.
  folder.Write("area0500.rpy", "");
  folder.Write("area0500-stop.expect", "");
  folder.Write("area0500-stop.keys", "");
  const std::vector<FixtureId> found = FindFixtures(folder.Path());
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(FixtureName(found[0]) + " " + FixtureName(found[1]), "0500 0500-stop");
  folder.Write("area0500-Stop.rpy", "");
  // A capital in a variant name makes the whole search throw rather than skip the file.
  EXPECT_THROW(FindFixtures(folder.Path()), std::runtime_error);
}

}  // namespace
