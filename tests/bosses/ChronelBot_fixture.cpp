/*
 * Steers the player through Chronel's fight, choosing the buttons for each frame. ChronelForecast
 * replays her attack motions on copies of her state and her random generator, and gives her box
 * after each of the next 61 updates without changing the stage. ChronelBot takes the rock-pushing
 * goal as its first plan and tries it and six simple moves on a PlayerGhost, which is kept beside
 * the rock as the rock would keep it. It returns the move whose first meeting with a knife or her
 * body comes latest, stopping early at any move that stays clear. ChronelTactics wraps one bot in
 * the callable the fight harness takes.
 */
#include "tests/bosses/ChronelBot.h"

#include <memory>
#include <vector>

#include "bosses/BossPhase.h"
#include "bosses/ChronelBoss.h"
#include "engine/MersenneTwister.h"
#include "engine/SinTable.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/BotForesight.h"
#include "tests/bosses/KelvraCourse.h"
#include "tests/bosses/PlayerGhost.h"

namespace {

// Updates looked ahead; the body forecast holds one box more, so FirstHit can read the box after
// the last ghost step.
constexpr int kHorizon = 60;
// Slack used when deciding whether the player stands on the rock or came at it from one side.
constexpr float kSideTouch = 1.0f / 32.0f;
constexpr float kKnifeMargin = 1.0f / 16.0f;

// Her attack motions as her update plays them: her box after each coming
// update.
class ChronelForecast {
 public:
  // The generator is copied, so drawing her choices ahead leaves her own sequence where it was.
  ChronelForecast(const ChronelBoss& boss, int bullets, float playerBottom)
      : random_(*boss.random),
        bullets_(bullets),
        playerBottom_(playerBottom),
        attack_(boss.attackState),
        counter_(static_cast<int>(boss.phaseCounter)),
        left_(boss.left),
        bottom_(boss.bottom),
        rockLeft_(boss.rockLeft),
        swoopX_(boss.swoopX),
        swoopBottom_(boss.swoopBottom),
        dashX_(boss.dashX) {}

  Box Step() {
    // The counter is advanced before the motion, as her update does, so the first forecast step
    // works with counter 1.
    const int c = ++counter_;
    switch (attack_) {
      case ChronelBoss::kHover: Hover(c); break;
      case ChronelBoss::kKnives:
        Place(rockLeft_ + 3.0f * gSinTable->Sin(c * 8192 / ChronelBoss::kKnivesUntil),
              ChronelBoss::kHoverBottom + gSinTable->Sin(c * 16384 / ChronelBoss::kKnivesUntil));
        // She changes to hovering only on the update after the counter reaches kKnivesUntil.
        if (c > ChronelBoss::kKnivesUntil) Change(ChronelBoss::kHover);
        break;
      case ChronelBoss::kSwoop:
        // The swoop's target is fixed on its first update, beside the rock and at the player's
        // height taken when the forecast was made.
        if (c < 2) {
          swoopX_ = rockLeft_ + 2.0f;
          swoopBottom_ = playerBottom_;
        }
        if (c < ChronelBoss::kSwoopFrames)
          Place(ChronelBoss::Ease(left_, swoopX_, ChronelBoss::kSwoopFrames, c),
                ChronelBoss::Ease(bottom_, swoopBottom_, ChronelBoss::kSwoopFrames, c));
        else if (c < ChronelBoss::kSwoopHold)
          Place(swoopX_, swoopBottom_);
        else {
          Change(ChronelBoss::kDash);
          // Once the swoop's hold ends, the dash aims kDashReach left of the rock.
          dashX_ = rockLeft_ - ChronelBoss::kDashReach;
        }
        break;
      case ChronelBoss::kDash:
        if (c < ChronelBoss::kDashFrames) Place(ChronelBoss::Ease(left_, dashX_, ChronelBoss::kDashFrames, c), bottom_);
        // The dash stops moving at kDashFrames but lasts until kDashHold before the return starts.
        if (c >= ChronelBoss::kDashHold) Change(ChronelBoss::kReturn);
        break;
      case ChronelBoss::kReturn:
        if (c < ChronelBoss::kReturnFrames) {
          Place(ChronelBoss::Ease(left_, rockLeft_, ChronelBoss::kReturnFrames, c),
                ChronelBoss::Ease(bottom_, ChronelBoss::kHoverBottom, ChronelBoss::kReturnFrames, c));
        } else {
          Place(rockLeft_, ChronelBoss::kHoverBottom);
          Change(ChronelBoss::kHover);
        }
        break;
      default: break;  // the time stop holds play still
    }
    const float size = ChronelBoss::kBodySize;
    // The box is in left, top, right, bottom order, her square of side kBodySize standing on
    // bottom_.
    return {left_, bottom_ + size, left_ + size, bottom_};
  }

 private:
  void Place(float left, float bottom) {
    left_ = left;
    bottom_ = bottom;
  }
  void Change(int attack) {
    attack_ = attack;
    counter_ = 0;
  }
  // Her choice, drawn from a copy of her generator as she will draw it.
  void Hover(int c) {
    Place(rockLeft_, ChronelBoss::kHoverBottom);
    if (c < ChronelBoss::kChooseFrom) return;
    int next = ChronelBoss::kKnives;
    // With few bullets on the map she always chooses knives without drawing; with many, a draw
    // that picks neither swoop nor time stop is followed by a second draw between the two.
    if (bullets_ > ChronelBoss::kFewBullets) {
      switch (random_.NextInt(3, 1)) {
        case 2: next = ChronelBoss::kSwoop; break;
        case 3: next = ChronelBoss::kTimeStop; break;
        default:
          if (bullets_ > ChronelBoss::kManyBullets)
            next = random_.NextInt(1, 0) == 1 ? ChronelBoss::kTimeStop : ChronelBoss::kSwoop;
          break;
      }
    }
    Change(next);
  }

