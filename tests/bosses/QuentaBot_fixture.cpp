/*
 * Drives Kelvra against the Quenta boss by forecasting the boss for 240 updates and choosing pad
 * input once per frame. Foresee copies the boss's lift and sister boxes and replays its turning
 * and fans. Follow and Harmed sweep a forecast path of Kelvra's boxes against that forecast.
 * QuentaBot's call operator steps off a lift when riding, holds jump while rising toward a planned
 * bump, and otherwise keeps or finds a Plan and walks to it, falling back to Dodge. Plans count
 * bot frames, so frame_ must advance once per call for start and bump to line up with Walk's
 * updates.
 */
#include "tests/bosses/QuentaBot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "bosses/BossPhase.h"
#include "bosses/QuentaBoss.h"
#include "engine/SinTable.h"
#include "stage/Bullet.h"
#include "tests/bosses/BotForesight.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr int kHorizon = 240;     // updates foreseen
constexpr int kAfterBump = 40;    // updates of the fall checked after a bump
constexpr int kDodgeFrames = 60;  // updates a way out is checked over
constexpr float kLeftWall = 1.0f;
// Bounds the box's left edge, so the body width is taken off the right limit.
constexpr float kRightWall = 19.0f - kBodyWidth;

// One forecast update of the circle. vx and vy are each lift's move over that update and serve as
// the other box's velocity in sweeps; open is false while a hit sister is pending.
struct CircleAt {
  QuentaBoss::Box lift[QuentaBoss::kSisters];
  QuentaBoss::Box sister[QuentaBoss::kSisters];
  float vx[QuentaBoss::kSisters];
  float vy[QuentaBoss::kSisters];
  bool open;  // a bump counts
};

struct Foresight {
  std::vector<CircleAt> circle;  // after update u from now; 0 is now
  // Fixed when the forecast is made: a sister that is out stays ignored for the whole horizon.
  bool standing[QuentaBoss::kSisters];
  BulletForesight bullets;
};

// The circle as the boss turns it, and her fans, assuming no further hit.
Foresight Foresee(const QuentaBoss& q, AreaMap& map) {
  Foresight f;
  f.bullets = BulletForesight(map);
  CircleAt now;
  for (int s = 0; s < QuentaBoss::kSisters; ++s) {
    f.standing[s] = !q.IsOut(s);
    now.lift[s] = q.lift[s];
    now.sister[s] = q.sister[s];
    now.vx[s] = q.liftSpeedX[s];
    now.vy[s] = q.liftSpeedY[s];
  }
  now.open = q.hitSister == 0;
  f.circle.push_back(now);
  int angle = q.angle;
  int spin = q.spin;
  int hitSister = q.hitSister;
  unsigned int counter = q.counter;
  // Each update mirrors the boss: counter rises and spin drops by one down to -maxSpin, e.g. spin
  // 2 with maxSpin 5 gives 1, 0, -1 and so on, then stays at -5.
  for (int u = 1; u <= kHorizon; ++u) {
    CircleAt next = f.circle.back();
    counter += 1;
    spin = std::max(spin - 1, -q.maxSpin);
    if (hitSister == 0) {
      angle += spin;
      for (int s = 0; s < QuentaBoss::kSisters; ++s) {
        // Each lift keeps its present offset from the boss's angle, so its forecast angle is the
        // new angle plus that offset.
        const int a = angle + (q.LiftAngle(s) - q.angle);
        const float cx = static_cast<float>(q.x) + QuentaBoss::kRadius * gSinTable->Cos(a);
        const float cy = static_cast<float>(q.y) + QuentaBoss::kRadius * gSinTable->Sin(a);
        QuentaBoss::Box& lift = next.lift[s];
        // Taken from the old box before it is replaced, so the velocity is the centre's move this
        // update.
        next.vx[s] = cx - (lift.left + lift.right) * 0.5f;
        next.vy[s] = cy - (lift.bottom + lift.top) * 0.5f;
        lift = {cx - 2.0f, cy + 0.5f, cx + 2.0f, cy - 0.5f};
        QuentaBoss::Box& sister = next.sister[s];
        const float halfWidth = (sister.right - sister.left) * 0.5f;
        const float height = sister.top - sister.bottom;
        // The sister keeps her width and height and stands centred on the lift's top.
        sister = {cx - halfWidth, lift.top + height, cx + halfWidth, lift.top};
        // Fans come only on updates where counter is a multiple of kFanEvery: five bullets per
        // sister from the boss's centre at speed 1/16, turned 16 steps apart, stamped with update
        // u.
        if (counter % QuentaBoss::kFanEvery != 0) continue;
        for (int k = 0; k < 5; ++k) {
          float vx = 1.0f / 16.0f;
          float vy = 0.0f;
          TurnVector(vx, vy, -a + 16 * k);
          f.bullets.Add(static_cast<float>(q.x), static_cast<float>(q.y), 0.25f, 0.25f, vx, vy, 0.0f, u);
        }
      }
    } else {
      // While a hit is pending the lifts stand still; once counter passes kReactionFrames the
      // circle opens and turns again from the next update.
      for (int s = 0; s < QuentaBoss::kSisters; ++s) next.vx[s] = next.vy[s] = 0.0f;
      if (counter > QuentaBoss::kReactionFrames) hitSister = 0;
    }
    next.open = hitSister == 0;
    f.circle.push_back(next);
  }
  return f;
}

