#include "tests/bosses/MedrelBot.h"

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include "bosses/BossContact.h"
#include "bosses/BossPhase.h"
#include "bosses/CapsuleKedama.h"
#include "bosses/MedrelBoss.h"
#include "bosses/MedrelCapsule.h"
#include "tests/bosses/KelvraCourse.h"
#include "tests/bosses/PlayerGhost.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr int kHorizon = 180;
constexpr int kStayFrames = 8;
constexpr float kLow = 7.0f;
constexpr int kHopAt = 80;
constexpr float kTailHarm = 10.0f;
// A dive onto the capsule stood on: a jump, and down pressed at once in the
// air (a longer rise may meet the capsule above).
constexpr int kDiveFrames = 2;
const PadFrame kDive[kDiveFrames] = {Buttons({kButtonJump}), Buttons({kButtonDown})};
constexpr float kWin = 10000.0f;

using Frames = std::vector<PadFrame>;

// A plan: a dive onto the half of that colour of the capsule ridden (a
// walk over it first), then its buttons, then (homing) jump held and a
// drift over Medrel's head to come down on it, keeping clear of her sides
// below it. It is played to the landing that ends it.
struct Plan {
  int diveOn;  // a CapsuleColour, or -1 for no dive
  Frames prefix;
  bool homing;
};

PadFrame Home(const Player& g, const MedrelBoss& medrel) {
  const float dx = (medrel.left + medrel.right) * 0.5f - g.CentreX();
  PadFrame held = Buttons({kButtonJump});
  const bool above = g.bottom > medrel.top + 0.25f;
  const bool beside = std::fabs(dx) < (MedrelBoss::kWidth + g.width) * 0.5f + 0.25f;
  if (above && std::fabs(dx) > 0.0625f)
    held = static_cast<PadFrame>(held | Buttons({dx > 0.0f ? kButtonRight : kButtonLeft}));
  if (!above && beside) held = static_cast<PadFrame>(held | Buttons({dx > 0.0f ? kButtonLeft : kButtonRight}));
  return held;
}

// Her fight as her own update plays it, for the look ahead: the capsule she
// lets go of, in the colours and column her generator's copy draws.
struct ThrowForecast {
  explicit ThrowForecast(const MedrelBoss& m)
      : attackState(m.attackState),
        counter(m.phaseCounter),
        side(m.side),
        leftColour(m.leftColour),
        rightColour(m.rightColour),
        throwColumn(m.throwColumn),
        row(m.y - MedrelBoss::kThrowDrop),
        random(*m.random) {}

  // One update; true when it lets a capsule go.
  bool Step() {
    counter += 1;
    switch (attackState) {
      case MedrelBoss::kWaiting:
        if (counter <= MedrelBoss::kWaitFrames) return false;
        attackState = MedrelBoss::kLifting;
        counter = 0;
        throwColumn = side != 0 ? random.NextInt(7, 0) + 2 : 18 - random.NextInt(7, 0);
        side = side != 0 ? 0 : 1;
        leftColour = random.NextInt(2, 0);
        rightColour = random.NextInt(2, 0);
        return false;
      case MedrelBoss::kLifting:
      case MedrelBoss::kThrowing: {
        const unsigned int frames =
            attackState == MedrelBoss::kLifting ? MedrelBoss::kLiftFrames : MedrelBoss::kThrowFrames;
        if (counter <= frames) return false;
        attackState += 1;
        counter = 0;
        return false;
      }
      default:
        attackState = MedrelBoss::kWaiting;
        counter = 0;
        return true;
    }
  }

  int attackState;
  unsigned int counter;
  std::uint8_t side;
  int leftColour, rightColour, throwColumn, row;
  MersenneTwister random;
};

