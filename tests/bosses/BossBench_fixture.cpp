#include "tests/bosses/BossBench.h"

#include <cstdint>
#include <vector>

#include "stage/EventRunner.h"
#include "stage/EventScript.h"
#include "tests/support/stage/StageFixture.h"
#include "tests/world/StandInWorld.h"

namespace {

// A stage id and the source-root path of the text file whose contents are written as that stage.
struct BenchArena {
  int stageId;
  const char* description;  // relative to the source root
};

// One line per arena.
// clang-format off
const BenchArena kArenas[] = {
    {20, "tests/bosses/stages/area0020.txt"},
    {1020, "tests/bosses/stages/area1020.txt"},
    {2020, "tests/bosses/stages/area2020.txt"},
    {5010, "tests/bosses/stages/area5010.txt"},
    {3020, "tests/bosses/stages/area3020.txt"},
    {4010, "tests/bosses/stages/area4010.txt"},
    {4030, "tests/bosses/stages/area4030.txt"},
    {6010, "tests/bosses/stages/area6010.txt"},
    {5030, "tests/bosses/stages/area5030.txt"},
    {6011, "tests/bosses/stages/area6011.txt"},
    {4011, "tests/bosses/stages/area4011.txt"},
    {5011, "tests/bosses/stages/area5011.txt"},
    {6030, "tests/bosses/stages/area6030.txt"},
    {2011, "tests/bosses/stages/area2011.txt"},
    {3021, "tests/bosses/stages/area3021.txt"},
    {1021, "tests/bosses/stages/area1021.txt"},
    {2021, "tests/bosses/stages/area2021.txt"},
    {7030, "tests/bosses/stages/area7030.txt"},
    {7031, "tests/bosses/stages/area7031.txt"},
};
// clang-format on

}  // namespace

// Writes the world's files first, then each arena in array order, so every arena stage exists in
// the runner's folder before any Start.
void WriteBenchWorld(StageRunner& runner) {
  StandInWorld().WriteInto(runner.folder);
  for (const BenchArena& arena : kArenas) runner.WriteStage(arena.stageId, SourceText(arena.description));
}

BossBench::BossBench() : pad(new ScriptedPad) { WriteBenchWorld(runner); }

// Releases every button, passes the pad as the first and second controller with an empty third
// handle, then steps until play begins.
void BossBench::Start(int stageId, int lives) {
  pad->Hold(0);
  runner.Start(stageId, Handle<Controller>(pad), Handle<Controller>(pad), Handle<Controller>(), lives);
  // FramesUntil returns its limit when play never arrives, so 1000 or more means the stage is
  // stuck before play.
  if (runner.FramesUntil(StageScene::kPlay, 1000) >= 1000) throw std::runtime_error("the stage never began play");
}

void BossBench::Frame(PadFrame held, bool draw) {
  // Set before stepping, so the runner's update reads this frame's buttons.
  pad->Hold(held);
  runner.Frame(draw);
}

void BossBench::Frames(int count, PadFrame held) {
  for (int i = 0; i < count; ++i) Frame(held);
}

// Tests done before each frame, so it returns 0 when done already holds. It returns limit both
// when time ran out and when done first held after the last allowed frame.
int BossBench::FramesUntil(const std::function<bool()>& done, int limit, PadFrame held) {
  int frames = 0;
  while (!done() && frames < limit) {
    Frame(held);
    ++frames;
  }
  return frames;
}

int BossBench::PassTalk(int limit) {
  // Skip stays held every frame until the scene leaves kAreaScene, which ends the area's talk.
  return FramesUntil([this] { return Scene().state != StageScene::kAreaScene; }, limit,
                     Buttons({EventScript::kSkipButton}));
}

bool BossBench::TalkRuns(const std::string& scriptPath) {
  // True only when the current area's scene slot holds an EventRunner whose script file has the
  // same bytes as the folder's file at scriptPath.
  const auto* talk = dynamic_cast<const EventRunner*>(State().CurrentArea()->sceneSlot.Get());
  return talk != nullptr && ScriptIs(*talk->script, scriptPath);
}

bool BossBench::ScriptIs(const EventScript& talk, const std::string& scriptPath) {
  const ByteBuffer script = talk.file->GetData();
  return std::vector<std::uint8_t>(script.Data(), script.Data() + script.Size()) == runner.folder.Read(scriptPath);
}

void BossBench::HeroMoved(float left, float bottom, float dx, float dy, int state) {
  Player& hero = Hero();
  // SetPosition comes first because the previous edges below are derived from the edges it sets.
  hero.SetPosition(left, bottom);
  // Previous edges lie (dx, dy) behind the current ones, so the hero appears to have just moved by
  // (dx, dy). For example, dy = -0.5 puts prevBottom half a tile above bottom.
  hero.prevLeft = hero.left - dx;
  hero.prevRight = hero.right - dx;
  hero.prevBottom = hero.bottom - dy;
  hero.prevTop = hero.top - dy;
  hero.state = state;
}

void BossBench::HeroStomping(float bossLeft, float bossTop, bool diving) {
  // Bottom 0.25 below the boss top after a 0.5 fall, so the previous bottom was 0.25 above it: the
  // move crosses the top downward.
  HeroMoved(bossLeft - 0.125f, bossTop - 0.25f, 0.0f, -0.5f, diving ? kStateHipDrop : kStateInAir);
}

void BossBench::HeroAtSide(float bossLeft, float bossBottom) {
  // The right edge lands 0.125 past bossLeft after a 0.125 step right, so the previous right edge
  // was exactly bossLeft.
  HeroMoved(bossLeft - Hero().width + 0.125f, bossBottom, 0.125f, 0.0f, kStateWalking);
}

bool BossBench::Miss() {
  // Invincibility is zeroed and the death flag set, then one frame plus up to 400 more are stepped
  // until play resumes; the result is whether it did.
  Hero().invincibility = 0;
  State().deathFlag = 1;
  Frame();
  FramesUntil([this] { return Scene().state == StageScene::kPlay; }, 400);
  return Scene().state == StageScene::kPlay;
}

bool BossBench::HandedOver() {
  const GameState& state = State();
  // Both screen pictures must be set and be different objects, with both flags at 1 and the scene
  // in course clear, all in the same frame.
  return state.goalFlag == 1 && state.bossClear == 1 && state.screenPicture1 && state.screenPicture2 &&
         state.screenPicture1.Get() != state.screenPicture2.Get() && Scene().state == StageScene::kCourseClear;
}