  MersenneTwister random_;
  int bullets_;
  float playerBottom_;
  int attack_;
  int counter_;
  float left_;
  float bottom_;
  float rockLeft_;
  float swoopX_;
  float swoopBottom_;
  float dashX_;
};

Box Widened(const Box& b, float margin) {
  // Grows the box by margin on all four sides, in the same left, top, right, bottom order.
  return {b.left - margin, b.top + margin, b.right + margin, b.bottom - margin};
}

class ChronelBot {
 public:
  PadFrame operator()(StageScene& scene) {
    ChronelBoss* boss = FindActor<ChronelBoss>(scene);
    const Player& hero = scene.gameState.player;
    // Outside the fight proper the bot presses nothing.
    if (boss == nullptr || boss->phase != kBossFight) return 0;
    AreaMap& map = *scene.gameState.CurrentArea();
    const BulletForesight bullets(map);
    ChronelForecast forecast(*boss, static_cast<int>(map.bullets.size()), hero.bottom);
    body_.clear();
    // Index k holds her box after k + 1 updates, so FirstHit's ghost step u is checked against the
    // boxes after u and after u + 1 updates.
    for (int u = 0; u <= kHorizon; ++u) body_.push_back(forecast.Step());

    const PadFrame goal = Goal(*boss, hero);
    const PadFrame jump = Buttons({kButtonJump});
    // The goal comes first so that it wins ties; a later move is taken only if its first hit comes
    // strictly later.
    const PadFrame moves[] = {goal,
                              0,
                              Buttons({kButtonLeft}),
                              Buttons({kButtonRight}),
                              jump,
                              static_cast<PadFrame>(jump | Buttons({kButtonLeft})),
                              static_cast<PadFrame>(jump | Buttons({kButtonRight}))};
    PadFrame best = goal;
    int latest = -1;
    for (const PadFrame held : moves) {
      const int hit = FirstHit(*boss, hero, bullets, held);
      if (hit > latest) {
        latest = hit;
        best = held;
      }
      // Once a move stays clear over the whole horizon, no later move can be hit later, so the
      // search stops.
      if (hit > kHorizon) break;
    }
    return best;
  }

 private:
  // Off the rock's top leftward, back over it from its right, else the
  // rock pushed from its left.
  static PadFrame Goal(const ChronelBoss& boss, const Player& hero) {
    // A player over the rock with feet within kSideTouch of its top counts as standing on it and
    // steps off to the left.
    const bool overRock = hero.right > boss.rockLeft && hero.left < boss.rockRight;
    if (overRock && hero.bottom >= boss.rockTop - kSideTouch) return Buttons({kButtonLeft});
    // A player whose centre is right of the rock's centre jumps back over it to the left;
    // otherwise the player walks right into its left side.
    if (hero.left + hero.width * 0.5f > boss.rockLeft + ChronelBoss::kRockSize * 0.5f)
      return Buttons({kButtonJump, kButtonLeft});
    return Buttons({kButtonRight});
  }

  // The first coming update in which the ghost holding held meets a knife or
  // her body, or kHorizon + 1 for none. The ghost is kept beside the rock
  // as the rock keeps the player, the rock pushed on as it goes.
  int FirstHit(const ChronelBoss& boss, const Player& hero, const BulletForesight& bullets, PadFrame held) {
    ghost_.CopyFrom(hero);
    Player& g = ghost_.body;
    float rockLeft = boss.rockLeft;
    for (int u = 1; u <= kHorizon; ++u) {
      ghost_.Step(held);
      const float rockRight = rockLeft + ChronelBoss::kRockSize;
      // A ghost inside the rock below its top is sent back to the side it came from; coming from
      // the left it pushes the rock on by kPushStep, so later steps use the moved rock.
      if (g.bottom < boss.rockTop && g.right > rockLeft && g.left < rockRight) {
        if (g.prevRight <= rockLeft + kSideTouch) {
          g.right = rockLeft;
          g.left = rockLeft - g.width;
          rockLeft += ChronelBoss::kPushStep;
        } else if (g.prevLeft >= rockRight - kSideTouch) {
          g.left = rockRight;
          g.right = rockRight + g.width;
        }
      }
      const Box box = BoxOf(g);
      if (bullets.Hits(Widened(box, kKnifeMargin), u)) return u;
      // Her box after both this update and the next is checked, so a body about to arrive counts
      // as a hit.
      if (Overlap(box, body_[static_cast<size_t>(u)]) || Overlap(box, body_[static_cast<size_t>(u - 1)])) return u;
    }
    return kHorizon + 1;
  }

  PlayerGhost ghost_;
  std::vector<Box> body_;
};

}  // namespace

// The bot sits in a shared pointer, so every copy of the returned callable drives the same ghost
// and forecast buffers; the runner is not used.
Tactics ChronelTactics(StageRunner&) {
  auto bot = std::make_shared<ChronelBot>();
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