// A copy of the bottle's capsules and kedamas in a map of its own, with the
// ghost as their player, stepped as the stage steps them.
class BottleCopy {
 public:
  BottleCopy(AreaMap& live, const MedrelBoss& medrel, PlayerGhost& ghost)
      : her_(medrel), medrel_(medrel), fighting_(medrel.phase == kBossFight) {
    Player& g = ghost.body;
    Handle<Actor> ridden;
    ridden.AssignFromWeak(g.ride);
    g.ride.Release();
    live.actors.ForEach([&](Actor& actor) {
      if (const auto* capsule = dynamic_cast<const MedrelCapsule*>(&actor)) {
        if (capsule->state == kActorFinished) return;
        MedrelCapsule& copy = AddCapsule(capsule->leftColour, capsule->rightColour, g);
        copy.left = capsule->left;
        copy.top = capsule->top;
        copy.right = capsule->right;
        copy.bottom = capsule->bottom;
        copy.prevLeft = capsule->prevLeft;
        copy.prevTop = capsule->prevTop;
        copy.prevRight = capsule->prevRight;
        copy.prevBottom = capsule->prevBottom;
        copy.rideCounter = capsule->rideCounter;
        copy.slideSteps = capsule->slideSteps;
        copy.holdTimer = capsule->holdTimer;
        copy.slideTarget = capsule->slideTarget;
        if (ridden.Get() == capsule) g.ride.Assign(map_.actors.back());
      } else if (const auto* kedama = dynamic_cast<const CapsuleKedama*>(&actor)) {
        auto* copy = new CapsuleKedama(kCapsuleRed);
        Adopt(copy, g);
        copy->left = kedama->left;
        copy->top = kedama->top;
        copy->right = kedama->right;
        copy->bottom = kedama->bottom;
        copy->vx = kedama->vx;
        copy->vy = kedama->vy;
      }
    });
  }

  // One update of the bottle and the ghost: her throw, the copies, their
  // contacts, the ghost with its buttons. False when the ghost comes to
  // harm; won once it stomps her.
  bool Step(PlayerGhost& ghost, PadFrame held) {
    Player& g = ghost.body;
    if (fighting_ && her_.Step()) {
      MedrelCapsule& capsule = AddCapsule(her_.leftColour, her_.rightColour, g);
      capsule.SetPosition(her_.throwColumn, her_.row);
    }
    map_.actors.Walk([](Actor& actor) {
      actor.Update();
      return actor.state == kActorFinished;
    });
    // Beaten, she neither throws nor touches; the player must only live on
    // to the hand-over.
    const int side = fighting_
                         ? PlayerContactSide(g, medrel_.left, medrel_.top, medrel_.right, medrel_.bottom, 0.0f, 0.0f)
                         : kSideNone;
    if (side == kSideTop) won = true;
    if (side != kSideNone && side != kSideTop) return false;
    bool harmed = false;
    map_.actors.ForEach([&](Actor& actor) {
      if (auto* kedama = dynamic_cast<CapsuleKedama*>(&actor)) {
        const int touch =
            PlayerContactSide(g, kedama->left, kedama->top, kedama->right, kedama->bottom, kedama->vx, kedama->vy);
        if (touch == kSideTop && g.state == kStateHipDrop)
          StompBounce(g, kedama->top + 1.0f / 64.0f);
        else if (touch != kSideNone && g.invincibility == 0)
          harmed = true;
      } else {
        actor.TouchPlayer(g);
      }
    });
    if (harmed) return false;
    ghost.Step(held);
    return true;
  }

  // The capsule the ghost rides, or null.
  const MedrelCapsule* Ridden(const Player& g) const {
    Handle<Actor> ridden;
    ridden.AssignFromWeak(g.ride);
    return dynamic_cast<const MedrelCapsule*>(ridden.Get());
  }

  bool won = false;

 private:
  MedrelCapsule& AddCapsule(int left, int right, Player& g) {
    auto* capsule = new MedrelCapsule(left, right);
    Adopt(capsule, g);
    return *capsule;
  }
  void Adopt(Actor* actor, Player& g) {
    map_.actors.push_back(Handle<Actor>(actor));
    actor->self.Assign(map_.actors.back());
    actor->areaMap = &map_;
    actor->player = &g;
  }

  AreaMap map_;
  ThrowForecast her_;
  const MedrelBoss& medrel_;
  bool fighting_;
};

struct Outcome {
  float score = -kWin;
  Frames played;  // the buttons to play: to the landing that ends the plan
};

