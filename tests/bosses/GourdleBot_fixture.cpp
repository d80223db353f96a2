#include "tests/bosses/GourdleBot.h"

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

}  // namespace

Tactics GourdleTactics() {
  return [](StageScene& scene) -> PadFrame {
    const Player& hero = scene.gameState.player;
    GourdleBoss* gourdle = FindActor<GourdleBoss>(scene);
    if (gourdle == nullptr || gourdle->phase == GourdleBoss::kBeaten) return 0;
    const bool grounded = hero.mode == kModeOnGround;
    if (!grounded) {
      // In the air over him: steer onto his middle and dive while falling.
      if (hero.bottom > gourdle->top && hero.left + 0.5f > gourdle->left - 1.0f) {
        const PadFrame steer = Toward(hero, gourdle->CentreX(), kSteer);
        return hero.vy < 0.0f ? steer | Buttons({kButtonDown}) : steer;
      }
      // A climbing jump, held to its top over the ledges.
      return Toward(hero, kLedgeColumnsCentre, 0.125f) | (hero.vy > 0.0f ? Buttons({kButtonJump}) : 0);
    }
    if (hero.bottom < kTopLedge) {
      const PadFrame walk = Toward(hero, kLedgeColumnsCentre, 0.125f);
      return walk != 0 || hero.vx != 0.0f ? walk : Buttons({kButtonJump});
    }
    const bool ready = gourdle->phase == GourdleBoss::kFight && gourdle->step == GourdleBoss::kFiring;
    if (!ready) return Toward(hero, kTopLedgeEnd - 1.5f, 0.125f);
    return Buttons({kButtonRight});
  };
}
