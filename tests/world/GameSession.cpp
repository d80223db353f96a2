/*
 * Reads the script of the whole game's session, plays it through a GameScene by feeding one pad
 * frame per update, and formats or parses the end it is checked against. ReadSessionScript turns
 * each line into a hold, wait or play step, and GameSession::Play runs the steps in order. Every
 * update goes through Update, which counts updates, keeps the slot's total and notices when a
 * stage ends. On each such transition Update appends a StagePlay to end.plays. PartDifferences
 * then compares each StagePlay with its stage's own kept .expect, so a stage recorded again
 * carries into the session.
 */
#include "tests/world/GameSession.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "bosses/EndingScene.h"
#include "tests/support/stage/KeyScript.h"

namespace {

// Far more than any wait of the session: the slowest, a stage's load and
// drop-in or the ending's walk, talk and course clear, take some 2,000.
constexpr int kMostUpdatesWaited = 20000;
// The words a wait step accepts; Shows reads any word it does not know as "show", so this list is
// what keeps other words out.
const char* const kWaits[] = {"title", "map", "question", "show"};

std::runtime_error LineError(const std::string& sourceName, int line, const std::string& what) {
  return std::runtime_error(sourceName + ":" + std::to_string(line) + ": " + what);
}

// The same cell number ReadReplayInputs builds from a replay file, e.g. area 0, column 1, row 1
// gives 11, so it can be compared with a fixture's stage id.
int CellOf(const WorldMapScene& map) { return map.stageArea * 1000 + map.stageColumn * 10 + map.stageRow; }

// The cell a play step must name when the map has an opening still pending, whatever cell the
// cursor stands on.
constexpr int kOpeningStage = 99;

}  // namespace

std::vector<SessionStep> ReadSessionScript(const std::string& text, const std::string& sourceName) {
  std::vector<SessionStep> steps;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Everything from '#' on is dropped, and a line left with no words is skipped, so blank and
    // comment lines yield no step but still count for line numbers.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string first;
    if (!(words >> first)) continue;
    SessionStep step;
    step.line = number;
    std::string argument;
    // Both wait and play need exactly one word after them; a missing or extra word fails here,
    // before either word is checked.
    if (first == "wait" || first == "play") {
      if (!(words >> argument)) throw LineError(sourceName, number, first + " needs what it " + first + "s");
      std::string more;
      if (words >> more) throw LineError(sourceName, number, "one word after " + first + ", not \"" + more + "\"");
    }
    if (first == "wait") {
      bool known = false;
      for (const char* what : kWaits) known = known || argument == what;
      if (!known) throw LineError(sourceName, number, "no wait for \"" + argument + "\" (title map question show)");
      step.kind = SessionStep::kWait;
      step.what = argument;
    } else if (first == "play") {
      step.kind = SessionStep::kPlay;
      try {
        step.part = ParseFixtureName(argument);
      } catch (const std::exception& e) {
        throw LineError(sourceName, number, e.what());
      }
    } else {
      // A key script's step, read by the key script's reader at its own
      // line number (the lines before it left blank).
      const ByteBuffer frames = ReadKeyScript(std::string(number - 1, '\n') + line + "\n", sourceName);
      step.kind = SessionStep::kHold;
      // A hold step holds the same buttons for each of its frames, so the count is the buffer's
      // frames and the buttons are read from frame 0 alone.
      step.frames = static_cast<int>(frames.Size() / kPadFrameBytes);
      ReadPadFrame(frames.Data(), frames.Size(), 0, step.held);
    }
    steps.push_back(step);
  }
  return steps;
}

std::string FormatSessionEnd(const SessionEnd& end) {
  std::ostringstream text;
  // The header comment names the record command; ParseSessionEnd skips it because '#' starts a
  // comment there too.
  text << "# The end of the whole game's session; re-record only on purpose:\n#   " << RecordSessionCommand() << "\n";
  for (const StagePlay& play : end.plays)
    text << "play " << FixtureName(play.part) << " result " << play.result << " score " << play.score << " special "
         << play.specialScore << " frames " << play.frames << "\n";
  text << "updates " << end.updates << "\ntotal " << end.total << "\n";
  return text.str();
}

