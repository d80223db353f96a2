#include "tests/bosses/VarnelBot.h"

#include <memory>

#include "actors/Kedama.h"
#include "actors/WhiteKedama.h"
#include "bosses/VarnelBoss.h"
#include "tests/bosses/TrickBotKit.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr int kHorizon = 90;
constexpr float kFloor = 2.0f;  // the top of the ground

// Varnel's boxes while the view stays where it is, up to its fall.
std::vector<Foreseen> Foresee(const VarnelBoss& varnel) {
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
  copy.random = Handle<MersenneTwister>(new MersenneTwister(*varnel.random));
  std::vector<Foreseen> future;
  for (int i = 0; i < kHorizon && copy.hitsLeft > 0; ++i) {
    const float left = copy.left;
    const float bottom = copy.bottom;
    copy.Update();
    // A hit Varnel touches nobody: its box goes far away.
    const float away = copy.moveState == VarnelBoss::kHit ? 1000.0f : 0.0f;
    future.push_back(
        {copy.left + away, copy.top, copy.right + away, copy.bottom, copy.left - left, copy.bottom - bottom});
  }
  return future;
}

VarnelBoss* Find(StageScene& scene) {
  VarnelBoss* varnel = nullptr;
  scene.gameState.CurrentArea()->actors.ForEach([&varnel](Actor& actor) {
    if (varnel == nullptr) varnel = dynamic_cast<VarnelBoss*>(&actor);
  });
  return varnel;
}

// The first update whose foreseen box overlaps the given one, 0 for none.
int FirstOverlap(const std::vector<Foreseen>& future, float left, float top, float right, float bottom) {
  for (size_t u = 0; u < future.size(); ++u) {
    const Foreseen& t = future[u];
    if (BodiesOverlap(left, top, right, bottom, t.left, t.top, t.right, t.bottom)) return static_cast<int>(u) + 1;
  }
  return 0;
}

// Before it touches Kelvra: the first update that the carried kedama held
// on that side meets it.
bool HeldKedamaMeetsFirst(const std::vector<Foreseen>& future, const Player& hero, const Actor& kedama, bool right,
                          int touch) {
  float centre, left, kedamaRight, top, bottom;
  if (!const_cast<Actor&>(kedama).GetBody(centre, left, kedamaRight, top, bottom)) return false;
  const float width = kedamaRight - left;
  const float sideLeft = right ? hero.CentreX() : hero.CentreX() - width;
  const int meets = FirstOverlap(future, sideLeft, top, sideLeft + width, bottom);
  return meets != 0 && (touch == 0 || meets < touch);
}

// The same for the kedama thrown up now (its own code plays it).
bool ThrownKedamaMeetsFirst(const std::vector<Foreseen>& future, const CarriableKedama& kedama, int touch) {
  std::vector<Foreseen> flight = ForeseeThrow(kedama, static_cast<int>(future.size()));
  for (size_t u = 0; u < flight.size() && u < future.size(); ++u) {
    const int frame = static_cast<int>(u) + 1;
    if (touch != 0 && frame >= touch) return false;
    const Foreseen& k = flight[u];
    const Foreseen& t = future[u];
    if (BodiesOverlap(k.left, k.top, k.right, k.bottom, t.left, t.top, t.right, t.bottom)) return true;
  }
  return false;
}

class VarnelBot {
 public:
  PadFrame operator()(StageScene& scene) {
    const VarnelBoss* varnel = Find(scene);
    const Player& hero = scene.gameState.player;
    if (varnel == nullptr) return 0;
    const Ground ground{kFloor, static_cast<float>(scene.gameState.CurrentArea()->width)};
    const PadFrame hold = hero.carried ? Buttons({kButtonAction}) : 0;
    if (hero.carried && varnel->state == kActorWaiting) return hold | Buttons({kButtonRight});
    std::vector<Hazard> hazards;
    if (varnel->state == kActorActive && varnel->moveState != VarnelBoss::kHit)
      hazards.push_back({Foresee(*varnel), false, true});
    const auto* kedama = dynamic_cast<const CarriableKedama*>(hero.carried.Get());
    if (kedama != nullptr && !hazards.empty() && hero.mode == kModeOnGround) {
      // Held where its swoop meets the kedama first, or thrown up into it.
      const std::vector<Foreseen>& future = hazards[0].future;
      const int touch = FirstContact(Predict(hero, Idle(), kHorizon, ground), future).frame;
      const bool right = hero.facing != 0;
      if (HeldKedamaMeetsFirst(future, hero, *kedama, right, touch)) return hold;
      if (HeldKedamaMeetsFirst(future, hero, *kedama, !right, touch)) return hold | Face(hero, !right);
      if (ThrownKedamaMeetsFirst(future, *kedama, touch)) return Buttons({kButtonUp});
    }
    if (hero.carried) return hold | BestMove(hero, hazards, ground, Reach(hero.left));
    const CarriableKedama* next = NearestKedama(hero, *scene.gameState.CurrentArea(), [](const CarriableKedama& k) {
      return dynamic_cast<const WhiteKedama*>(&k) != nullptr;
    });
    if (next == nullptr) return Buttons({kButtonRight});
    return Catch(hero, *next, hazards, ground);
  }
};

}  // namespace

Tactics VarnelTactics(StageRunner&) {
  auto bot = std::make_shared<VarnelBot>();
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
