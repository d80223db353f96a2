#pragma once
// Foresight for the bots of the bosses fought on foot: the next updates of
// a fight played on shadows (Kelvra by the game's own Player code on a pad
// of the bot's, the boss by its own code on a copy of it, the bullets by
// their flight), so that a bot can try a few ways of playing and take the
// best. Nothing of the running stage changes: what a shadow boss fires is
// taken out of the map's bullet list again at once.
//
//   StompPlanner planner(shadowBoss);
//   Tactics tactics = [&](StageScene& scene) { return planner.Next(scene); };
#include <functional>
#include <memory>
#include <vector>

#include "engine/PadFrame.h"
#include "stage/Player.h"
#include "stage/StageScene.h"
#include "tests/bosses/BossBench.h"
#include "tests/stage/ScriptedPad.h"

// Kelvra's shadow: a player of its own, steered by a pad the bot holds.
class ShadowPlayer {
 public:
  ShadowPlayer();

  // The real player's movement state; lastHeld is what its pad held in the
  // update before (so that presses read as they will).
  void CopyFrom(const Player& real, PadFrame lastHeld);
  void Step(PadFrame held);

  Player player;
  Handle<ScriptedPad> pad;
};

// A bullet's box and velocity, flown straight on.
struct ForeseenShot {
  float left, bottom, width, height, vx, vy;

  void Fly() {
    left += vx;
    bottom += vy;
  }
  bool Hits(const Player& p) const { return p.Overlaps(left, bottom + height, left + width, bottom); }
};

// The straight bullets of the current map as they stand.
std::vector<ForeseenShot> ForeseeShots();
// Runs step, which may fire bullets into the current map's list, and takes
// those out of the list again: what was fired, as foreseen shots.
std::vector<ForeseenShot> TakeFired(const std::function<void()>& step);

// A boss as the planner foresees it: a copy of the real one, updated by its
// own code against the shadow player.
class ShadowBoss {
 public:
  // What the shadow player's landing on the boss's top does.
  enum class Top { kHit, kBounce, kBouncePushed };
  struct Body {
    float left, top, right, bottom, vx, vy;
  };

  virtual ~ShadowBoss() = default;
  // The real boss is in its fight (the bot plays only then).
  virtual bool Fighting(StageScene& scene) = 0;
  // The copy takes the real boss's state and the shadow as its player.
  virtual void Copy(StageScene& scene, Player& shadow) = 0;
  // One update of the copy (its bullets go to the current map's list).
  virtual void Update() = 0;
  virtual Body Now() const = 0;
  virtual Top OnTop(const Player& shadow) const = 0;
};

// The shadow of a boss with a TallBoss body and speeds speedX, speedY:
// the copy takes the real one's box and the fields CopyFight copies.
template <class B> class ShadowTallBoss : public ShadowBoss {
 public:
  bool Fighting(StageScene& scene) override {
    const B* real = FindActor<B>(scene);
    return real != nullptr && Fights(*real);
  }
  void Copy(StageScene& scene, Player& shadow) override {
    const B& real = *FindActor<B>(scene);
    copy_.areaMap = real.areaMap;
    copy_.player = &shadow;
    copy_.x = real.x;
    copy_.y = real.y;
    copy_.left = real.left;
    copy_.top = real.top;
    copy_.right = real.right;
    copy_.bottom = real.bottom;
    copy_.speedX = real.speedX;
    copy_.speedY = real.speedY;
    CopyFight(real, copy_);
  }
  void Update() override { copy_.Update(); }
  Body Now() const override { return {copy_.left, copy_.top, copy_.right, copy_.bottom, copy_.speedX, copy_.speedY}; }

 protected:
  // The real boss is in its fight with hits left (a copy must never end a
  // fight: that would empty the real map's bullets).
  virtual bool Fights(const B& real) const = 0;
  virtual void CopyFight(const B& real, B& copy) const = 0;

  B copy_;
};

// A bot that stomps a boss on foot: before each update it foresees a few
// ways of playing (running to a distance and jumping onto the boss, with a
// hip drop once above it; waiting; running or jumping either way) and plays
// the one that stomps soonest without a miss, else the one that keeps
// clear of harm longest.
class StompPlanner {
 public:
  explicit StompPlanner(std::unique_ptr<ShadowBoss> boss);

  PadFrame Next(StageScene& scene);

 private:
  // The buttons of an update from the shadow player, the boss and the
  // buttons of the update before.
  using Policy = std::function<PadFrame(const Player& hero, const ShadowBoss::Body& boss, PadFrame previous)>;
  struct Outcome {
    int stomp = 0;  // the update of the stomp, 0 for none
    int miss = 0;   // the update of the miss, 0 for none
    float room = 0.0f;
    PadFrame first = 0;
  };

  Outcome Foresee(StageScene& scene, const Policy& policy);

  std::unique_ptr<ShadowBoss> boss_;
  ShadowPlayer shadow_;
  std::vector<Policy> policies_;
  PadFrame lastHeld_ = 0;
};
