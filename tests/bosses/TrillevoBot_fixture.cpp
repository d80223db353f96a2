#include "tests/bosses/TrillevoBot.h"

#include <memory>

#include "bosses/BossPhase.h"
#include "bosses/TrillevoBoss.h"
#include "tests/bosses/Foresight.h"

namespace {

TrillevoBoss* Find(StageScene& scene) {
  TrillevoBoss* found = nullptr;
  scene.gameState.CurrentArea()->actors.ForEach([&found](Actor& actor) {
    if (found == nullptr) found = dynamic_cast<TrillevoBoss*>(&actor);
  });
  return found;
}

class ShadowTrillevo : public ShadowBoss {
 public:
  bool Fighting(StageScene& scene) override {
    const TrillevoBoss* real = Find(scene);
    return real != nullptr && real->phase == kBossFight && real->stompsLeft > 0 && real->shotsLeft > 0;
  }

  void Copy(StageScene& scene, Player& shadow) override {
    const TrillevoBoss& real = *Find(scene);
    copy_.areaMap = real.areaMap;
    copy_.player = &shadow;
    copy_.x = real.x;
    copy_.y = real.y;
    copy_.left = real.left;
    copy_.top = real.top;
    copy_.right = real.right;
    copy_.bottom = real.bottom;
    copy_.moveState = real.moveState;
    copy_.phase = real.phase;
    copy_.counter = real.counter;
    copy_.speedX = real.speedX;
    copy_.speedY = real.speedY;
    copy_.jumpKind = real.jumpKind;
    copy_.noteColours = real.noteColours;
    copy_.stompsLeft = real.stompsLeft;
    copy_.shotsLeft = real.shotsLeft;
  }

  void Update() override { copy_.Update(); }
  Body Now() const override { return {copy_.left, copy_.top, copy_.right, copy_.bottom, copy_.speedX, copy_.speedY}; }
  Top OnTop(const Player& shadow) const override {
    if (copy_.moveState == TrillevoBoss::kKnockedDown) return Top::kBouncePushed;
    return shadow.state == kStateHipDrop ? Top::kHit : Top::kBounce;
  }

 private:
  TrillevoBoss copy_;
};

}  // namespace

Tactics TrillevoTactics(StageRunner&) {
  auto planner = std::make_shared<StompPlanner>(std::make_unique<ShadowTrillevo>());
  return [planner](StageScene& scene) { return planner->Next(scene); };
}
