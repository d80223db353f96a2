#include "tests/bosses/BriselBot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "actors/Kedama.h"
#include "bosses/BriselBoss.h"
#include "tests/bosses/KelvraCourse.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr int kHorizon = 90;  // frames foreseen
constexpr float kFloor = 1.0f;
constexpr float kLeftWall = 1.0f;
constexpr float kRightWall = 19.0f;
constexpr float kThrowLeft = 13.625f;  // Kelvra's left under the throat: her centre on 14
constexpr float kWaitLeft = 9.625f;    // below the middle of her swoop
constexpr float kMargin = 1.0f / 16.0f;
constexpr int kStomach = 1;
constexpr int kReplanEvery = 6;
constexpr float kBounceSpeed = 0.28125f;  // off a stomped top

struct Drop {
  Box box;
  float vx, vy;
  int mode;
  // One update of a drop that nothing freezes or pulls any more.
  void Drift() {
    if (mode == BriselAcidBullet::kFalling) vy -= 1.0f / 512.0f;
    if (mode == BriselAcidBullet::kAttracted) {
      vx *= 255.0f / 256.0f;
      vy *= 255.0f / 256.0f;
    }
    if (mode == BriselAcidBullet::kFrozen) vx = vy = 0.0f;
    box = {box.left + vx, box.top + vy, box.right + vx, box.bottom + vy};
  }
};

struct Moment {
  Box fairy;
  float vx, vy;
  bool aloft;  // she hurts on contact
  std::vector<Drop> drops;
};

// Brisel and her acid over the next updates, on copies played by her own
// code beside a player far away.
std::vector<Moment> Foresee(const BriselBoss& brisel, Player& nobody) {
  BriselBoss copy;
  copy.areaMap = brisel.areaMap;
  copy.player = &nobody;
  copy.state = brisel.state;
  copy.carried = brisel.carried;
  copy.left = brisel.left;
  copy.top = brisel.top;
  copy.right = brisel.right;
  copy.bottom = brisel.bottom;
  copy.attackState = brisel.attackState;
  copy.side = brisel.side;
  copy.vx = brisel.vx;
  copy.vy = brisel.vy;
  copy.phaseCounter = brisel.phaseCounter;
  copy.throwCount = brisel.throwCount;
  copy.acidTimer = brisel.acidTimer;
  copy.stunCounter = brisel.stunCounter;
  // Before her first drop her generator is not made yet: the foreseen
  // drops then fall elsewhere, high above Kelvra for a long while.
  copy.random = Handle<MersenneTwister>(brisel.random ? new MersenneTwister(*brisel.random) : new MersenneTwister(1));
  const_cast<BriselBoss&>(brisel).acid.ForEach([&copy, &nobody](BriselAcidBullet& drop) {
    auto* twin = new BriselAcidBullet(&nobody, nullptr);
    twin->SetBox(drop.CentreX(), drop.CentreY(), drop.width, drop.height);
    twin->mode = drop.mode;
    twin->vx = drop.vx;
    twin->vy = drop.vy;
    copy.acid.push_back(Handle<BriselAcidBullet>(twin));
  });
  std::vector<Moment> future;
  for (int i = 0; i < kHorizon; ++i) {
    copy.Update();
    Moment m{{copy.left, copy.top, copy.right, copy.bottom}, copy.vx, copy.vy, false, {}};
    m.aloft = copy.attackState <= BriselBoss::kSwoop || copy.attackState == BriselBoss::kReturn;
    copy.acid.ForEach([&m](BriselAcidBullet& drop) {
      m.drops.push_back({{drop.left, drop.top, drop.right, drop.bottom}, drop.vx, drop.vy, drop.mode});
    });
    future.push_back(std::move(m));
  }
  return future;
}

// Kelvra on the floor: her left edge and speed, walked by the ground's rules.
struct Walker {
  float x;
  float v;
  void Step(int direction) {
    if (direction > 0) {
      v = v > 0.0f ? std::min(v + kKelvraWalking, kRunSpeed) : v + kKelvraTurning;
    } else if (direction < 0) {
      v = v < 0.0f ? std::max(v - kKelvraWalking, -kRunSpeed) : v - kKelvraTurning;
    } else {
      v = v > 0.0f ? std::max(v - kKelvraFriction, 0.0f) : std::min(v + kKelvraFriction, 0.0f);
    }
    x += v;
    if (x < kLeftWall || x > kRightWall - kBodyWidth) {
      x = std::clamp(x, kLeftWall, kRightWall - kBodyWidth);
      v = 0.0f;
    }
  }
};

