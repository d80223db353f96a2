#include "tests/bosses/BossBench.h"

#include "stage/EventScript.h"
#include "tests/support/stage/StageFixture.h"
#include "tests/world/StandInWorld.h"

namespace {

struct BenchArena {
  int stageId;
  const char* description;  // relative to the source root
};

// One line per arena.
const BenchArena kArenas[] = {
    {20, "tests/bosses/stages/area0020.txt"},
    {3021, "tests/bosses/stages/area3021.txt"},
    {1021, "tests/bosses/stages/area1021.txt"},
    {2021, "tests/bosses/stages/area2021.txt"},
};

}  // namespace

void WriteBenchWorld(StageRunner& runner) {
  StandInWorld().WriteInto(runner.folder);
  for (const BenchArena& arena : kArenas) runner.WriteStage(arena.stageId, SourceText(arena.description));
}

BossBench::BossBench() : pad(new ScriptedPad) { WriteBenchWorld(runner); }

void BossBench::Start(int stageId, int lives) {
  pad->Hold(0);
  runner.Start(stageId, Handle<Controller>(pad), Handle<Controller>(pad), Handle<Controller>(), lives);
  if (runner.FramesUntil(StageScene::kPlay, 1000) >= 1000) throw std::runtime_error("the stage never began play");
}

void BossBench::Frame(PadFrame held, bool draw) {
  pad->Hold(held);
  runner.Frame(draw);
}

void BossBench::Frames(int count, PadFrame held) {
  for (int i = 0; i < count; ++i) Frame(held);
}

int BossBench::FramesUntil(const std::function<bool()>& done, int limit, PadFrame held) {
  int frames = 0;
  while (!done() && frames < limit) {
    Frame(held);
    ++frames;
  }
  return frames;
}

int BossBench::PassTalk(int limit) {
  return FramesUntil([this] { return Scene().state != StageScene::kAreaScene; }, limit,
                     Buttons({EventScript::kSkipButton}));
}

int BossBench::Miss(int limit) {
  Hero().invincibility = 0;
  State().deathFlag = 1;
  Frame();
  return 1 + FramesUntil([this] { return Scene().state == StageScene::kPlay; }, limit);
}

bool BossBench::HandedOver() {
  const GameState& state = State();
  return state.goalFlag == 1 && state.bossClear == 1 && state.screenPicture1 && state.screenPicture2 &&
         Scene().state == StageScene::kCourseClear;
}

void BossBench::PlaceMoving(float x, float y, float dx, float dy) {
  Player& hero = Hero();
  hero.SetPosition(x, y);
  hero.prevLeft = hero.left - dx;
  hero.prevRight = hero.right - dx;
  hero.prevBottom = hero.bottom - dy;
  hero.prevTop = hero.top - dy;
}