enum Outcome { kClear, kBump, kBlocked, kHarm };

struct Meeting {
  Outcome what = kClear;
  int u = 0;
};

// Kelvra's boxes after each update from now (path[0] is now) and the box
// before now.
struct Path {
  Box before;
  std::vector<Box> boxes;
  bool settled = true;  // standing still on the spot when the jump is pressed
};

// The first thing the path meets from update 1 on: a lift (a bump that
// counts, or any other touch), a sister or a bullet.
Meeting Follow(const Foresight& f, const Path& path) {
  // The box swept at circle update u is path.boxes[u-1], moved from the box before it; path.before
  // supplies that previous box at u = 1.
  const int last = std::min(static_cast<int>(path.boxes.size()) - 1, kHorizon);
  for (int u = 1; u <= last; ++u) {
    const Box& p = path.boxes[static_cast<size_t>(u - 1)];
    const Box& q = u >= 2 ? path.boxes[static_cast<size_t>(u - 2)] : path.before;
    const float dx = p.left - q.left;
    const float dy = p.bottom - q.bottom;
    const CircleAt& c = f.circle[static_cast<size_t>(u)];
    for (int s = 0; s < QuentaBoss::kSisters; ++s) {
      const QuentaBoss::Box& l = c.lift[s];
      const int side =
          SweptBoxSide(p.left, p.top, p.right, p.bottom, dx, dy, l.left, l.top, l.right, l.bottom, c.vx[s], c.vy[s]);
      if (side == kSideNone) continue;
      // A lift met on its bottom counts as a bump only if the circle is open and that sister
      // stands; any other lift touch is blocked. Lifts are checked first and the first touch
      // returns, so a sister or bullet in the same update goes unreported.
      return {side == kSideBottom && c.open && f.standing[s] ? kBump : kBlocked, u};
    }
    for (int s = 0; s < QuentaBoss::kSisters; ++s) {
      if (!f.standing[s]) continue;
      const QuentaBoss::Box& b = c.sister[s];
      if (SweptBoxSide(p.left, p.top, p.right, p.bottom, dx, dy, b.left, b.top, b.right, b.bottom, c.vx[s], c.vy[s]) !=
          kSideNone)
        return {kHarm, u};
    }
    if (f.bullets.Hits(path.boxes[static_cast<size_t>(u)], u)) return {kHarm, u};
  }
  return {};
}

// Whether any sister or bullet meets the path from update `from` on.
bool Harmed(const Foresight& f, const Path& path, int from) {
  // Like Follow but ignores lifts and starts at `from`; it checks the fall after a bump and the
  // dodge paths.
  const int last = std::min(static_cast<int>(path.boxes.size()) - 1, kHorizon);
  for (int u = std::max(from, 1); u <= last; ++u) {
    const Box& p = path.boxes[static_cast<size_t>(u - 1)];
    const Box& q = u >= 2 ? path.boxes[static_cast<size_t>(u - 2)] : path.before;
    const CircleAt& c = f.circle[static_cast<size_t>(u)];
    for (int s = 0; s < QuentaBoss::kSisters; ++s) {
      if (!f.standing[s]) continue;
      const QuentaBoss::Box& b = c.sister[s];
      if (SweptBoxSide(p.left, p.top, p.right, p.bottom, p.left - q.left, p.bottom - q.bottom, b.left, b.top, b.right,
                       b.bottom, c.vx[s], c.vy[s]) != kSideNone)
        return true;
    }
    if (f.bullets.Hits(path.boxes[static_cast<size_t>(u)], u)) return true;
  }
  return false;
}

struct Plan {
  float x = 0.0f;
  int start = 0;  // in bot frames: the jump is pressed in the update after this
  // The bot frame at which the head must meet the lift.
  int bump = 0;
};

