#include "tests/bosses/PyrellBot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "bosses/PyrellArena.h"
#include "bosses/PyrellBoss.h"
#include "engine/SinTable.h"
#include "tests/bosses/BotForesight.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr int kMaxWait = 64;      // updates a plan may wait before its jump
constexpr int kLandWithin = 90;   // updates after the stomp to be back on the slab
constexpr float kSafeGap = 3.0f;  // where to wait without a plan: this far from him toward the pivot
constexpr float kGaps[] = {1.25f, 1.75f, 2.25f, 2.75f};
constexpr float kWanted = 0.75f;  // a knock-down worth taking slides him this far outward at least

constexpr float kJumpSpeed = 0.28125f;
constexpr float kOverRunSlowing = 3.0f / 256.0f;

float Tan(int angle) { return gSinTable->Sin(angle) / gSinTable->Cos(angle); }

// Pyrell as his update moves him (his phoenix reported, not made).
struct PyrellModel {
  float d = 0.0f;
  int fightState = 0;
  unsigned int counter = 0;
  bool falling = false;
  Box box{};

  explicit PyrellModel(const PyrellBoss& p)
      : d(p.distance), fightState(p.fightState), counter(p.counter), falling(p.phase >= PyrellBoss::kFall) {
    box = {p.left, p.top, p.right, p.bottom};
  }

  // One update at the slab's new tilt; true when it sends the phoenix.
  bool Update(int angle, float halfLength) {
    if (falling) return false;
    if (d < -halfLength || d > halfLength) {
      falling = true;
      return false;
    }
    const float centre = gSinTable->Cos(angle) * d + PyrellArena::kPivotX;
    box.left = centre - PyrellBoss::kWidth * 0.5f;
    box.right = centre + PyrellBoss::kWidth * 0.5f;
    box.bottom = gSinTable->Sin(angle) * d + PyrellArena::kPivotY;
    box.top = box.bottom + PyrellBoss::kHeight;
    counter += 1;
    switch (fightState) {
      case PyrellBoss::kDown:
        if (counter < PyrellBoss::kSlideFrames) d -= static_cast<float>(angle) / 1024.0f;
        if (counter >= PyrellBoss::kDownFrames) Enter(PyrellBoss::kCharge);
        return false;
      case PyrellBoss::kAttack:
        if (counter > PyrellBoss::kStateFrames) Enter(PyrellBoss::kStand);
        return counter == PyrellBoss::kPhoenixFrame;
      default:
        if (counter > PyrellBoss::kStateFrames) Enter(fightState + 1);
        return false;
    }
  }

  void Enter(int state) {
    fightState = state;
    counter = 0;
  }
  float Centre() const { return (box.left + box.right) * 0.5f; }
};

enum Mode { kRiding, kAir, kDiving };

// Kelvra on the slab or in the air over it, as her update moves her there.
struct Body {
  float left = 0.0f;
  float bottom = 0.0f;
  float prevLeft = 0.0f;
  float prevBottom = 0.0f;
  float vx = 0.0f;
  float vy = 0.0f;
  float rideD = 0.0f;
  float rideVx = 0.0f;
  int mode = kAir;
  int jumpHold = 0;
  PadFrame held = 0;

  float Centre() const { return left + kBodyWidth * 0.5f; }
};

Body FromPlayer(const Player& p, PadFrame held) {
  Body b;
  b.left = p.left;
  b.bottom = p.bottom;
  b.prevLeft = p.prevLeft;
  b.prevBottom = p.prevBottom;
  b.vx = p.vx;
  b.vy = p.vy;
  b.rideD = p.rideOffsetX;
  b.rideVx = p.rideVx;
  b.mode = p.mode == kModeRiding ? kRiding : p.mode == kModeHipDrop ? kDiving : kAir;
  b.jumpHold = p.jumpHold;
  b.held = held;
  return b;
}

bool Has(PadFrame keys, int button) { return (keys & (1u << button)) != 0; }

enum Outcome { kNothing, kStomp, kHarm };

