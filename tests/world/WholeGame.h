#pragma once
// The whole game's session (tests/replays/game.keys, see GameSession.h)
// played headless through the game's scene switch on the stand-in world, as
// world_tests checks it and tools/replays.sh records its end.
#include <string>
#include <vector>

#include "tests/world/GameSession.h"

struct PlayedGame {
  SessionEnd end;
  // Why the session is not the whole game: a step that failed, a stage that
  // moved from its kept replay, a cell not done, an area's mark or the
  // slot's total unlike the stages played, the title not reached.
  std::vector<std::string> failures;
};

PlayedGame PlayWholeGame(const std::string& replayFolder, bool draw);