bool Meets(const Box& drop, float left, float bottom, float height) {
  return BodiesOverlap(drop.left - kMargin, drop.top + kMargin, drop.right + kMargin, drop.bottom - kMargin, left,
                       bottom + height, left + kBodyWidth, bottom);
}

// The first update (1 on) in which a foreseen drop meets Kelvra at the
// places given (her left and bottom after each update, from now on); 0 for
// none.
int FirstDrop(const std::vector<Moment>& future, const std::vector<std::pair<float, float>>& places) {
  const size_t last = std::min(future.size(), places.size());
  for (size_t u = 1; u <= last; ++u)
    for (const Drop& drop : future[u - 1].drops)
      if (Meets(drop.box, places[u - 1].first, places[u - 1].second, kStandingHeight)) return static_cast<int>(u);
  return 0;
}

class BriselBot {
 public:
  BriselBot(const std::vector<float>& jump, bool approachOnly) : jump_(jump), approachOnly_(approachOnly) {
    nobody_.SetPosition(-100.0f, -100.0f);
  }

  PadFrame operator()(StageScene& scene) {
    GameState& state = scene.gameState;
    if (state.currentArea != kStomach) return Buttons({kButtonRight});
    if (approachOnly_) return 0;
    BriselBoss* brisel = nullptr;
    state.CurrentArea()->actors.ForEach([&brisel](Actor& actor) {
      if (brisel == nullptr) brisel = dynamic_cast<BriselBoss*>(&actor);
    });
    const Player& hero = state.player;
    if (brisel == nullptr) return 0;
    if (jumping_) {
      jumping_ = hero.mode != kModeOnGround && brisel->attackState != BriselBoss::kStunned;
      if (jumping_) return Buttons({kButtonJump});
    }
    if (hero.mode != kModeOnGround) return Buttons({kButtonAction});
    future_ = Foresee(*brisel, nobody_);
    floor_ = hero.bottom;
    const Walker now{hero.left, hero.vx};

    if (hero.carried) {
      const bool still = hero.vx == 0.0f && hero.left == hero.prevLeft;
      if (std::fabs(hero.left - kThrowLeft) < 0.5f && still && FirstDrop(future_, Standing(now, 0, 0)) == 0)
        return Buttons({kButtonUp});  // let go with up held: thrown
      return Buttons({kButtonAction}) | Step(now, kThrowLeft);
    }
    if (brisel->attackState == BriselBoss::kStunned) return Buttons({kButtonAction}) | Step(now, brisel->left - 0.25f);
    if (brisel->attackState == BriselBoss::kSwoop || brisel->attackState == BriselBoss::kFreeze) {
      if (hero.vx == 0.0f) {
        // From here: a jump now, or a wait for one.
        if (Stomps(hero.left, 0)) {
          jumping_ = true;
          return Buttons({kButtonJump});
        }
        for (int start = 1; start < kHorizon; ++start)
          if (Stomps(hero.left, start)) return Step(now, hero.left);
      }
      return Step(now, PlaceToStomp(hero.left));
    }
    return Step(now, kWaitLeft);
  }

 private:
  // Kelvra's places over the horizon: direction held for frames updates,
  // then nothing.
  static std::vector<std::pair<float, float>> Standing(Walker walker, int direction, int frames) {
    std::vector<std::pair<float, float>> places;
    for (int u = 0; u < kHorizon; ++u) {
      walker.Step(u < frames ? direction : 0);
      places.emplace_back(walker.x, kFloor);
    }
    return places;
  }

