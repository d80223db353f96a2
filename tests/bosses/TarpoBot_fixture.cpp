/*
 * Each frame the bot finds the first TarpoBoss among the area's actors and picks a pad frame from
 * a forecast of her next updates. The forecast comes from a copy of her, with a copy of her
 * generator, run by her own Update. Meet sweeps Kelvra's box against that forecast. The box
 * follows the recorded jump offsets from the point she presses jump, and SweptBoxSide reports the
 * side of the first harmful contact. Plan searches places and jump starts for the earliest contact
 * on her top. operator() refreshes future_ and floor_ before Meet, Plan and BottomAt read them.
 */
#include "tests/bosses/TarpoBot.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "bosses/BossPhase.h"
#include "bosses/TarpoBoss.h"
#include "tests/stage/ScriptedPad.h"

namespace {

// Foresee also stops early once the copy has no hits left, so future_ can be shorter than this.
constexpr int kHorizon = 150;  // frames foreseen
constexpr int kSoon = 12;      // a hit this near calls for a dodge
constexpr int kReplanEvery = 6;
// WalkTo uses this as the deceleration in its stopping distance, v² / (2 · kFriction).
constexpr float kFriction = 3.0f / 256.0f;

// Her box and velocity after one foreseen update; harmful is false while she is rising or stunned.
struct Foresight {
  float left, top, right, bottom, vx, vy;
  bool harmful;
};

// Element i holds her state after update i + 1. The hit check runs before each update, so a copy
// that starts with no hits left gives an empty forecast.
std::vector<Foresight> Foresee(const TarpoBoss& tarpo) {
  TarpoBoss copy;
  copy.attackState = tarpo.attackState;
  copy.phase = tarpo.phase;
  copy.phaseCounter = tarpo.phaseCounter;
  copy.vx = tarpo.vx;
  copy.vy = tarpo.vy;
  copy.launchSpeed = tarpo.launchSpeed;
  copy.gravity = tarpo.gravity;
  for (int i = 0; i < TarpoBoss::kHits; ++i) copy.attackTable[i] = tarpo.attackTable[i];
  copy.hitsLeft = tarpo.hitsLeft;
  // A fresh generator built from hers, so the copy's draws match her coming ones without advancing
  // her own generator.
  copy.random = Handle<MersenneTwister>(new MersenneTwister(*tarpo.random));
  copy.left = tarpo.left;
  copy.top = tarpo.top;
  copy.right = tarpo.right;
  copy.bottom = tarpo.bottom;
  std::vector<Foresight> future;
  for (int i = 0; i < kHorizon && copy.hitsLeft > 0; ++i) {
    copy.Update();
    const bool harmful = copy.attackState != TarpoBoss::kRising && copy.attackState != TarpoBoss::kStunned;
    future.push_back({copy.left, copy.top, copy.right, copy.bottom, copy.vx, copy.vy, harmful});
  }
  return future;
}

struct Meeting {
  // frame is 1-based, so the contact's state is future_[frame - 1].
  int frame = 0;  // the update of the contact, 0 for none
  int side = kSideNone;
};

class TarpoBot {
 public:
  explicit TarpoBot(const std::vector<float>& jump) : jump_(jump) {}

  PadFrame operator()(StageScene& scene) {
    TarpoBoss* tarpo = nullptr;
    scene.gameState.CurrentArea()->actors.ForEach([&tarpo](Actor& actor) {
      if (tarpo == nullptr) tarpo = dynamic_cast<TarpoBoss*>(&actor);
    });
    const Player& hero = scene.gameState.player;
    if (tarpo == nullptr || tarpo->phase != kBossFight) return 0;
    if (jumping_) {
      // A jump is held until she lands or Tarpo is stunned; only then is it released.
      jumping_ = hero.mode != kModeOnGround && tarpo->attackState != TarpoBoss::kStunned;
      if (jumping_) return Buttons({kButtonJump});
    }
    if (hero.mode != kModeOnGround) return 0;
    future_ = Foresee(*tarpo);
    floor_ = hero.bottom;
    const float x = hero.left;
    // start 0 means she presses jump in update 1, so from a standstill she jumps whenever that
    // jump's first contact is on Tarpo's top.
    if (hero.vx == 0.0f && Meet(x, 0, 1).side == kSideTop) return Jump();
    // With start at kHorizon the jump never begins inside the forecast, so this is Kelvra simply
    // standing at x.
    const Meeting standing = Meet(x, kHorizon, 1);
    if (standing.frame != 0 && standing.frame <= kSoon) {
      // A jump now, drifting at her speed, that clears Tarpo or lands on
      // her; else a run away at the last moment.
      const int side = Meet(x, 0, 1, hero.vx).side;
      if (side == kSideNone || side == kSideTop) return Jump();
      // A hit three or more updates off is waited out; the run comes only in the last two.
      if (standing.frame > 2) return 0;
      const Foresight& t = future_[static_cast<size_t>(standing.frame - 1)];
      // She runs away from Tarpo's centre as it will be in the update of the hit.
      return Buttons({hero.CentreX() < (t.left + t.right) * 0.5f ? kButtonLeft : kButtonRight});
    }
    // sincePlan_ starts at kReplanEvery, so the first grounded frame plans at once; after that,
    // every sixth such frame replans.
    if (++sincePlan_ >= kReplanEvery) Plan(x);
    return WalkTo(hero, target_);
  }

