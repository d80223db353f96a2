#include "tests/bosses/VistelBot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "bosses/BossPhase.h"
#include "bosses/VistelBoss.h"
#include "engine/SinTable.h"
#include "stage/Segments.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/KelvraCourse.h"
#include "tests/stage/ScriptedPad.h"

namespace {

// The bench's arena (tests/bosses/stages/area1020.txt).
constexpr float kFloor = 2.0f;
constexpr float kLeftWall = 1.0f;
constexpr float kRightWall = 19.0f;

constexpr int kHorizon = 100;         // frames foreseen
constexpr int kSoon = 10;             // a harmful touch this near calls for a jump
constexpr float kRunIn = 5.0f;        // between centres, where she is let run in
constexpr float kWallRoom = 3.5f;     // kept between the player and a wall she might climb
constexpr float kBeamMargin = 0.25f;  // kept between the player's box and a beam

// The ring's frames in which her beams may burn, and her aim's frame.
constexpr unsigned int kAimFrame = 10;
constexpr unsigned int kBeamsDone = 101;

// Vistel after one of her coming updates.
struct Her {
  Box box;
  float vx, vy;
  int attack;
};

// Her coming updates as long as the bot can tell them: in her ring, her
// wait, her stun and her run along the floor, up to the wall she climbs.
std::vector<Her> Foresee(const VistelBoss& v, const Player& hero) {
  std::vector<Her> future;
  Box b{v.left, v.top, v.right, v.bottom};
  const float width = b.right - b.left;
  const float height = b.top - b.bottom;
  float vx = v.vx;
  float acceleration = v.acceleration;
  int attack = v.attackState;
  unsigned int c = v.phaseCounter;
  int walls = v.wallsLeft;
  bool right = v.facingRight != 0;
  const float topSpeed = static_cast<float>(VistelBoss::kHits + 1 - v.hitsLeft) / 4.0f;
  for (int i = 0; i < kHorizon; ++i) {
    ++c;
    switch (attack) {
      case VistelBoss::kLaserRing:
        if (c <= 9) b.bottom += 0.5f;
        if (c >= 105) b.bottom = std::max(b.bottom - 0.5f, kFloor);
        if (c > 180) attack = VistelBoss::kWaiting, c = 0;
        break;
      case VistelBoss::kWaiting:
        if (c <= 30) break;
        right = b.left < hero.left;
        acceleration = right ? VistelBoss::kAcceleration : -VistelBoss::kAcceleration;
        vx = 0.0f;
        walls = VistelBoss::kWalls;
        attack = VistelBoss::kFloorRun;
        c = 0;
        break;
      case VistelBoss::kStunned:
        if (c > 60) attack = VistelBoss::kLaserRing, c = 0;
        break;
      case VistelBoss::kFloorRun:
        vx = std::clamp(vx + acceleration, -topSpeed, topSpeed);
        b.left += vx;
        b.right = b.left + width;
        if (b.left < kLeftWall || b.right > kRightWall) {
          if (--walls == 0) return future;  // up the wall
          b.left = right ? kRightWall - width : kLeftWall;
          b.right = b.left + width;
          acceleration = -acceleration;
          right = !right;
          vx = 0.0f;
        }
        break;
      default: return future;
    }
    b.top = b.bottom + height;
    future.push_back({b, vx, v.vy, attack});
  }
  return future;
}

Box At(const Box& box, float left, float bottom) {
  return {left, bottom + (box.top - box.bottom), left + (box.right - box.left), bottom};
}

// In the air: down pressed in the next update.
Course DiveCourse(const Player& hero) {
  Course course(hero);
  const float vy = hero.jumpHold > 0 ? hero.vy : std::max(hero.vy - kKelvraGravity, kKelvraFallLimit);
  const float left = hero.left + hero.vx;
  for (int u = 1; u <= kHorizon; ++u) {
    const float bottom = hero.bottom + vy + kKelvraDive * static_cast<float>(u);
    course.Add(At(BoxOf(hero), left, std::max(kFloor, bottom)), bottom > kFloor);
  }
  return course;
}

// In the air with no button held: drifting on, falling to the floor.
Course FallCourse(const Player& hero) {
  Course course(hero);
  float vy = hero.vy;
  float bottom = hero.bottom;
  float left = hero.left;
  int hold = hero.jumpHold;
  for (int u = 1; u <= kHorizon; ++u) {
    if (hold > 0) {
      hold = 0;  // let go
    } else {
      vy = std::max(vy - kKelvraGravity, kKelvraFallLimit);
    }
    bottom = std::max(kFloor, bottom + vy);
    left += bottom > kFloor ? hero.vx : 0.0f;
    course.Add(At(BoxOf(hero), left, bottom), false);
  }
  return course;
}

Course StandingCourse(const Player& hero) {
  Course course(hero);
  for (int u = 1; u <= kHorizon; ++u) course.Add(BoxOf(hero), false);
  return course;
}

struct Meeting {
  int frame = 0;  // the update of the first touch, 0 for none
  bool harm = false;
  bool hit = false;
};

// The first touch of the player on the course with her. In update u her
// contact slot judges her box after her move of that update against the
// player's box of the update before and its move in it.
Meeting Meet(const Course& course, const Box& before, const std::vector<Her>& her) {
  const size_t last = std::min(course.boxes.size(), her.size());
  for (size_t u = 1; u <= last; ++u) {
    const Box& p = course.boxes[u - 1];
    const Box& q = u >= 2 ? course.boxes[u - 2] : before;
    const Her& h = her[u - 1];
    const int side = SweptBoxSide(p.left, p.top, p.right, p.bottom, p.left - q.left, p.bottom - q.bottom, h.box.left,
                                  h.box.top, h.box.right, h.box.bottom, h.vx, h.vy);
    if (side == kSideNone) continue;
    const bool open = h.attack == VistelBoss::kWaiting || h.attack == VistelBoss::kFloorRun;
    return {static_cast<int>(u), side != kSideTop, side == kSideTop && course.diving[u - 1] && open};
  }
  return {};
}

// Whether one of her sixteen beams of the ring (aimed at aim from her
// centre) crosses the box.
bool InABeam(const Box& b, float x, float y, int aim) {
  for (int k = 0; k < 16; ++k) {
    const int angle = aim + (k < 8 ? 512 * k : 256 + 512 * (k - 8));
    const float dx = gSinTable->Cos(angle);
    const float dy = gSinTable->Sin(angle);
    if (SegmentCrossesBox(b.left - kBeamMargin, b.top + kBeamMargin, b.right + kBeamMargin, b.bottom - kBeamMargin,
                          x + dx, y + dy, x + 33.0f * dx, y + 33.0f * dy))
      return true;
  }
  return false;
}

class VistelBot {
 public:
  explicit VistelBot(const std::vector<float>& jump) : jump_(jump) {}

