#include "tests/world/ReplayFixture.h"

#include <cstdio>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/Handle.h"
#include "engine/PadFrame.h"
#include "engine/ReplayPad.h"
#include "engine/TextTokens.h"
#include "tests/stage/ReplayHarness.h"

namespace {

// Updates before play starts (the load and the drop-in) are far fewer.
constexpr int kMostUpdatesBeforePlay = 2000;
const char kScratch[] = "Replay\\QDV_Replay0000.rpy";

std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

ByteBuffer ReadReplayInputs(StageRunner& runner, const std::string& bytes, int stageId, ReplayFile& replay) {
  runner.folder.Write(kScratch, bytes);
  if (!replay.Load(kScratch)) throw std::runtime_error("not a replay file the game reads");
  const long long cell = replay.area * 1000LL + replay.column * 10LL + replay.row;
  if (cell != stageId) throw std::runtime_error("the replay plays stage " + std::to_string(cell));
  return replay.GetInputs();
}

std::string WriteReplayBytes(StageRunner& runner, ReplayFile& replay) {
  runner.folder.MakeFolder("Replay");
  if (!replay.Save(kScratch)) throw std::runtime_error("cannot write the replay");
  return runner.folder.ReadText(kScratch);
}

PlayedReplay PlayReplay(StageRunner& runner, int stageId, const ByteBuffer& inputs, bool draw) {
  Handle<ReplayPad> pad(new ReplayPad);
  pad->SetFrames(inputs);
  // The stage, then the pad, as the game's playback updates them.
  StageScene& scene = runner.Start(stageId, Handle<Controller>(pad), Handle<Controller>(), Handle<Controller>(pad));
  scene.SetStartValues(300, 5, 0);
  scene.SetReplayPlayback();
  PlayedReplay played;
  const std::uint32_t frames = inputs.Size() / kPadFrameBytes;
  // Recorded frame k is read by update k + 1 after the one that began play.
  std::uint32_t updatesInPlay = 0;
  // The state is taken after each update, before its frame is drawn.
  std::uint64_t hash = 0;
  for (int before = 0; scene.finished == 0 && updatesInPlay <= frames && before < kMostUpdatesBeforePlay;) {
    runner.engine->Update();
    hash = StageStateHash(scene);
    if (draw) runner.engine->Draw();
    if (updatesInPlay > 0 || pad->IsPlaying())
      ++updatesInPlay;
    else
      ++before;
  }
  played.finished = scene.finished != 0;
  played.framesRead = updatesInPlay == 0 ? 0 : updatesInPlay - 1;
  const GameState& state = scene.gameState;
  played.outcome = ReplayOutcome{stageId,
                                 frames,
                                 state.result,
                                 static_cast<std::uint32_t>(state.score),
                                 static_cast<std::uint32_t>(state.specialScore),
                                 state.lives,
                                 hash};
  return played;
}

std::string FormatOutcome(const ReplayOutcome& o) {
  std::ostringstream text;
  text << "# The end of the kept replay's playback; re-record only on purpose:\n"
       << "#   " << RecordCommand(o.stageId) << "\n"
       << "stage " << FormatZeroPadded(o.stageId, 4) << "\nframes " << o.frames << "\nresult " << o.result << "\nscore "
       << o.score << "\nspecial " << o.specialScore << "\nlives " << o.lives << "\nhash " << Hex(o.hash) << "\n";
  return text.str();
}

ReplayOutcome ParseOutcome(const std::string& text, const std::string& sourceName) {
  ReplayOutcome o;
  const char* const names[] = {"stage", "frames", "result", "score", "special", "lives", "hash"};
  bool seen[std::size(names)] = {};
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name, value;
    if (!(words >> name)) continue;
    const auto fail = [&](const std::string& what) {
      return std::runtime_error(sourceName + ":" + std::to_string(number) + ": " + what);
    };
    if (!(words >> value)) throw fail(name + " has no value");
    std::size_t index = 0;
    while (index < std::size(names) && name != names[index]) ++index;
    if (index == std::size(names)) throw fail("unknown name " + name);
    std::size_t used = 0;
    unsigned long long number64 = 0;
    try {
      number64 = std::stoull(value, &used, index == 6 ? 16 : 10);
    } catch (const std::exception&) {
    }
    if (used != value.size() || used == 0) throw fail("bad value " + value);
    seen[index] = true;
    switch (index) {
      case 0: o.stageId = static_cast<int>(number64); break;
      case 1: o.frames = static_cast<std::uint32_t>(number64); break;
      case 2: o.result = static_cast<int>(number64); break;
      case 3: o.score = static_cast<std::uint32_t>(number64); break;
      case 4: o.specialScore = static_cast<std::uint32_t>(number64); break;
      case 5: o.lives = static_cast<int>(number64); break;
      default: o.hash = number64; break;
    }
  }
  for (std::size_t i = 0; i < std::size(names); ++i)
    if (!seen[i]) throw std::runtime_error(sourceName + ": no " + names[i]);
  return o;
}

std::vector<std::string> OutcomeDifferences(const ReplayOutcome& expected, const ReplayOutcome& played) {
  std::vector<std::string> differences;
  const auto compare = [&differences](const char* name, const std::string& want, const std::string& got) {
    if (want != got) differences.push_back(std::string(name) + ": expected " + want + ", played " + got);
  };
  compare("stage", std::to_string(expected.stageId), std::to_string(played.stageId));
  compare("frames", std::to_string(expected.frames), std::to_string(played.frames));
  compare("result", std::to_string(expected.result), std::to_string(played.result));
  compare("score", std::to_string(expected.score), std::to_string(played.score));
  compare("special", std::to_string(expected.specialScore), std::to_string(played.specialScore));
  compare("lives", std::to_string(expected.lives), std::to_string(played.lives));
  compare("hash", Hex(expected.hash), Hex(played.hash));
  return differences;
}

std::string FixturePath(int stageId, const std::string& extension) {
  return "tests/replays/area" + FormatZeroPadded(stageId, 4) + extension;
}

std::string RecordCommand(int stageId) {
  return "tools/replays.sh record " + FormatZeroPadded(stageId, 4) + " " + FixturePath(stageId, ".keys");
}

std::string RehashCommand(int stageId) { return "tools/replays.sh rehash " + FormatZeroPadded(stageId, 4); }
