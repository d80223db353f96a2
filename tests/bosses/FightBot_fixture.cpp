#include "tests/bosses/FightBot.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "stage/CourseClear.h"
#include "stage/EventScript.h"
#include "tests/stage/ScriptedPad.h"

InputScript FightThroughPad(StageRunner& runner, Tactics tactics, bool missFirst) {
  auto missed = std::make_shared<bool>(!missFirst);
  return [&runner, tactics, missed](int frame) -> PadFrame {
    StageScene& scene = runner.Scene();
    switch (scene.state) {
      case StageScene::kAreaScene: return Buttons({EventScript::kSkipButton});
      case StageScene::kCourseClear: return frame % 2 == 0 ? Buttons({CourseClear::kConfirmButton}) : 0;
      case StageScene::kMiss: *missed = true; return 0;
      case StageScene::kPlay: return *missed ? tactics(scene) : 0;
      default: return 0;
    }
  };
}

PadFrame WalkTo(const Player& player, float position, float target, float tolerance) {
  constexpr float kFriction = 3.0f / 256.0f;
  const float ahead = target - position;
  if (std::fabs(ahead) < tolerance) return 0;
  const float v = player.mode == kModeRiding ? player.rideVx : player.vx;
  const float stopping = v * v / (2.0f * kFriction);
  if ((ahead > 0.0f) == (v > 0.0f) && stopping >= std::fabs(ahead)) return 0;
  return Buttons({ahead > 0.0f ? kButtonRight : kButtonLeft});
}

const std::vector<float>& StandingJump(StageRunner& runner) {
  static const std::vector<float> heights = [&runner] {
    constexpr int kFlatStage = 9990;
    runner.WriteStage(kFlatStage, FlatStage(300));
    Handle<ScriptedPad> pad(new ScriptedPad);
    runner.Start(kFlatStage, Handle<Controller>(pad), Handle<Controller>(pad), Handle<Controller>());
    const Player& hero = runner.Hero();
    for (int frame = 0; runner.Scene().state != StageScene::kPlay || hero.mode != kModeOnGround; ++frame) {
      if (frame > 1000) throw std::runtime_error("the player never stood on the flat stage");
      runner.Frame(false);
    }
    const float floor = hero.bottom;
    std::vector<float> rise;
    pad->Hold(Buttons({kButtonJump}));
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