class MedrelBot {
 public:
  PadFrame operator()(StageScene& scene) {
    MedrelBoss* medrel = nullptr;
    AreaMap& map = *scene.gameState.CurrentArea();
    map.actors.ForEach([&medrel](Actor& actor) {
      if (medrel == nullptr) medrel = dynamic_cast<MedrelBoss*>(&actor);
    });
    if (medrel == nullptr || medrel->phase < kBossFight || !medrel->random) {
      pending_.clear();
      return 0;
    }
    if (pending_.empty()) Decide(map, *medrel, scene.gameState.player);
    const PadFrame held = pending_.front();
    pending_.pop_front();
    return held;
  }

 private:
  void Decide(AreaMap& map, const MedrelBoss& medrel, const Player& hero) {
    if (!ghost_) ghost_ = std::make_unique<PlayerGhost>();
    Outcome best;
    bool any = false;
    for (const Plan& plan : Plans()) {
      Outcome outcome = Try(plan, map, medrel, hero);
      if (!any || outcome.score > best.score) best = std::move(outcome);
      any = true;
    }
    if (best.played.empty()) best.played.push_back(0);
    pending_.assign(best.played.begin(), best.played.end());
  }

  // Where the plan leaves the ghost: harmed (the later the better), on
  // Medrel's head (the sooner the better), else the height of what it
  // stands on, a capsule counted by what its halves can do. After the plan
  // the ghost keeps its ride from opening under it with a hop now and then.
  Outcome Try(const Plan& plan, AreaMap& map, const MedrelBoss& medrel, const Player& hero) {
    PlayerGhost& ghost = *ghost_;
    ghost.CopyFrom(hero);
    Player& g = ghost.body;
    BottleCopy bottle(map, medrel, ghost);
    Outcome outcome;
    int step = 0;                                    // frames of the prefix played
    int dive = plan.diveOn < 0 ? kDiveFrames : -30;  // below 0: walking over the half (at most 30 frames)
    bool flew = false;
    bool landed = false;
    float landing = 0.0f;  // the worth of the place it landed on
    for (int frame = 0; frame < kHorizon; ++frame) {
      PadFrame held = 0;
      if (landed) {
        held = KeepAlive(bottle, g);
      } else if (dive < kDiveFrames) {
        if (dive < 0) {
          const MedrelCapsule* capsule = bottle.Ridden(g);
          const int half = capsule == nullptr                    ? -1
                           : capsule->leftColour == plan.diveOn  ? 0
                           : capsule->rightColour == plan.diveOn ? 1
                                                                 : -1;
          if (half < 0) return outcome;  // nothing to dive on
          // On a capsule the walk's speed is the ride's.
          held = Steer(g.CentreX(), g.mode == kModeRiding ? g.rideVx : g.vx,
                       capsule->left + 0.5f + static_cast<float>(half), false);
          if (held == 0 || dive == -1)
            dive = 0;
          else
            ++dive;
        }
        if (dive >= 0) held = kDive[dive++];
      } else if (step < static_cast<int>(plan.prefix.size())) {
        held = plan.prefix[static_cast<std::size_t>(step++)];
      } else if (plan.homing) {
        held = Home(g, medrel);
      }
      if (!landed) outcome.played.push_back(held);
      if (!bottle.Step(ghost, held)) {
        // Harm in the plan itself is what counts; after it the next plan
        // may yet dodge, so there it only costs the landing some worth.
        outcome.score = landed ? landing - kTailHarm : -kWin + static_cast<float>(frame);
        return outcome;
      }
      if (bottle.won) {
        outcome.score = kWin - static_cast<float>(frame);
        return outcome;
      }
      const bool standing = g.mode == kModeOnGround || g.mode == kModeRiding;
      if (!standing) flew = true;
      const bool planDone = dive >= kDiveFrames && step >= static_cast<int>(plan.prefix.size());
      if (!landed && planDone && standing && (flew || frame + 1 >= kStayFrames)) {
        landed = true;
        landing = Worth(bottle, g);
      }
    }
    outcome.score = Worth(bottle, g);
    if (!landed) outcome.played.resize(kStayFrames);
    return outcome;
  }