 private:
  PadFrame Jump() {
    jumping_ = true;
    return Buttons({kButtonJump});
  }

  // Kelvra's bottom after update u of the future, standing until she
  // presses jump in update start + 1.
  float BottomAt(int u, int start) const {
    // Example: start 0, u 1 gives i 0, the first jump offset; u below start + 1 or past the jump's
    // end gives the floor.
    const int i = u - start - 1;
    return i < 0 || i >= static_cast<int>(jump_.size()) ? floor_ : floor_ + jump_[static_cast<size_t>(i)];
  }

  // The first harmful contact from update `from` on of Kelvra standing at
  // x and jumping in update start + 1, drifting by drift a frame in the air.
  Meeting Meet(float x, int start, int from, float drift = 0.0f) const {
    // The scan ends at the last foreseen update or one update past the jump's end. Example: start
    // 0 with 40 offsets stops at u 41.
    const int last = std::min(static_cast<int>(future_.size()), start + static_cast<int>(jump_.size()) + 1);
    for (int u = from; u <= last; ++u) {
      const Foresight& t = future_[static_cast<size_t>(u - 1)];
      // Drift builds up only over the updates after start, one step per update in the air.
      const float left = x + drift * static_cast<float>(std::max(0, u - 1 - start));
      if (!t.harmful || left + kBodyWidth <= t.left || left >= t.right) continue;
      const float bottom = BottomAt(u - 1, start);
      // dy is her vertical move within update u, which SweptBoxSide needs for the sweep.
      const float dy = bottom - BottomAt(u - 2, start);
      const float dx = u - 1 > start ? drift : 0.0f;
      const int side = SweptBoxSide(left, bottom + kStandingHeight, left + kBodyWidth, bottom, dx, dy, t.left, t.top,
                                    t.right, t.bottom, t.vx, t.vy);
      if (side != kSideNone) return {u, side};
    }
    return {};
  }

  // The place from which the earliest stomping jump starts, reached on
  // foot first.
  void Plan(float x) {
    sincePlan_ = 0;
    int best = kHorizon;
    // Places lie every half tile, from a quarter tile past the left wall to within a tile of the
    // right wall.
    for (float place = TarpoBoss::kLeftWall + 0.25f; place < TarpoBoss::kRightWall - 1.0f; place += 0.5f) {
      const int arrival = static_cast<int>(std::fabs(place - x) / kRunSpeed) + 16;
      const int hit = Meet(place, kHorizon, 1).frame;
      // The loop only tries starts below best, so a later place must start strictly earlier to
      // win, and ties keep the leftmost place. The jump must also begin before any hit she would
      // take while waiting there.
      for (int start = arrival; start < best && (hit == 0 || start + 1 < hit); ++start) {
        if (Meet(place, start, start + 1).side == kSideTop) {
          best = start;
          target_ = place;
          break;
        }
      }
    }
  }

  static PadFrame WalkTo(const Player& hero, float target) {
    const float ahead = target - hero.left;
    if (std::fabs(ahead) < 0.25f) return 0;
    // Example: vx 0.0625 gives 0.00390625 / 0.0234375 ≈ 0.167 tiles to coast to a stop.
    const float stopping = hero.vx * hero.vx / (2.0f * kFriction);
    // No button while moving toward the target and the coast alone would carry her there.
    if ((ahead > 0.0f) == (hero.vx > 0.0f) && stopping >= std::fabs(ahead)) return 0;
    return Buttons({ahead > 0.0f ? kButtonRight : kButtonLeft});
  }

  // Heights of Kelvra's bottom above floor_, one per update after her jump press, as BottomAt
  // reads them.
  const std::vector<float>& jump_;
  std::vector<Foresight> future_;
  float floor_ = 0.0f;
  // This is where she walks until a plan finds a place.
  float target_ = 10.0f;
  int sincePlan_ = kReplanEvery;
  bool jumping_ = false;
};

}  // namespace

Tactics TarpoTactics(StageRunner& runner) {
  // The callable holds the bot through shared_ptr, so copies of the Tactics share one bot and its
  // jump and plan state.
  auto bot = std::make_shared<TarpoBot>(StandingJump(runner));
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
