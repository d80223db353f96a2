/*
 * Builds the pad input for the fight replays: the returned script looks at the runner's current
 * scene before each update and chooses buttons by its state, and StandingJump measures a standing
 * jump on a flat stage of its own, once per program.
 */
#include "tests/bosses/FightBot.h"

#include <memory>
#include <stdexcept>

#include "stage/CourseClear.h"
#include "stage/EventScript.h"
#include "tests/stage/ScriptedPad.h"

InputScript FightThroughPad(StageRunner& runner, Tactics tactics, bool missFirst, Tactics untilMiss, bool inScene) {
  // Starts true when there is to be no miss first, so the tactics play from the first frame of
  // play; both counters live in shared_ptrs so that every copy of the returned function shares
  // them.
  auto missed = std::make_shared<bool>(!missFirst);
  // The value -1 means the lives are not read yet; the first call stores them, so any later drop
  // in lives counts as the miss.
  auto startLives = std::make_shared<int>(-1);
  return [&runner, tactics, untilMiss, missed, startLives, inScene](int frame) -> PadFrame {
    StageScene& scene = runner.Scene();
    if (*startLives < 0) *startLives = scene.gameState.lives;
    if (scene.gameState.lives < *startLives) *missed = true;
    switch (scene.state) {
      case StageScene::kAreaScene: return inScene && *missed ? tactics(scene) : Buttons({EventScript::kSkipButton});
      // Pressing only on even frames releases the button in between, so each press reads as a new
      // one.
      case StageScene::kCourseClear: return frame % 2 == 0 ? Buttons({CourseClear::kConfirmButton}) : 0;
      case StageScene::kMiss: *missed = true; return 0;
      case StageScene::kPlay:
        if (*missed) return tactics(scene);
        return untilMiss ? untilMiss(scene) : 0;
      default: return 0;
    }
  };
}

const std::vector<float>& StandingJump(StageRunner& runner) {
  // A static local, so it is measured once per program; later calls return the same heights
  // whichever runner they are given.
  static const std::vector<float> heights = [&runner] {
    constexpr int kFlatStage = 9990;
    runner.WriteStage(kFlatStage, FlatStage(300));
    Handle<ScriptedPad> pad(new ScriptedPad);
    runner.Start(kFlatStage, Handle<Controller>(pad), Handle<Controller>(pad), Handle<Controller>());
    const Player& hero = runner.Hero();
    // Throws after 1000 updates if the player never stands in play.
    for (int frame = 0; runner.Scene().state != StageScene::kPlay || hero.mode != kModeOnGround; ++frame) {
      if (frame > 1000) throw std::runtime_error("the player never stood on the flat stage");
      runner.Frame(false);
    }
    const float floor = hero.bottom;
    std::vector<float> rise;
    pad->Hold(Buttons({kButtonJump}));
    // A do-while, so that the update which reads the press is recorded; the last entry is taken on
    // the update where she stands again.
    do {
      runner.Frame(false);
      rise.push_back(hero.bottom - floor);
      if (rise.size() > 200) throw std::runtime_error("the jump never landed");
    } while (hero.mode != kModeOnGround);
    runner.Stop();
    return rise;
  }();
  return heights;
}