SessionEnd ParseSessionEnd(const std::string& text, const std::string& sourceName) {
  SessionEnd end;
  bool seenUpdates = false;
  bool seenTotal = false;
  std::istringstream lines(text);
  std::string line;
  // Lines may come in any order; a repeated updates or total line overwrites the earlier value,
  // and each play line appends.
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name;
    if (!(words >> name)) continue;
    const auto bad = [&] { return LineError(sourceName, number, "bad line \"" + line + "\""); };
    if (name == "play") {
      StagePlay play;
      std::string part, resultWord, scoreWord, specialWord, framesWord;
      // A play line must spell its four keywords in this order with a number after each; a missing
      // or unreadable number fails the extraction and throws the same bad-line error as a wrong
      // keyword.
      if (!(words >> part >> resultWord >> play.result >> scoreWord >> play.score >> specialWord >> play.specialScore >>
            framesWord >> play.frames) ||
          resultWord != "result" || scoreWord != "score" || specialWord != "special" || framesWord != "frames")
        throw bad();
      play.part = ParseFixtureName(part);
      end.plays.push_back(play);
    } else if (name == "updates" && (words >> end.updates)) {
      seenUpdates = true;
    } else if (name == "total" && (words >> end.total)) {
      seenTotal = true;
    } else {
      throw bad();
    }
  }
  // The play lines are optional, since a session may play no stage, but both closing counts are
  // required.
  if (!seenUpdates || !seenTotal) throw std::runtime_error(sourceName + ": no updates or total line");
  return end;
}

std::string RecordSessionCommand() {
  return std::string("tools/replays.sh record ") + kGameSession + " tests/replays/" + kGameSession + ".keys";
}

GameSession::GameSession(GameSwitch& game, const std::string& replayFolder, std::function<void(PadFrame)> hold,
                         std::function<void()> update)
    : game_(game), folder_(replayFolder), hold_(std::move(hold)), update_(std::move(update)) {}

// Sets the buttons before the update so the game reads them during it; this is the only place the
// session advances the game, so end.updates counts every update of the session.
void GameSession::Update(PadFrame held) {
  hold_(held);
  update_();
  ++end.updates;
  const WorldMapScene* map = game_.map.Get();
  // The total is only refreshed while a map exists, so between maps the last value read stands,
  // and Play stores it as the session's total.
  if (map != nullptr) lastTotal_ = map->totalScore.Get();
  const bool inStage = map != nullptr && map->state == WorldMapScene::kInStage;
  if (afterUpdate) afterUpdate(inStage ? map->stage.Get() : nullptr);
  // A stage has ended on the first update whose map is no longer in a stage after one that was.
  // Its values are read from the map then, after the stage handed them back. current_ was filled
  // by PlayPart, and PlayPart sees the new entry in end.plays.
  if (inStage_ && !inStage && map != nullptr) {
    current_.result = map->clearKind;
    current_.score = map->stageScore.Get();
    current_.specialScore = map->stageSpecial.Get();
    current_.frames = map->recording.Size() / kPadFrameBytes;
    end.plays.push_back(current_);
    if (stageEnded) stageEnded(current_);
  }
  inStage_ = inStage;
}

bool GameSession::Shows(const std::string& what) const {
  // The title is checked before the map, since the title scene has no map; every other word needs
  // the world map scene.
  const WorldMapScene* map = game_.scene == GameSwitch::kWorldMap ? game_.map.Get() : nullptr;
  if (what == "title")
    return game_.scene == GameSwitch::kTitle && game_.title && game_.title->state == TitleScene::kMenu;
  if (map == nullptr) return false;
  if (what == "map") return map->state == WorldMapScene::kIdle;
  if (what == "question")
    return map->state == WorldMapScene::kReplayOffer && map->saveScreen->state == ReplaySaveScreen::kQuestion;
  // Any word left here is "show": true only while the running stage's current area holds an
  // EndingScene at its show stage.
  if (map->state != WorldMapScene::kInStage) return false;
  const AreaMap* area = map->stage->gameState.CurrentArea();
  const auto* ending = area != nullptr ? dynamic_cast<const EndingScene*>(area->sceneSlot.Get()) : nullptr;
  return ending != nullptr && ending->stage == EndingScene::kShow;
}

void GameSession::WaitFor(const std::string& what, int line, const std::string& sourceName) {
  // Shows is checked before each update, so a state already shown costs no update. After 20,000
  // updates without it the step fails instead of updating again.
  for (int waited = 0; !Shows(what); ++waited) {
    if (waited == kMostUpdatesWaited)
      throw LineError(sourceName, line, "waited " + std::to_string(waited) + " updates for " + what);
    Update(0);
  }
}

