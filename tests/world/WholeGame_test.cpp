// The whole game kept as one session (tests/replays/game.keys): from the
// logo, a new game on slot 1, the opening stage, every cell of the world map
// through its exits, every boss fight, the ending and its picture show, back
// to the title, every replay question declined; played through the game's
// scene switch on the stand-in world. Every cell must end done, each area
// marked as its special scores say, the slot's total the sum of the stages'
// best scores, each stage as its kept replay ends, and the session as
// game.expect keeps it.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/world/WholeGame.h"

namespace {

std::string PlayLine(const StagePlay& play) {
  return "stage " + FixtureName(play.part) + " result " + std::to_string(play.result) + " score " +
         std::to_string(play.score) + " special " + std::to_string(play.specialScore) + " frames " +
         std::to_string(play.frames);
}

TEST(WholeGame, FromANewSaveThroughEveryCellAndTheEndingBackToTheTitle) {
  const PlayedGame played = PlayWholeGame(KeptReplayFolder(), true);
  for (const std::string& failure : played.failures) ADD_FAILURE() << failure;

  const std::string expectName = std::string("tests/replays/") + kGameSession + ".expect";
  SessionEnd kept;
  try {
    kept = ParseSessionEnd(ReadWholeFile(KeptReplayFolder() + "/" + kGameSession + ".expect"), expectName);
  } catch (const std::exception& e) {
    FAIL() << e.what() << "; record it: " << RecordSessionCommand();
  }
  const SessionEnd& end = played.end;
  const std::size_t plays = std::max(kept.plays.size(), end.plays.size());
  for (std::size_t i = 0; i < plays; ++i) {
    const std::string want = i < kept.plays.size() ? PlayLine(kept.plays[i]) : "no stage";
    const std::string got = i < end.plays.size() ? PlayLine(end.plays[i]) : "no stage";
    EXPECT_EQ(want, got) << "play " << i + 1 << " of the session moved; if play changed on purpose, record the "
                         << "stage again, then the session: " << RecordSessionCommand();
  }
  EXPECT_EQ(kept.updates, end.updates) << "the session's updates moved; record it again: " << RecordSessionCommand();
  EXPECT_EQ(kept.total, end.total) << "the slot's total moved; record it again: " << RecordSessionCommand();
}

}  // namespace
