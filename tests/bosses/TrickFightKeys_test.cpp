// The key scripts of the kept replays of the trick bosses' stages, written
// from their bots' clean wins on the bench; only when QDV_FIGHT_KEYS names
// the folder to write them to (a deliberate act, as recording them is):
//   QDV_FIGHT_KEYS=/tmp/keys build/native/tests/boss_tests --gtest_filter='TrickFightKeys.*'
//   tools/replays.sh record 6011 /tmp/keys/area6011.keys
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/PadFrame.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/FightBot.h"
#include "tests/bosses/GhisaBot.h"
#include "tests/bosses/SabrelBot.h"
#include "tests/bosses/VarnelBot.h"
#include "tests/bosses/VulpaBot.h"

namespace {

// A fight to write: its stage, the header that opens its script, and the tactics its bot plays,
// built for the runner it runs in.
struct KeptFight {
  int stageId;
  const char* header;  // the script's opening comment
  Tactics (*tactics)(StageRunner& runner);
};

// Each entry is played and written in this order, each by a runner of its own.
const KeptFight kKeptFights[] = {
    {6011,
     "# Stage 6011: Varnel's fight won without a miss, as the bosses' bench's bot\n"
     "# played it (tests/bosses/VarnelBot.h): white kedamas stomped, lifted and\n"
     "# held into its swoops, swoops jumped over, then OK every other frame in\n"
     "# the course clear until its tally is confirmed.\n",
     VarnelTactics},
    {4011,
     "# Stage 4011: Ghisa's fight won without a miss, as the bosses' bench's bot\n"
     "# played it (tests/bosses/GhisaBot.h): both talks passed holding button 7,\n"
     "# low cyan kedamas stomped and lifted, each carried up to her while she was\n"
     "# watched and swung into her by a glance away and back, then OK every other\n"
     "# frame in the course clear until its tally is confirmed.\n",
     GhisaTactics},
    {5011,
     "# Stage 5011: Vulpa's fight won without a miss, as the bosses' bench's bot\n"
     "# played it (tests/bosses/VulpaBot.h): her talk passed holding button 7,\n"
     "# each white kedama she releases stomped, lifted and thrown up into her as\n"
     "# she rises or floats, her dashes and arc bullets dodged, then OK every\n"
     "# other frame in the course clear until its tally is confirmed.\n",
     VulpaTactics},
    {6030,
     "# Stage 6030: Sabrel's fight won without a miss, as the bosses' bench's bot\n"
     "# played it (tests/bosses/SabrelBot.h): her talk passed holding button 7,\n"
     "# stomps that flare her up, the blocks under her dashes at heights 6 and 10\n"
     "# bumped from below as she runs over them, a dive on her each time she\n"
     "# lies, the ghost's bullets dodged, then OK every other frame in the\n"
     "# course clear until its tally is confirmed.\n",
     SabrelTactics},
};

// One step a line: the frames and the buttons held for them.
std::string KeyScriptOf(const ByteBuffer& recording) {
  // Button names by bit, bit 0 first, so the headers' button 7 is written b7.
  static const char* const kNames[] = {"up", "down", "left", "right", "ok", "cancel", "b6", "b7"};
  std::ostringstream script;
  PadFrame held = 0;
  int frames = 0;
  // Writes the current run as its frame count followed by the names of the buttons held, such as
  // "12 left ok". A run with no frames writes nothing, which drops the empty run before the first
  // frame.
  const auto step = [&] {
    if (frames == 0) return;
    script << frames;
    for (int button = 0; button < 8; ++button)
      if ((held >> button & 1u) != 0) script << ' ' << kNames[button];
    script << '\n';
  };
  PadFrame frame = 0;
  // Reads one PadFrame every kPadFrameBytes until ReadPadFrame fails at the end of the recording.
  for (std::size_t at = 0; ReadPadFrame(recording.Data(), recording.Size(), at, frame); at += kPadFrameBytes) {
    // A change of buttons closes the run; frames restarts at 0 and is counted up below, so the new
    // run begins with one frame.
    if (frame != held) {
      step();
      held = frame;
      frames = 0;
    }
    ++frames;
  }
  // The last run has no change after it, so it is written here.
  step();
  return script.str();
}

TEST(TrickFightKeys, WrittenFromTheBotsCleanWins) {
  // With no folder named, the test is skipped and writes nothing.
  const char* folder = std::getenv("QDV_FIGHT_KEYS");
  if (folder == nullptr) GTEST_SKIP() << "QDV_FIGHT_KEYS names no folder";
  for (const KeptFight& fight : kKeptFights) {
    StageRunner runner;
    WriteBenchWorld(runner);
    ReplayOptions options;
    options.draw = false;
    const ReplayRun run =
        PlayLive(runner, fight.stageId, FightThroughPad(runner, fight.tactics(runner), false), 30000, options);
    // A fight that does not finish stops the test, naming its stage, before its script is written.
    ASSERT_TRUE(run.finished) << fight.stageId;
    // The script goes to area<stage>.keys in the folder, the header first.
    std::ofstream out(std::string(folder) + "/area" + std::to_string(fight.stageId) + ".keys");
    out << fight.header << KeyScriptOf(run.recording);
  }
}

}  // namespace
