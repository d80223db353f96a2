/*
 * Drives Kelvra against Varnel. Each frame VarnelBot finds Varnel, foresees its boxes for up to
 * kHorizon updates on a copy with its own copy of the generator, and picks a pad frame. With a
 * white kedama in hand it holds or turns the kedama toward the coming swoop, or throws it up.
 * Otherwise it steers clear of the foreseen boxes or goes to the nearest white kedama.
 * VarnelTactics shares one bot across all frames.
 */
#include "tests/bosses/VarnelBot.h"

#include <memory>

#include "actors/WhiteKedama.h"
#include "bosses/VarnelBoss.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/TrickBotKit.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr int kHorizon = 90;
constexpr float kFloor = 2.0f;  // the top of the ground

// Varnel's boxes while the view stays where it is, up to its fall.
std::vector<Foreseen> Foresee(const VarnelBoss& varnel) {
  // Foresee is only called for an active Varnel; a waiting one has no generator yet, and this code
  // dereferences it.
  VarnelBoss copy;
  copy.x = varnel.x;
  copy.y = varnel.y;
  copy.state = varnel.state;
  copy.player = varnel.player;
  copy.moveState = varnel.moveState;
  copy.hitsLeft = varnel.hitsLeft;
  copy.counter = varnel.counter;
  copy.circleFrames = varnel.circleFrames;
  copy.swoopTarget = varnel.swoopTarget;
  copy.left = varnel.left;
  copy.top = varnel.top;
  copy.right = varnel.right;
  copy.bottom = varnel.bottom;
  // A new generator is copy-constructed from the real one, so the copy's draws take nothing from
  // the real generator and give the same circle lengths.
  copy.random = Handle<MersenneTwister>(new MersenneTwister(*varnel.random));
  std::vector<Foreseen> future;
  // The loop ends early once the copy has no hits left, where its fall begins.
  for (int i = 0; i < kHorizon && copy.hitsLeft > 0; ++i) {
    const float left = copy.left;
    const float bottom = copy.bottom;
    copy.Update();
    // A hit Varnel touches nobody: its box goes far away.
    const float away = copy.moveState == VarnelBoss::kHit ? 1000.0f : 0.0f;
    // Each entry holds the box after the update and that update's move (dx, dy), which the swept
    // contact checks need.
    future.push_back(
        {copy.left + away, copy.top, copy.right + away, copy.bottom, copy.left - left, copy.bottom - bottom});
  }
  return future;
}

class VarnelBot {
 public:
  PadFrame operator()(StageScene& scene) {
    const VarnelBoss* varnel = FindActor<VarnelBoss>(scene);
    const Player& hero = scene.gameState.player;
    if (varnel == nullptr) return 0;
    const Ground ground{kFloor, static_cast<float>(scene.gameState.CurrentArea()->width)};
    const PadFrame hold = hero.carried ? Buttons({kButtonAction}) : 0;
    // While Varnel waits, the bot carries the kedama right, which brings the view to Varnel and
    // wakes it.
    if (hero.carried && varnel->state == kActorWaiting) return hold | Buttons({kButtonRight});
    std::vector<Hazard> hazards;
    if (varnel->state == kActorActive && varnel->moveState != VarnelBoss::kHit)
      hazards.push_back({Foresee(*varnel), false, true});
    const auto* kedama = dynamic_cast<const CarriableKedama*>(hero.carried.Get());
    if (kedama != nullptr && !hazards.empty() && hero.mode == kModeOnGround) {
      // Held where its swoop meets the kedama first, or thrown up into it.
      const std::vector<Foreseen>& future = hazards[0].future;
      // touch is the update in which a standing player would first meet the swoop; the held or
      // thrown kedama has to strike before it.
      const int touch = FirstContact(Predict(hero, Idle(), kHorizon, ground), future).frame;
      const bool right = hero.facing != 0;
      if (HeldKedamaStrikes(future, hero, *kedama, right, touch)) return hold;
      if (HeldKedamaStrikes(future, hero, *kedama, !right, touch)) return hold | Face(hero, !right);
      if (ThrownKedamaStrikes(future, *kedama, touch)) return Buttons({kButtonUp});
    }
    if (hero.carried) return hold | BestMove(hero, hazards, ground, Reach(hero.left));
    const CarriableKedama* next = NearestKedama(hero, *scene.gameState.CurrentArea(), [](const CarriableKedama& k) {
      return dynamic_cast<const WhiteKedama*>(&k) != nullptr;
    });
    // With no white kedama in the area, the bot just walks right.
    if (next == nullptr) return Buttons({kButtonRight});
    return Catch(hero, *next, hazards, ground);
  }
};

}  // namespace

Tactics VarnelTactics(StageRunner&) {
  auto bot = std::make_shared<VarnelBot>();
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