// One update as the stage runs it: the slab's touch, Pyrell's touch, then
// the player's own update.
Outcome Step(Body& b, PyrellModel& boss, int angle, PadFrame keys) {
  constexpr float kHalf = 8.0f;
  if (b.mode == kRiding) {
    const float e = b.rideD - 0.5f;
    if (e <= kHalf && e + kBodyWidth >= -kHalf) {
      b.rideD -= static_cast<float>(angle) / 4096.0f;
    } else {
      b.mode = kAir;
    }
  } else {
    const float edge = angle < 1 ? b.left : b.left + kBodyWidth;
    const float h = Tan(angle) * (edge - PyrellArena::kPivotX) + PyrellArena::kPivotY;
    const float dx = b.Centre() - PyrellArena::kPivotX;
    const float dy = b.bottom - PyrellArena::kPivotY;
    if (b.bottom <= h && b.bottom + kStandingHeight > h && std::sqrt(dx * dx + dy * dy) < (16.0f + kBodyWidth) * 0.5f) {
      b.mode = kRiding;
      b.bottom = h;
      const float rx = b.left - 9.5f;
      const float ry = h - PyrellArena::kPivotY;
      b.rideD = (rx > 0.0f ? 1.0f : -1.0f) * std::sqrt(rx * rx + ry * ry);
      b.rideVx = b.vx;
    }
  }
  Outcome outcome = kNothing;
  if (!boss.falling && boss.fightState != PyrellBoss::kDown) {
    const Box& p = boss.box;
    const int side =
        SweptBoxSide(b.left, b.bottom + kStandingHeight, b.left + kBodyWidth, b.bottom, b.left - b.prevLeft,
                     b.bottom - b.prevBottom, p.left, p.top, p.right, p.bottom, 0.0f, 0.0f);
    if (side == kSideTop && (b.mode == kDiving || boss.fightState != PyrellBoss::kCharge)) {
      boss.Enter(PyrellBoss::kDown);
      b.mode = kAir;
      b.jumpHold = 22;
      b.vy = kJumpSpeed;
      b.bottom = p.top;
      outcome = kStomp;
    } else if (side != kSideNone) {
      return kHarm;
    }
  }
  b.prevLeft = b.left;
  b.prevBottom = b.bottom;
  const bool jumpPressed = Has(keys, kButtonJump) && !Has(b.held, kButtonJump);
  const bool downPressed = Has(keys, kButtonDown) && !Has(b.held, kButtonDown);
  const int direction = Has(keys, kButtonRight) ? 1 : Has(keys, kButtonLeft) ? -1 : 0;
  b.held = keys;
  if (b.mode == kRiding) {
    const float v = WalkStep(b.rideVx, direction);
    b.rideD += v;
    b.rideVx = v;
    b.left = gSinTable->Cos(angle) * b.rideD + 9.5f;
    b.bottom = gSinTable->Sin(angle) * b.rideD + PyrellArena::kPivotY;
    b.vx = b.left - b.prevLeft;
    b.vy = b.bottom - b.prevBottom;
    if (jumpPressed) {
      b.jumpHold = static_cast<int>(std::fabs(static_cast<double>(v * 5.3333335f)) * 4.5 + 10.666666666666666);
      b.vy = b.vy > 0.0f ? b.vy * 0.5f + kJumpSpeed : kJumpSpeed;
      b.mode = kAir;
      b.bottom += b.vy;
    }
  } else if (b.mode == kAir) {
    if (b.vx > kRunSpeed || b.vx < -kRunSpeed) {
      b.vx += b.vx > 0.0f ? -kOverRunSlowing : kOverRunSlowing;
    } else if (direction > 0) {
      b.vx = b.vx > 0.0f ? std::min(b.vx + kKelvraDrifting, kRunSpeed) : b.vx + kKelvraAirBrake;
    } else if (direction < 0) {
      b.vx = b.vx < 0.0f ? std::max(b.vx - kKelvraDrifting, -kRunSpeed) : b.vx - kKelvraAirBrake;
    }
    if (b.jumpHold > 0) {
      b.jumpHold = Has(keys, kButtonJump) ? b.jumpHold - 1 : 0;
    } else {
      b.vy = std::max(b.vy - kKelvraGravity, kKelvraFallLimit);
    }
    if (downPressed) b.mode = kDiving;
    b.left += b.vx;
    b.bottom += b.vy;
  }
  if (b.mode == kDiving) {
    b.vy = -0.5f;
    b.vx = 0.0f;
    b.bottom += b.vy;
  }
  return b.bottom + kStandingHeight < 0.0f ? kHarm : outcome;
}

// How the bot plays one attempt: wait on the slab at a distance, jump at
// an update, steer onto Pyrell's top, drop onto it, and steer back onto the
// slab after the bounce.
struct Plan {
  int jump = 0;          // the plan's update (1 the first) whose keys press the jump
  float wait = 0.0f;     // the distance along the slab to wait at
  bool hop = false;      // a jump out of harm's way only, steered back over the slab
  bool stomped = false;  // the bounce has happened
  bool jumped = false;
};