  // The buttons of this update toward goal (her left edge), among walks of
  // a few lengths: the one that meets no drop and ends nearest the goal,
  // else the one that meets its first drop latest.
  PadFrame Step(const Walker& now, float goal) const {
    static const int kLengths[] = {0, 2, 4, 8, 12, 16, 24, 32, 48};
    int bestDirection = 0;
    float bestCost = 1e9f;
    for (const int direction : {0, -1, 1}) {
      for (const int frames : kLengths) {
        if ((direction == 0) != (frames == 0)) continue;
        const std::vector<std::pair<float, float>> places = Standing(now, direction, frames);
        const int hit = FirstDrop(future_, places);
        float cost = std::fabs(places.back().first - goal) + 0.001f * static_cast<float>(frames);
        if (hit != 0) cost += 1000.0f + static_cast<float>(kHorizon - hit);
        if (cost < bestCost) {
          bestCost = cost;
          bestDirection = direction;
        }
      }
    }
    if (bestDirection == 0) return 0;
    return Buttons({bestDirection > 0 ? kButtonRight : kButtonLeft});
  }

  // Kelvra's bottom after update u of the future, standing until she
  // presses jump in update start + 1.
  float BottomAt(int u, int start) const {
    const int i = u - start - 1;
    return i < 0 || i >= static_cast<int>(jump_.size()) ? floor_ : floor_ + jump_[static_cast<size_t>(i)];
  }

  // A jump from x in update start + 1 comes down on her top before any
  // other contact, and no drop meets Kelvra on the way up to it.
  bool Stomps(float x, int start) const {
    const int last = std::min(static_cast<int>(future_.size()), start + static_cast<int>(jump_.size()) + 1);
    int stomp = 0;
    for (int u = 1; u <= last && stomp == 0; ++u) {
      const Moment& m = future_[static_cast<size_t>(u - 1)];
      if (!m.aloft || x + kBodyWidth <= m.fairy.left || x >= m.fairy.right) continue;
      const float bottom = BottomAt(u - 1, start);
      const float dy = bottom - BottomAt(u - 2, start);
      const int side = SweptBoxSide(x, bottom + kStandingHeight, x + kBodyWidth, bottom, 0.0f, dy, m.fairy.left,
                                    m.fairy.top, m.fairy.right, m.fairy.bottom, m.vx, m.vy);
      if (side == kSideNone) continue;
      if (side != kSideTop) return false;
      stomp = u;
    }
    if (stomp == 0) return false;
    for (int u = 1; u <= stomp; ++u)
      for (const Drop& drop : future_[static_cast<size_t>(u - 1)].drops)
        if (Meets(drop.box, x, BottomAt(u - 1, start), kStandingHeight)) return false;
    // Then the bounce off her top with the jump let go, down to the floor,
    // while the drops, no longer drawn after her, drift on.
    std::vector<Drop> drops = future_[static_cast<size_t>(stomp - 1)].drops;
    float bottom = future_[static_cast<size_t>(stomp - 1)].fairy.top;
    float vy = kBounceSpeed;
    for (int u = 1; bottom >= floor_; ++u) {
      for (Drop& drop : drops) {
        drop.Drift();
        if (Meets(drop.box, x, bottom, kStandingHeight)) return false;
      }
      if (u > 1) vy = std::max(vy - kKelvraGravity, kKelvraFallLimit);
      bottom += vy;
    }
    return true;
  }

  // The place from which the earliest stomp starts, reached on foot first;
  // below the middle of her swoop while none is foreseen. Planned again
  // every few updates.
  float PlaceToStomp(float x) {
    if (sincePlan_++ % kReplanEvery != 0) return target_;
    target_ = kWaitLeft;
    int best = kHorizon;
    for (float place = 6.0f; place < 14.0f; place += 0.25f) {
      const int arrival = static_cast<int>(std::fabs(place - x) / kRunSpeed) + 16;
      for (int start = arrival; start < best; ++start) {
        if (Stomps(place, start)) {
          best = start;
          target_ = place;
          break;
        }
      }
    }
    return target_;
  }

  const std::vector<float>& jump_;
  const bool approachOnly_;
  Player nobody_;
  std::vector<Moment> future_;
  float floor_ = kFloor;
  float target_ = kWaitLeft;
  int sincePlan_ = 0;
  bool jumping_ = false;
};

}  // namespace

Tactics BriselTactics(StageRunner& runner) {
  auto bot = std::make_shared<BriselBot>(StandingJump(runner), false);
  return [bot](StageScene& scene) { return (*bot)(scene); };
}

Tactics BriselApproach(StageRunner& runner) {
  auto bot = std::make_shared<BriselBot>(StandingJump(runner), true);
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
