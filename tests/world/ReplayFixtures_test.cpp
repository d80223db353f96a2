// The check of the kept replays: each stand-in stage's replay in
// tests/replays, and each variant there, played as the game plays it from
// the title, drawn and not, must end as its .expect file says.
#include <gtest/gtest.h>

#include "tests/support/stage/StageFixture.h"
#include "tests/world/ReplayFixture.h"
#include "tests/world/StandInWorld.h"

namespace {

constexpr std::uint8_t kSecondGoal = 64;
constexpr std::uint8_t kLastBoss = 140;

bool Holds(const StageDescription& stage, std::uint8_t object) {
  for (const MapDescription& map : stage.maps)
    for (const MapCell& cell : map.cells)
      if (cell.object == object) return true;
  return false;
}

// A plain kept replay ends at figure 64 where the stage has one, else at
// its goal; the last boss's stage in the ending, which a replay's playback
// stops after its course clear with result 0.
int PlainResult(const StageDescription& stage) {
  if (Holds(stage, kLastBoss)) return 0;
  return Holds(stage, kSecondGoal) ? 2 : 1;
}

// Every stage's plain one (missing ones fail the check) and every kept
// replay of the folder.
std::vector<FixtureId> FixturesToPlay(const StandInWorld& world) {
  std::vector<FixtureId> fixtures;
  for (const StandInStage& stage : world.stages)
    if (stage.id >= 0 && stage.error.empty()) fixtures.push_back({stage.id, ""});  // else the data lint's to report
  try {
    for (const FixtureId& found : FindFixtures(KeptReplayFolder()))
      if (!found.variant.empty() || world.Find(found.stageId) == nullptr) fixtures.push_back(found);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  return fixtures;
}

class KeptReplays : public ::testing::TestWithParam<bool> {};

TEST_P(KeptReplays, EveryKeptReplayPlaysToItsRecordedEnd) {
  const bool draw = GetParam();
  const StandInWorld world;
  StageRunner runner;
  world.WriteInto(runner.folder);
  for (const FixtureId& fixture : FixturesToPlay(world)) {
    SCOPED_TRACE(FixturePath(fixture, ".rpy") + (draw ? ", drawn" : ", not drawn"));
    const StandInStage* stage = world.Find(fixture.stageId);
    if (stage == nullptr || !stage->error.empty()) {
      ADD_FAILURE() << "no stage of the world plays it";
      continue;
    }
    const FixtureCheck check = CheckFixture(runner, fixture, KeptReplayFolder(), draw);
    for (const std::string& failure : check.failures) ADD_FAILURE() << failure;
    if (!fixture.variant.empty() || !check.failures.empty()) continue;
    EXPECT_TRUE(check.kept.finished && check.kept.result == PlainResult(stage->description))
        << "a plain kept replay ends at figure 64 where the stage has one, else at its goal (the last boss's in "
           "the ending)";
  }
}

INSTANTIATE_TEST_SUITE_P(DrawnAndNot, KeptReplays, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Drawn" : "NotDrawn"; });

}  // namespace