class QuentaBot {
 public:
  explicit QuentaBot(const std::vector<float>& jump) : jump_(jump) {}

  PadFrame operator()(StageScene& scene) {
    ++frame_;
    QuentaBoss* quenta = nullptr;
    AreaMap& map = *scene.gameState.CurrentArea();
    map.actors.ForEach([&quenta](Actor& actor) {
      if (quenta == nullptr) quenta = dynamic_cast<QuentaBoss*>(&actor);
    });
    const Player& hero = scene.gameState.player;
    // No input at all unless a QuentaBoss is found and fighting; map_ is set only past this point,
    // before any FloorAt call.
    if (quenta == nullptr || quenta->phase != kBossFight) return 0;
    map_ = &map;
    if (hero.mode == kModeRiding) {
      // Off the lift's nearer end, away from its sister.
      plan_.reset();
      const QuentaBoss::Box& lift = quenta->lift[quenta->riderLift];
      // Steps toward whichever end is nearer the player's centre.
      return Buttons({hero.CentreX() < (lift.left + lift.right) * 0.5f ? kButtonLeft : kButtonRight});
    }
    if (hero.mode != kModeOnGround) {
      // In the air, jump is held only while rising and not past the planned bump frame.
      const bool rising = plan_ && frame_ <= plan_->bump && hero.vy > 0.0f;
      return rising ? Buttons({kButtonJump}) : 0;
    }
    const Foresight f = Foresee(*quenta, map);
    // A plan is dropped once its start has passed or when the fresh forecast no longer gives the
    // same bump, so it is rechecked every frame on the ground.
    if (plan_ && (frame_ > plan_->start || !Holds(f, hero, *plan_))) plan_.reset();
    if (!plan_) plan_ = FindPlan(f, hero);
    if (!plan_) return Dodge(f, hero);
    // Pressed at plan.start so the jump takes effect in the following update, as Walk assumes.
    if (frame_ == plan_->start) return Buttons({kButtonJump});
    return WalkButtons(hero.left, hero.vx, plan_->x);
  }

 private:
  // The floor's top under a box whose left edge is at x.
  float FloorAt(float x) const {
    // Scans every column under the box and rows 2 down to 0, keeping the highest block top; 0 with
    // no block. A block at row 1 under the box gives floor 2.
    float floor = 0.0f;
    for (int column = static_cast<int>(x); column <= static_cast<int>(x + kBodyWidth); ++column)
      for (int row = 2; row >= 0; --row)
        if (map_->BlockAt(column, row) != nullptr) {
          floor = std::max(floor, static_cast<float>(row + 1));
          break;
        }
    return floor;
  }

  float JumpHeight(int i) const {
    // Height above the floor i updates after the press: 0 before it, the last entry past the
    // table's end.
    return i < 0 ? 0.0f : jump_[static_cast<size_t>(std::min<int>(i, jump_.size() - 1))];
  }

  // Walking toward x (standing once there), then a standing jump pressed in
  // update start + 1, or none when start is negative; steps updates long.
  Path Walk(const Player& hero, float x, int start, int steps) const {
    Path path;
    path.before = {hero.prevLeft, hero.prevTop, hero.prevRight, hero.prevBottom};
    float left = hero.left;
    float vx = hero.vx;
    float bottom = hero.bottom;
    path.boxes.push_back(StandingBox(left, bottom));
    float floor = bottom;
    for (int k = 1; k <= steps; ++k) {
      // A jump pressed while still moving, or before reaching x, spoils the standstill the jump
      // table was measured from.
      if (k == start + 1 && (vx != 0.0f || WalkDirection(left, vx, x) != 0)) path.settled = false;
      if (start >= 0 && k > start) {
        // During the jump x is held and height comes from the table over the take-off floor;
        // walking snaps the bottom to the floor under the new x.
        bottom = floor + JumpHeight(k - start - 1);
      } else {
        vx = WalkStep(vx, WalkDirection(left, vx, x));
        left = std::clamp(left + vx, kLeftWall, kRightWall);
        floor = bottom = FloorAt(left);
      }
      path.boxes.push_back(StandingBox(left, bottom));
    }
    return path;
  }

  // After a bump in update u: the fall from the lift's bottom.
  void AddFall(const Foresight& f, Path& path, int u) const {
    path.boxes.resize(static_cast<size_t>(u) + 1);
    Box box = path.boxes.back();
    // The fall begins with the last update's rise reversed, then gravity to the fall limit, never
    // below the floor under the bump spot.
    float vy = -(box.bottom - path.boxes[static_cast<size_t>(u - 1)].bottom);
    (void)f;
    const float floor = FloorAt(box.left);
    for (int k = 0; k < kAfterBump; ++k) {
      vy = std::max(vy - kKelvraGravity, kKelvraFallLimit);
      const float bottom = std::max(box.bottom + vy, floor);
      box = StandingBox(box.left, bottom);
      path.boxes.push_back(box);
    }
  }

