#include "tests/bosses/GourdleBot.h"

#include "bosses/EndingScene.h"
#include "bosses/GourdleBoss.h"
#include "stage/Player.h"
#include "tests/bosses/BossBench.h"

namespace {

constexpr float kLedgeColumnsCentre = 3.875f;  // over the start, under every ledge
constexpr float kTopLedge = 13.0f;
constexpr float kTopLedgeEnd = 9.0f;
constexpr float kSteer = 0.25f;  // how far off his middle the player may drift

// Toward the x (the player's centre), or nothing within reach.
PadFrame Toward(const Player& hero, float x, float reach) {
  const float centre = (hero.left + hero.right) * 0.5f;
  if (centre < x - reach) return Buttons({kButtonRight});
  if (centre > x + reach) return Buttons({kButtonLeft});
  return 0;
}

// Up the ledges over the start: climbing jumps held to their top, each from
// a standstill under the ledges.
PadFrame Climb(const Player& hero) {
  const PadFrame under = Toward(hero, kLedgeColumnsCentre, 0.125f);
  if (hero.mode != kModeOnGround) return under | (hero.vy > 0.0f ? Buttons({kButtonJump}) : 0);
  return under != 0 || hero.vx != 0.0f ? under : Buttons({kButtonJump});
}

bool OnTopLedge(const Player& hero) { return hero.mode == kModeOnGround && hero.bottom >= kTopLedge; }

}  // namespace

Tactics GourdleTactics(StageRunner&) {
  return [](StageScene& scene) -> PadFrame {
    const Player& hero = scene.gameState.player;
    GourdleBoss* gourdle = FindActor<GourdleBoss>(scene);
    if (gourdle == nullptr || gourdle->phase == GourdleBoss::kBeaten) return 0;
    // In the air over him: steer onto his middle and dive while falling.
    if (hero.mode != kModeOnGround && hero.bottom > gourdle->top && hero.left + 0.5f > gourdle->left - 1.0f) {
      const PadFrame steer = Toward(hero, gourdle->CentreX(), kSteer);
      return hero.vy < 0.0f ? steer | Buttons({kButtonDown}) : steer;
    }
    if (!OnTopLedge(hero)) return Climb(hero);
    const bool ready = gourdle->phase == GourdleBoss::kFight && gourdle->step == GourdleBoss::kFiring;
    if (!ready) return Toward(hero, kTopLedgeEnd - 1.5f, 0.125f);
    return Buttons({kButtonRight});
  };
}

Tactics GourdleIntoHim(StageRunner&) {
  return [](StageScene& scene) -> PadFrame {
    const Player& hero = scene.gameState.player;
    GourdleBoss* gourdle = FindActor<GourdleBoss>(scene);
    if (gourdle == nullptr) return 0;
    if (hero.mode != kModeOnGround && hero.bottom > kTopLedge - 1.0f && hero.left > kTopLedgeEnd - 2.0f)
      return Toward(hero, gourdle->CentreX(), 0.0f) | (hero.vy > 0.0f ? Buttons({kButtonJump}) : 0);
    if (!OnTopLedge(hero)) return Climb(hero);
    if (hero.right < kTopLedgeEnd - 0.25f) return Buttons({kButtonRight});
    return Buttons({kButtonRight, kButtonJump});
  };
}

InputScript ThroughTheEnding(StageRunner& runner, InputScript fight) {
  return [&runner, fight](int frame) -> PadFrame {
    StageScene& scene = runner.Scene();
    if (scene.state == StageScene::kAreaScene &&
        dynamic_cast<EndingScene*>(scene.gameState.CurrentArea()->sceneSlot.Get()) != nullptr)
      return frame % 2 == 0 ? Buttons({CourseClear::kConfirmButton}) : 0;
    return fight(frame);
  };
}