PadFrame WalkAlong(const Body& b, float target) { return WalkButtons(b.rideD, b.rideVx, target); }

PadFrame SteerTo(const Body& b, float x) {
  const float ahead = x - b.Centre();
  if (std::fabs(ahead) < 0.125f) return 0;
  return Buttons({ahead > 0.0f ? kButtonRight : kButtonLeft});
}

PadFrame Policy(const Body& b, const PyrellModel& boss, int u, Plan& plan) {
  if (b.mode == kDiving) return Buttons({kButtonDown});
  if (b.mode == kRiding) {
    if (plan.stomped || (plan.jumped && u > plan.jump)) return WalkAlong(b, plan.wait);
    if (u == plan.jump) {
      plan.jumped = true;
      return Buttons({kButtonJump});
    }
    return WalkAlong(b, plan.wait);
  }
  if (plan.stomped || !plan.jumped || plan.hop) {
    PadFrame keys = SteerTo(b, PyrellArena::kPivotX);
    if (plan.hop && b.vy > 0.0f) keys |= Buttons({kButtonJump});
    return keys;
  }
  const float ahead = boss.Centre() - b.Centre();
  if (std::fabs(ahead) < 0.25f && b.bottom > boss.box.top + 0.5f && b.vy <= 0.0f) return Buttons({kButtonDown});
  PadFrame keys = b.vy > 0.0f ? Buttons({kButtonJump}) : 0;
  if (std::fabs(ahead) > 0.0625f) keys |= Buttons({ahead > 0.0f ? kButtonRight : kButtonLeft});
  return keys;
}

class PyrellBot {
 public:
  PadFrame operator()(StageScene& scene) {
    ++frame_;
    PyrellArena* arena = nullptr;
    PyrellBoss* pyrell = nullptr;
    AreaMap& map = *scene.gameState.CurrentArea();
    map.actors.ForEach([&](Actor& actor) {
      if (arena == nullptr) arena = dynamic_cast<PyrellArena*>(&actor);
      if (pyrell == nullptr) pyrell = dynamic_cast<PyrellBoss*>(&actor);
    });
    const Player& hero = scene.gameState.player;
    if (arena == nullptr || pyrell == nullptr || pyrell->phase < PyrellBoss::kFight) return Keep(0);
    arena_ = arena;
    const Body body = FromPlayer(hero, held_);
    const PyrellModel boss(*pyrell);
    if (pyrell->phase != PyrellBoss::kFight) {
      // He is falling: back onto the slab's middle until the stage ends.
      Plan home;
      home.stomped = true;
      return Keep(Policy(body, boss, 0, home));
    }
    bullets_ = BulletForesight(map);

    const bool knocked = pyrell->fightState == PyrellBoss::kDown && !wasDown_;
    wasDown_ = pyrell->fightState == PyrellBoss::kDown;
    if (plan_ && (plan_->jumped || body.mode != kRiding)) {
      // Under way: the plan's moves from where she is; once back on the
      // slab after the bounce, a new plan.
      if (body.mode == kRiding && (plan_->stomped || Index() > plan_->jump)) {
        plan_.reset();
      } else {
        if (knocked) plan_->stomped = true;
        return Keep(Policy(body, boss, Index(), *plan_));
      }
    }
    if (body.mode != kRiding) {
      Plan falling;
      falling.stomped = true;
      return Keep(Policy(body, boss, 0, falling));
    }
    if (!plan_ || !Works(body, boss, *plan_, Index())) {
      plan_ = Find(body, boss);
      planned_ = frame_;
    }
    if (!plan_) {
      plan_ = Wait(body, boss);
      planned_ = frame_;
    }
    return Keep(Policy(body, boss, Index(), *plan_));
  }

 private:
  // The update of the plan that the keys returned now are for.
  int Index() const { return frame_ - planned_ + 1; }

  PadFrame Keep(PadFrame keys) {
    held_ = keys;
    return keys;
  }

  int AngleAfter(int u) const {
    return static_cast<int>(256.0f * gSinTable->Sin(arena_->rockPhase + 8 * arena_->rockSpeed * (arena_->counter + u)));
  }