  bool Holds(const Foresight& f, const Player& hero, const Plan& plan) const {
    const int start = plan.start - frame_;
    const int u = plan.bump - frame_;
    Path path = Walk(hero, plan.x, start, u);
    // Holds needs a standstill press, the first meeting to be this very bump at update u, and no
    // harm in the fall after.
    if (!path.settled) return false;
    const Meeting m = Follow(f, path);
    if (m.what != kBump || m.u != u) return false;
    AddFall(f, path, u);
    return !Harmed(f, path, u + 1);
  }

  std::optional<Plan> FindPlan(const Foresight& f, const Player& hero) const {
    const bool still = hero.vx == 0.0f;
    // Bump updates are tried earliest first, so the first plan found is the earliest bump; the
    // current spot is a candidate only when the player stands still.
    for (int u = 2; u <= kHorizon; ++u) {
      const CircleAt& c = f.circle[static_cast<size_t>(u)];
      if (!c.open) continue;
      for (int s = 0; s < QuentaBoss::kSisters; ++s) {
        if (!f.standing[s]) continue;
        const QuentaBoss::Box& l = c.lift[s];
        const float centred = std::clamp((l.left + l.right) * 0.5f - kBodyWidth * 0.5f, kLeftWall, kRightWall);
        for (const float x : {hero.left, centred}) {
          const bool here = x == hero.left;
          if (here && !still) continue;
          const float floor = FloorAt(x);
          // Only the rising part of the jump is tried. For u 10 and i 3, start is 5: the press
          // lands in update 6 and the box at JumpHeight(3) is swept at circle update 10.
          for (int i = 0; i + 1 < static_cast<int>(jump_.size()) && JumpHeight(i) > JumpHeight(i - 1); ++i) {
            const int start = u - 2 - i;
            // Walking there must fit before the press.
            if (start < 0 || (!here && start < WalkFrames(x - hero.left))) continue;
            const Box p = StandingBox(x, floor + JumpHeight(i));
            // A cheap check that the rising box meets the lift's bottom, before the full Holds
            // replay.
            if (SweptBoxSide(p.left, p.top, p.right, p.bottom, 0.0f, JumpHeight(i) - JumpHeight(i - 1), l.left, l.top,
                             l.right, l.bottom, c.vx[s], c.vy[s]) != kSideBottom)
              continue;
            const Plan plan{x, frame_ + start, frame_ + u};
            if (Holds(f, hero, plan)) return plan;
          }
        }
      }
    }
    return std::nullopt;
  }

  // No jump to plan: stand, walk either way or jump, whichever meets no harm
  // soonest.
  PadFrame Dodge(const Foresight& f, const Player& hero) const {
    PadFrame best = 0;
    int latest = -1;
    const struct {
      float toward;
      bool jump;
      PadFrame buttons;
    } ways[] = {
        {hero.left, false, 0},
        {kLeftWall, false, Buttons({kButtonLeft})},
        {kRightWall, false, Buttons({kButtonRight})},
        {hero.left, true, Buttons({kButtonJump})},
    };
    // Each way is replayed 60 updates and scored by its first harmful update, 61 if none; the
    // latest wins and ties keep the earlier way, so standing still wins ties.
    for (const auto& way : ways) {
      const Path path = Walk(hero, way.toward, way.jump ? 0 : -1, kDodgeFrames);
      int harm = kDodgeFrames + 1;
      for (int u = 1; u <= kDodgeFrames; ++u) {
        Path upTo = path;
        upTo.boxes.resize(static_cast<size_t>(u) + 1);
        if (Harmed(f, upTo, u)) {
          harm = u;
          break;
        }
      }
      if (harm > latest) {
        latest = harm;
        best = way.buttons;
      }
    }
    return best;
  }

  // Standing-jump heights per update after the press.
  const std::vector<float>& jump_;
  AreaMap* map_ = nullptr;
  std::optional<Plan> plan_;
  int frame_ = 0;
};

}  // namespace

Tactics QuentaTactics(StageRunner& runner) {
  // Shared so each copy of the lambda drives one bot, keeping its plan and frame count across
  // frames.
  auto bot = std::make_shared<QuentaBot>(StandingJump(runner));
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