  // What the ghost's place is worth: its height (counted double low down,
  // where the kedamas walk and the capsules open), more on a capsule whose
  // halves can hold it or throw it up, less in the air.
  static float Worth(const BottleCopy& bottle, const Player& g) {
    float worth = g.bottom - std::max(0.0f, kLow - g.bottom);
    if (const MedrelCapsule* capsule = bottle.Ridden(g)) {
      if (capsule->leftColour == kCapsuleYellow || capsule->rightColour == kCapsuleYellow) worth += 3.0f;
      if (capsule->leftColour == kCapsuleRed || capsule->rightColour == kCapsuleRed) worth += 1.5f;
    } else if (g.mode != kModeOnGround) {
      worth -= 4.0f;
    }
    return worth;
  }

  // A hop off the capsule ridden before its count passes 90, which starts it
  // again.
  static PadFrame KeepAlive(const BottleCopy& bottle, const Player& g) {
    const MedrelCapsule* capsule = bottle.Ridden(g);
    return capsule != nullptr && capsule->rideCounter >= kHopAt ? Buttons({kButtonJump}) : 0;
  }

  static const std::vector<Plan>& Plans() {
    static const std::vector<Plan> plans = [] {
      const PadFrame jump = Buttons({kButtonJump});
      std::vector<Plan> all;
      all.push_back({-1, Frames(kStayFrames, 0), false});
      for (const int direction : {static_cast<int>(kButtonLeft), static_cast<int>(kButtonRight)}) {
        const PadFrame d = Buttons({direction});
        for (const int steps : {4, 12}) all.push_back({-1, Frames(static_cast<std::size_t>(steps), d), false});
        // Jumps of three heights, drifting that way for a while.
        for (const int hold : {1, 6, 15}) {
          for (const int drift : {8, 20, 45}) {
            Frames plan;
            for (int i = 0; i < std::max(hold, drift); ++i)
              plan.push_back(static_cast<PadFrame>((i < hold ? jump : 0) | (i < drift ? d : 0)));
            all.push_back({-1, plan, false});
            if (hold == 15 && drift == 8) all.push_back({-1, plan, true});
          }
        }
        // A run-up, then a full jump on the run.
        Frames runUp(6, d);
        for (int i = 0; i < 40; ++i) runUp.push_back(static_cast<PadFrame>((i < 15 ? jump : 0) | d));
        all.push_back({-1, runUp, false});
        all.push_back({-1, Frames(runUp.begin(), runUp.begin() + 12), true});
      }
      for (const int hold : {1, 6, 15}) {
        Frames straight(static_cast<std::size_t>(hold), jump);
        all.push_back({-1, straight, false});
        if (hold == 15) all.push_back({-1, straight, true});
      }
      // Jumps that turn into a dive on the way down (onto a kedama, whose
      // stomp bounces, or a capsule below), jump held for the bounce.
      for (const int direction : {-1, static_cast<int>(kButtonLeft), static_cast<int>(kButtonRight)}) {
        const PadFrame d = direction >= 0 ? Buttons({direction}) : 0;
        for (const int at : {10, 18, 26}) {
          Frames plan;
          for (int i = 0; i < at; ++i) plan.push_back(static_cast<PadFrame>((i < 6 ? jump : 0) | (i < 12 ? d : 0)));
          plan.push_back(Buttons({kButtonDown}));
          for (int i = 0; i < 40; ++i) plan.push_back(static_cast<PadFrame>(jump | (i < 20 ? d : 0)));
          all.push_back({-1, plan, false});
        }
      }
      // Dives onto a half of each colour; after yellow's bounce, jump held
      // drifting or homing.
      all.push_back({kCapsuleRed, {}, false});
      all.push_back({kCapsuleBlue, {}, false});
      all.push_back({kCapsuleYellow, {}, true});
      for (const int direction : {-1, static_cast<int>(kButtonLeft), static_cast<int>(kButtonRight)}) {
        for (const int drift : {15, 40}) {
          if (direction < 0 && drift == 40) continue;
          Frames bounce;
          for (int i = 0; i < 45; ++i)
            bounce.push_back(static_cast<PadFrame>(jump | (direction >= 0 && i < drift ? Buttons({direction}) : 0)));
          all.push_back({kCapsuleYellow, bounce, false});
        }
      }
      return all;
    }();
    return plans;
  }

  std::unique_ptr<PlayerGhost> ghost_;
  std::deque<PadFrame> pending_;
};

}  // namespace

Tactics MedrelTactics(StageRunner&) {
  auto bot = std::make_shared<MedrelBot>();
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