  // Update u ahead: the slab, Pyrell (and a phoenix he sends, aimed at
  // Kelvra as she is then), Kelvra with the keys, and the bullets.
  Outcome Advance(Body& b, PyrellModel& boss, BulletForesight& bullets, int u, PadFrame keys) const {
    const int angle = AngleAfter(u);
    if (boss.Update(angle, arena_->length * 0.5f)) {
      const float y = (boss.box.bottom + boss.box.top + 1.0f) * 0.5f;
      float vx = b.Centre() - boss.Centre();
      float vy = b.bottom + kStandingHeight * 0.5f - y;
      const float length = std::sqrt(vx * vx + vy * vy);
      vx = length > 0.0f ? vx / length * 0.25f : 0.25f;
      vy = length > 0.0f ? vy / length * 0.25f : 0.0f;
      bullets.Add(boss.Centre(), y, 2.0f, 1.0f, vx, vy, 0.0f, u);
    }
    const Outcome outcome = Step(b, boss, angle, keys);
    return bullets.Hits(StandingBox(b.left, b.bottom), u) ? kHarm : outcome;
  }

  // Plays the plan from its update `from` on; true when it knocks him down
  // with a slide worth having and brings Kelvra back onto the slab unharmed.
  bool Works(const Body& start, const PyrellModel& startBoss, Plan plan, int from) const {
    Body b = start;
    PyrellModel boss = startBoss;
    BulletForesight bullets = bullets_;
    const float halfLength = arena_->length * 0.5f;
    int stomp = 0;
    for (int u = 1; u <= kMaxWait + kLandWithin + 40; ++u) {
      const int step = from + u - 1;
      const Outcome outcome = Advance(b, boss, bullets, u, Policy(b, boss, step, plan));
      if (outcome == kHarm) return false;
      if (outcome == kStomp) {
        plan.stomped = true;
        stomp = u;
        // His slide while down: outward, far enough.
        float slide = 0.0f;
        for (int k = 1; k < static_cast<int>(PyrellBoss::kSlideFrames); ++k)
          slide -= static_cast<float>(AngleAfter(u + k)) / 1024.0f;
        const float outward = boss.d > 0.0f ? slide : -slide;
        if (outward < std::min(kWanted, halfLength + 0.01f - std::fabs(boss.d))) return false;
      }
      if (stomp == 0 && !plan.jumped && step > plan.jump) return false;
      if (stomp != 0 && b.mode == kRiding && std::fabs(b.rideD) < halfLength - 1.0f) return true;
      if (stomp != 0 && u > stomp + kLandWithin) return false;
    }
    return false;
  }

  std::optional<Plan> Find(const Body& body, const PyrellModel& boss) const {
    const float side = boss.d >= 0.0f ? 1.0f : -1.0f;
    for (int jump = 1; jump <= kMaxWait; jump += 2) {
      for (const float gap : kGaps) {
        Plan plan;
        plan.jump = jump;
        plan.wait = std::clamp(boss.d - side * gap, -6.5f, 6.5f);
        if (Works(body, boss, plan, 1)) return plan;
      }
    }
    return std::nullopt;
  }

  // No knock-down to plan: wait a safe way from him, or hop when waiting
  // would meet the phoenix and a hop would not.
  Plan Wait(const Body& body, const PyrellModel& boss) const {
    const float side = boss.d >= 0.0f ? 1.0f : -1.0f;
    Plan stay;
    stay.wait = std::clamp(boss.d - side * kSafeGap, -6.5f, 6.5f);
    stay.jump = kMaxWait * 4;
    if (Safe(body, boss, stay)) return stay;
    Plan hop = stay;
    hop.jump = 1;
    hop.hop = true;
    return Safe(body, boss, hop) ? hop : stay;
  }

  bool Safe(const Body& start, const PyrellModel& startBoss, Plan plan) const {
    Body b = start;
    PyrellModel boss = startBoss;
    BulletForesight bullets = bullets_;
    for (int u = 1; u <= 40; ++u)
      if (Advance(b, boss, bullets, u, Policy(b, boss, u, plan)) == kHarm) return false;
    return true;
  }

  const PyrellArena* arena_ = nullptr;
  BulletForesight bullets_;
  std::optional<Plan> plan_;
  int planned_ = 0;
  int frame_ = 0;
  PadFrame held_ = 0;
  bool wasDown_ = false;
};

}  // namespace

Tactics PyrellTactics(StageRunner& /*runner*/) {
  auto bot = std::make_shared<PyrellBot>();
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