  PadFrame operator()(StageScene& scene) {
    const VistelBoss* vistel = FindActor<VistelBoss>(scene);
    const Player& hero = scene.gameState.player;
    if (vistel == nullptr || vistel->phase != kBossFight) return 0;
    const VistelBoss& v = *vistel;
    const std::vector<Her> her = Foresee(v, hero);
    if (hero.mode != kModeOnGround) return InTheAir(hero, her, v);
    diveAt_ = 0;
    if (v.attackState == VistelBoss::kLaserRing && v.phaseCounter >= kAimFrame && v.phaseCounter < kBeamsDone)
      return WalkTo(hero, BetweenTheBeams(hero, v));
    if (v.attackState == VistelBoss::kCeilingRun || v.attackState == VistelBoss::kDrop) return OutFromUnder(hero, v);
    if (hero.vx == 0.0f) {
      for (int dive = 2; dive <= static_cast<int>(jump_.size()); ++dive) {
        if (Meet(HopCourse(hero, jump_, kJumpRise, dive, kHorizon), PreviousBoxOf(hero), her).hit) return Jump(dive);
      }
    }
    const Meeting standing = Meet(StandingCourse(hero), PreviousBoxOf(hero), her);
    if (standing.harm && standing.frame <= kSoon) {
      if (!Meet(HopCourse(hero, jump_, kJumpRise, 0, kHorizon), PreviousBoxOf(hero), her).harm) return Jump(0);
      return Buttons({hero.CentreX() < v.CentreX() ? kButtonLeft : kButtonRight});
    }
    if (v.attackState == VistelBoss::kFloorRun) return 0;  // let her come
    return WalkTo(hero, RunInPlace(hero, v));
  }

