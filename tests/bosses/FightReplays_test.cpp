// Every boss fight won by a bot through the pad, once cleanly and once after
// a miss (the last boss's on through the ending), and each live run played
// back on a fresh stage through a
// ReplayPad: the play state (the boss's fields, its generator and the slot's
// scene among it) agrees frame for frame, drawn or not, at frame skips 0
// and 2.
#include <gtest/gtest.h>

#include <string>

#include "tests/bosses/BossBench.h"
#include "tests/bosses/BriselBot.h"
#include "tests/bosses/ChronelBot.h"
#include "tests/bosses/FightBot.h"
#include "tests/bosses/FrimlaBot.h"
#include "tests/bosses/GatrunBot.h"
#include "tests/bosses/GhisaBot.h"
#include "tests/bosses/GourdleBot.h"
#include "tests/bosses/HopsaBot.h"
#include "tests/bosses/MedrelBot.h"
#include "tests/bosses/MondriBot.h"
#include "tests/bosses/OviBot.h"
#include "tests/bosses/PyrellBot.h"
#include "tests/bosses/QuentaBot.h"
#include "tests/bosses/SabrelBot.h"
#include "tests/bosses/SelunaiBot.h"
#include "tests/bosses/TarpoBot.h"
#include "tests/bosses/TrillevoBot.h"
#include "tests/bosses/VarnelBot.h"
#include "tests/bosses/VistelBot.h"
#include "tests/bosses/VulpaBot.h"

namespace {

struct Fight {
  const char* boss;
  int stageId;
  Tactics (*tactics)(StageRunner& runner);
  int frames;  // a live run's limit
  // Play before the miss of the run with a miss (none held when null).
  Tactics (*untilMiss)(StageRunner& runner) = nullptr;
  bool inScene = false;  // the fight is a scene of its own (FightThroughPad)
  // The last boss's stage ends through the ending, cleared without the
  // boss course clear.
  bool intoTheEnding = false;
};

// One line per boss.
// clang-format off
const Fight kFights[] = {
    {"Tarpo", 20, TarpoTactics, 15000},
    {"Vistel", 1020, VistelTactics, 20000},
    {"Gatrun", 2020, GatrunTactics, 20000, GatrunIntoTheWater},
    {"Brisel", 5010, BriselTactics, 20000, BriselApproach},
    {"Frimla", 3020, FrimlaTactics, 6000},
    {"Medrel", 4010, MedrelTactics, 8000},
    {"Quenta", 4030, QuentaTactics, 20000},
    {"Hopsa", 6010, HopsaTactics, 8000},
    {"HopsaKnockedOut", 6010, HopsaKnockOutTactics, 8000},
    {"Pyrell", 5030, PyrellTactics, 12000},
    {"Varnel", 6011, VarnelTactics, 20000},
    {"Ghisa", 4011, GhisaTactics, 30000},
    {"Vulpa", 5011, VulpaTactics, 20000},
    {"Sabrel", 6030, SabrelTactics, 20000},
    {"Ovi", 2011, OviTactics, 18000, nullptr, true},
    {"Trillevo", 3021, TrillevoTactics, 15000},
    {"Mondri", 1021, MondriTactics, 15000},
    {"Selunai", 2021, SelunaiTactics, 20000, SelunaiUntilMiss},
    {"Chronel", 7030, ChronelTactics, 20000},
    {"Gourdle", 7031, GourdleTactics, 8000, GourdleIntoHim, false, true},
};
// clang-format on

class FightReplays : public ::testing::TestWithParam<Fight> {};

ReplayOptions Options(bool draw, int frameSkip) {
  ReplayOptions options;
  options.draw = draw;
  options.frameSkip = frameSkip;
  return options;
}

TEST_P(FightReplays, ABotThroughThePadWinsAndThePlaybacksAgreeFrameForFrame) {
  const Fight& fight = GetParam();
  for (const bool missFirst : {false, true}) {
    SCOPED_TRACE(missFirst ? "after a miss" : "clean");
    StageRunner runner;
    WriteBenchWorld(runner);
    const ReplayOptions live = Options(true, 0);
    InputScript input =
        FightThroughPad(runner, fight.tactics(runner), missFirst,
                        fight.untilMiss != nullptr ? fight.untilMiss(runner) : Tactics(), fight.inScene);
    if (fight.intoTheEnding) input = ThroughTheEnding(runner, input);
    const ReplayRun run = PlayLive(runner, fight.stageId, input, fight.frames, live);
    ASSERT_TRUE(run.finished) << "the bot did not win in " << fight.frames << " updates";
    EXPECT_EQ(runner.State().result, 1);
    EXPECT_EQ(runner.State().bossClear, fight.intoTheEnding ? 0 : 1);
    EXPECT_EQ(runner.State().lives, live.lives - (missFirst ? 1 : 0));
    for (const ReplayOptions& options : {Options(false, 0), Options(true, 2)}) {
      const ReplayRun replay = PlayBack(runner, fight.stageId, run.recording, options);
      EXPECT_EQ(FirstDifference(run, replay), -1) << "draw " << options.draw << ", frame skip " << options.frameSkip;
      EXPECT_TRUE(replay.finished);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, FightReplays, ::testing::ValuesIn(kFights),
                         [](const ::testing::TestParamInfo<Fight>& info) { return std::string(info.param.boss); });

}  // namespace
