#include "tests/bosses/MondriBot.h"

#include <memory>

#include "bosses/BossPhase.h"
#include "bosses/MondriBoss.h"
#include "tests/bosses/Foresight.h"

namespace {

MondriBoss* Find(StageScene& scene) {
  MondriBoss* found = nullptr;
  scene.gameState.CurrentArea()->actors.ForEach([&found](Actor& actor) {
    if (found == nullptr) found = dynamic_cast<MondriBoss*>(&actor);
  });
  return found;
}

class ShadowMondri : public ShadowBoss {
 public:
  bool Fighting(StageScene& scene) override {
    const MondriBoss* real = Find(scene);
    return real != nullptr && real->phase == kBossFight && real->hitsLeft > 0;
  }

  void Copy(StageScene& scene, Player& shadow) override {
    const MondriBoss& real = *Find(scene);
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
    copy_.leftOfPlayer = real.leftOfPlayer;
    copy_.hitsLeft = real.hitsLeft;
  }

  void Update() override { copy_.Update(); }
  Body Now() const override { return {copy_.left, copy_.top, copy_.right, copy_.bottom, copy_.speedX, copy_.speedY}; }
  Top OnTop(const Player&) const override {
    const bool bounces = copy_.moveState == MondriBoss::kJumpingUp || copy_.moveState == MondriBoss::kStomped;
    return bounces ? Top::kBouncePushed : Top::kHit;
  }

 private:
  MondriBoss copy_;
};

}  // namespace

Tactics MondriTactics(StageRunner&) {
  auto planner = std::make_shared<StompPlanner>(std::make_unique<ShadowMondri>());
  return [planner](StageScene& scene) { return planner->Next(scene); };
}
