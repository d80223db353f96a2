/*
 * Lets the Trillevo bot foresee her on a shadow copy: ShadowTrillevo copies the real boss's fight
 * fields only while Fights holds, and says what a player landing on her top meets. TrillevoTactics
 * builds one StompPlanner on that shadow and shares it across every frame's call.
 */
#include "tests/bosses/TrillevoBot.h"

#include <memory>

#include "bosses/BossPhase.h"
#include "bosses/TrillevoBoss.h"
#include "tests/bosses/Foresight.h"

namespace {

class ShadowTrillevo : public ShadowTallBoss<TrillevoBoss> {
 public:
  Top OnTop(const Player& shadow) const override {
    // Knocked down, any landing on her, diving or not, only bounces and pushes the player aside;
    // no stomp is taken.
    if (copy_.moveState == TrillevoBoss::kKnockedDown) return Top::kBouncePushed;
    return shadow.state == kStateHipDrop ? Top::kHit : Top::kBounce;
  }

 protected:
  bool Fights(const TrillevoBoss& real) const override {
    // When either count reaches 0 she is beaten at her next update, so there is nothing left to
    // foresee.
    return real.phase == kBossFight && real.stompsLeft > 0 && real.shotsLeft > 0;
  }
  void CopyFight(const TrillevoBoss& real, TrillevoBoss& copy) const override {
    copy.moveState = real.moveState;
    copy.phase = real.phase;
    copy.counter = real.counter;
    copy.jumpKind = real.jumpKind;
    copy.noteColours = real.noteColours;
    copy.stompsLeft = real.stompsLeft;
    copy.shotsLeft = real.shotsLeft;
  }
};

}  // namespace

Tactics TrillevoTactics(StageRunner&) {
  auto planner = std::make_shared<StompPlanner>(std::make_unique<ShadowTrillevo>());
  return [planner](StageScene& scene) { return planner->Next(scene); };
}
