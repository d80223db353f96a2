// Records and re-hashes the kept replays of the stand-in stages
// (tests/replays); tools/replays.sh runs it. The commands are described in
// ReplayFixtureCommands.h.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/world/ReplayFixtureCommands.h"
#include "tests/world/StandInWorld.h"

int main(int argc, char** argv) {
  // The stage as the asset tables make it, with the whole world beside it.
  const StageWriter writeStandInStage = [](int stageId, StageRunner& runner) {
    const StandInWorld world;
    const StandInStage* stage = world.Find(stageId);
    if (stage == nullptr) throw std::runtime_error("no stage " + std::to_string(stageId) + " in the asset tables");
    if (!stage->error.empty()) throw std::runtime_error(stage->error);
    world.WriteInto(runner.folder);
  };
  return RunReplayFixtureCommand(std::vector<std::string>(argv + 1, argv + argc), writeStandInStage, std::cout,
                                 std::cerr);
}