 private:
  PadFrame Jump(int diveAt) {
    diveAt_ = diveAt;
    jumpFrame_ = 0;
    return Buttons({kButtonJump});
  }

  PadFrame InTheAir(const Player& hero, const std::vector<Her>& her, const VistelBoss& v) {
    ++jumpFrame_;
    if (hero.state == kStateHipDrop) return 0;
    if (diveAt_ != 0) {
      if (jumpFrame_ + 1 >= diveAt_) {
        diveAt_ = 0;
        return Buttons({kButtonDown});
      }
      return Buttons({kButtonJump});
    }
    if (Meet(DiveCourse(hero), PreviousBoxOf(hero), her).hit) return Buttons({kButtonDown});
    // Clear of her sides on the way down.
    if (Meet(FallCourse(hero), PreviousBoxOf(hero), her).harm)
      return Buttons({hero.CentreX() < v.CentreX() ? kButtonLeft : kButtonRight});
    // Off her top, unless she may be hit (she would rise into the player in
    // her ring), to her side with more room for her next run.
    const bool open = v.attackState == VistelBoss::kWaiting || v.attackState == VistelBoss::kFloorRun;
    const float gap = 0.5f;
    if (open || hero.right + gap < v.left || hero.left - gap > v.right) return 0;
    return Buttons({v.CentreX() - kLeftWall > kRightWall - v.CentreX() ? kButtonLeft : kButtonRight});
  }

  // The nearest place from which none of the ring's beams can reach the
  // player, clear of the floor she sinks back onto.
  static float BetweenTheBeams(const Player& hero, const VistelBoss& v) {
    const float x = v.CentreX();
    const float y = (v.bottom + v.top) * 0.5f;
    float best = hero.left;
    float bestDistance = 1e9f;
    for (float left = kLeftWall; left + hero.width <= kRightWall; left += 1.0f / 16.0f) {
      const float centre = left + hero.width * 0.5f;
      if (std::fabs(centre - x) < VistelBoss::kWidth + hero.width) continue;
      // With room on both sides for a stop that falls short or runs over.
      bool clear = true;
      for (const float shift : {-0.25f, 0.0f, 0.25f}) {
        const Box box{left + shift, kFloor + kStandingHeight, left + shift + hero.width, kFloor};
        clear = clear && !InABeam(box, x, y, v.aimAngle);
      }
      if (clear && std::fabs(left - hero.left) < bestDistance) {
        best = left;
        bestDistance = std::fabs(left - hero.left);
      }
    }
    return best;
  }

  // Where to wait for her run: at least kRunIn from her on the player's
  // side, and with room behind when that leaves the distance; the player
  // stays where it is when both hold.
  static float RunInPlace(const Player& hero, const VistelBoss& v) {
    const float side = hero.CentreX() < v.CentreX() ? -1.0f : 1.0f;
    const float nearest = v.CentreX() + side * kRunIn;
    float centre = hero.CentreX();
    if (side < 0.0f ? centre > nearest : centre < nearest) centre = nearest;
    const float roomy = std::clamp(centre, kLeftWall + kWallRoom, kRightWall - kWallRoom);
    if (side * (roomy - v.CentreX()) >= kRunIn) centre = roomy;
    return std::clamp(centre, kLeftWall + 0.5f, kRightWall - 0.5f) - hero.width * 0.5f;
  }

  // Away from under her ceiling run and her drop, toward the wall she
  // climbed.
  static PadFrame OutFromUnder(const Player& hero, const VistelBoss& v) {
    const float gap = 0.5f;
    if (hero.right + gap < v.left || hero.left - gap > v.right) return 0;
    const bool toRight = v.facingRight != 0 ? hero.right < kRightWall - 0.5f : hero.left < kLeftWall + 0.5f;
    return Buttons({toRight ? kButtonRight : kButtonLeft});
  }

  static PadFrame WalkTo(const Player& hero, float left) { return Steer(hero.left, hero.vx, left, false); }

  const std::vector<float>& jump_;
  int diveAt_ = 0;
  int jumpFrame_ = 0;
};

}  // namespace

Tactics VistelTactics(StageRunner& runner) {
  auto bot = std::make_shared<VistelBot>(StandingJump(runner));
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
