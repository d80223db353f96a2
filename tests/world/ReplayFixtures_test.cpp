// The check of the kept replays: each stand-in stage's replay in
// tests/replays, played as the game plays it from the title, drawn and not,
// must end as its .expect file says, within its recorded frames.
#include <gtest/gtest.h>

#include "tests/support/stage/StageFixture.h"
#include "tests/world/ReplayFixture.h"
#include "tests/world/StandInWorld.h"

namespace {

constexpr std::uint8_t kSecondGoal = 64;

bool HasSecondGoal(const StageDescription& stage) {
  for (const MapDescription& map : stage.maps)
    for (const MapCell& cell : map.cells)
      if (cell.object == kSecondGoal) return true;
  return false;
}

class KeptReplays : public ::testing::TestWithParam<bool> {};

TEST_P(KeptReplays, EveryStandInStagePlaysToItsRecordedEnd) {
  const bool draw = GetParam();
  const StandInWorld world;
  StageRunner runner;
  world.WriteInto(runner.folder);
  for (const StandInStage& stage : world.stages) {
    if (stage.id < 0 || !stage.error.empty()) continue;  // the data lint's to report
    SCOPED_TRACE(FixturePath(stage.id, ".rpy") + (draw ? ", drawn" : ", not drawn"));
    ReplayOutcome expected;
    ReplayFile replay(ReplayFile::kRead);
    ByteBuffer inputs;
    try {
      expected = ParseOutcome(SourceText(FixturePath(stage.id, ".expect")), FixturePath(stage.id, ".expect"));
      inputs = ReadReplayInputs(runner, SourceText(FixturePath(stage.id, ".rpy")), stage.id, replay);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what() << "; record it: " << RecordCommand(stage.id);
      continue;
    }
    const PlayedReplay played = PlayReplay(runner, stage.id, inputs, draw);
    EXPECT_TRUE(played.finished) << "the stage did not finish within the " << expected.frames << " recorded frames";
    std::string differences;
    for (const std::string& difference : OutcomeDifferences(expected, played.outcome))
      differences += "\n  " + difference;
    if (!differences.empty())
      ADD_FAILURE() << "the playback ended otherwise:" << differences
                    << "\nif play was changed on purpose, record it again (" << RecordCommand(stage.id)
                    << "), or when only the hash moved: " << RehashCommand(stage.id);
    EXPECT_EQ(replay.score, expected.score) << "the replay file's score";
    EXPECT_EQ(expected.result, HasSecondGoal(stage.description) ? 2 : 1)
        << "the replay ends at figure 64 where the stage has one, else at its goal";
  }
}

INSTANTIATE_TEST_SUITE_P(DrawnAndNot, KeptReplays, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Drawn" : "NotDrawn"; });

}  // namespace
