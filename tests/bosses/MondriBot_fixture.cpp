/*
 * Builds Mondri's tactics: a StompPlanner working on a shadow MondriBoss whose fight fields are
 * copied from the real one, with her top read as a pushing bounce while she jumps up or is
 * stomped, a hit otherwise.
 */
#include "tests/bosses/MondriBot.h"

#include <memory>

#include "bosses/BossPhase.h"
#include "bosses/MondriBoss.h"
#include "tests/bosses/Foresight.h"

namespace {

class ShadowMondri : public ShadowTallBoss<MondriBoss> {
 public:
  Top OnTop(const Player&) const override {
    const bool bounces = copy_.moveState == MondriBoss::kJumpingUp || copy_.moveState == MondriBoss::kStomped;
    return bounces ? Top::kBouncePushed : Top::kHit;
  }

 protected:
  // Copying stops once she leaves the fight phase or has no hits left.
  bool Fights(const MondriBoss& real) const override { return real.phase == kBossFight && real.hitsLeft > 0; }
  void CopyFight(const MondriBoss& real, MondriBoss& copy) const override {
    copy.moveState = real.moveState;
    copy.phase = real.phase;
    copy.counter = real.counter;
    copy.leftOfPlayer = real.leftOfPlayer;
    copy.hitsLeft = real.hitsLeft;
  }
};

}  // namespace

Tactics MondriTactics(StageRunner&) {
  auto planner = std::make_shared<StompPlanner>(std::make_unique<ShadowMondri>());
  // The planner is shared, so every copy of this function object keeps one plan.
  return [planner](StageScene& scene) { return planner->Next(scene); };
}