void GameSession::PlayPart(const SessionStep& step, const std::string& sourceName) {
  // The key script as its kept replay holds it: cut where the stage ended.
  const ByteBuffer frames =
      ReadKeyScript(ReadWholeFile(FixtureFile(folder_, step.part, ".keys")), FixturePath(step.part, ".keys"));
  const ReplayOutcome kept =
      ParseOutcome(ReadWholeFile(FixtureFile(folder_, step.part, ".expect")), FixturePath(step.part, ".expect"));
  // Only as many frames as the kept .expect records are played, e.g. a script of 1,000 frames kept
  // as 941 plays 941, so frames after the stage ended in playback never reach the map.
  const std::uint32_t cut = std::min<std::uint32_t>(frames.Size() / kPadFrameBytes, kept.frames);
  const auto recording = [this] {
    const WorldMapScene* map = game_.map.Get();
    return map != nullptr && map->state == WorldMapScene::kInStage && map->pad->IsRecording();
  };
  // Updates with nothing held until the map is in a stage and its pad records, so frame 0 of the
  // script is the first frame of play.
  for (int waited = 0; !recording(); ++waited) {
    if (waited == kMostUpdatesWaited)
      throw LineError(sourceName, step.line, "no stage began play for " + FixtureName(step.part));
    Update(0);
  }
  const WorldMapScene& map = *game_.map;
  // A pending opening plays stage 99 whatever the cursor's cell; otherwise the cursor's cell, e.g.
  // 10 for stage 0010, must match the step.
  const int played = map.openingPending != 0 ? kOpeningStage : CellOf(map);
  if (played != step.part.stageId)
    throw LineError(sourceName, step.line,
                    "play " + FixtureName(step.part) + " began in stage " + std::to_string(played) +
                        ": the map's cursor stood elsewhere");
  current_ = StagePlay{};
  current_.part = step.part;
  current_.line = step.line;
  // The count before the frames lets the check below see whether Update appended this play.
  const std::size_t before = end.plays.size();
  for (std::uint32_t i = 0; i < cut; ++i) {
    PadFrame held = 0;
    // Frame i is read at offset 2 * i, the same offset the key script tests use for frame i.
    ReadPadFrame(frames.Data(), frames.Size(), 2 * i, held);
    Update(held);
  }
  // The ending goes on past its kept replay's end, which only playback
  // stops at; every other stage ends with its key script.
  const AreaMap* area = game_.map && game_.map->stage ? game_.map->stage->gameState.CurrentArea() : nullptr;
  const bool ending = area != nullptr && dynamic_cast<const EndingScene*>(area->sceneSlot.Get()) != nullptr;
  // A stage other than the ending must have left play within the kept frames; the ending's play is
  // instead recorded later, by whatever wait or hold steps follow.
  if (end.plays.size() == before && !ending)
    throw LineError(sourceName, step.line,
                    "stage " + FixtureName(step.part) +
                        " did not end with its key script; if play changed on "
                        "purpose, record it again: " +
                        RecordCommand(step.part, std::nullopt));
}

void GameSession::Play(const std::vector<SessionStep>& steps, const std::string& sourceName) {
  for (const SessionStep& step : steps) {
    switch (step.kind) {
      case SessionStep::kHold:
        for (int i = 0; i < step.frames; ++i) Update(step.held);
        break;
      case SessionStep::kWait: WaitFor(step.what, step.line, sourceName); break;
      case SessionStep::kPlay: PlayPart(step, sourceName); break;
    }
  }
  // Taken once after the last step, from the last total Update saw.
  end.total = lastTotal_;
}

// A missing or unreadable .expect becomes the only difference, so one broken file is reported with
// the rest instead of stopping the check.
std::vector<std::string> PartDifferences(const StagePlay& play, const std::string& replayFolder) {
  std::vector<std::string> differences;
  ReplayOutcome kept;
  try {
    kept =
        ParseOutcome(ReadWholeFile(FixtureFile(replayFolder, play.part, ".expect")), FixturePath(play.part, ".expect"));
  } catch (const std::exception& e) {
    return {e.what()};
  }
  // A kept result of 0 on a finished playback is compared as 1, since only playback ends the
  // ending uncleared, e.g. kept result 0 and finished 1 expects the map to read 1.
  const int keptResult = kept.result == 0 && kept.finished ? 1 : kept.result;
  const auto compare = [&](const char* name, long long want, long long got) {
    if (want != got)
      differences.push_back("stage " + FixtureName(play.part) + " (" + std::string(name) + ": its kept replay " +
                            std::to_string(want) + ", played from the map " + std::to_string(got) +
                            "); if play changed on purpose, record it again: " + RecordCommand(play.part, kept.result));
  };
  compare("result", keptResult, play.result);
  compare("score", kept.score, play.score);
  compare("special", kept.specialScore, play.specialScore);
  // The ending's recording goes on through its picture show.
  if (kept.result != 0) compare("frames", kept.frames, play.frames);
  return differences;
}

void PressKeys(PadFrame held, const std::uint8_t* keyTable, int buttons, std::uint8_t* keys) {
  constexpr std::uint8_t kHeld = 0x80;
  // Only table entries whose device byte is 0 are set, at keys[code]. Each is set to 0x80 when its
  // button's bit is held and to 0 otherwise, e.g. held 0x08 sets button 3's key and clears the
  // others.
  for (int button = 0; button < buttons; ++button)
    if (keyTable[2 * button] == 0) keys[keyTable[2 * button + 1]] = (held >> button & 1) != 0 ? kHeld : 0;
}
