#include "tests/bosses/HopsaBot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "actors/OrbItem.h"
#include "bosses/HopsaBoss.h"
#include "stage/BoltBlock.h"
#include "tests/bosses/BotForesight.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr int kHorizon = 60;      // updates of mallet flight foreseen
constexpr int kDriveFrames = 16;  // a jump, a hip drop and the bolt's sinking
constexpr int kStepAside = 2;     // tiles a dodge walks
// The ledge the player fights from: its top, and where its left edge may go
// without the box hanging over Hopsa's side.
constexpr float kLedgeTop = 8.0f;
constexpr float kLedgeLeft = 1.0f;
constexpr float kLedgeRight = 9.25f;
constexpr std::uint8_t kCountedBolt = 103;
// Knocking her out: the orb's block over the ledge's left end, where a bump
// sends the orb rolling along the ledge, and the place from which a lob
// comes down on her at the ledge's foot.
constexpr float kUnderTheOrb = 1.0625f;
constexpr float kLobbingPlace = 5.125f;

// The counted bolt nearest the player that still has a frame under it.
bool NearestBolt(const AreaMap& map, float x, int& column, int& row) {
  float best = 1e9f;
  for (int c = 0; c < map.width; ++c) {
    for (int r = 1; r < map.height; ++r) {
      const Block* bolt = map.BlockAt(c, r);
      const Block* below = map.BlockAt(c, r - 1);
      if (bolt == nullptr || bolt->code != kCountedBolt || below == nullptr || below->code != BoltBlock::kFrameCode)
        continue;
      const float distance = std::fabs(static_cast<float>(c) + 0.5f - x);
      if (distance < best) {
        best = distance;
        column = c;
        row = r;
      }
    }
  }
  return best < 1e9f;
}

class HopsaBot {
 public:
  explicit HopsaBot(bool shoot) : shoot_(shoot) {}

  PadFrame operator()(StageScene& scene) {
    HopsaBoss* hopsa = nullptr;
    AreaMap& map = *scene.gameState.CurrentArea();
    map.actors.ForEach([&hopsa](Actor& actor) {
      if (hopsa == nullptr) hopsa = dynamic_cast<HopsaBoss*>(&actor);
    });
    const Player& hero = scene.gameState.player;
    if (hopsa == nullptr || hopsa->phase != HopsaBoss::kFight) return 0;
    mallets_ = BulletForesight(map);
    if (shoot_) return Shoot(map, hero);
    int column = 0;
    int row = 0;
    if (!NearestBolt(map, hero.CentreX(), column, row)) return 0;
    const float boltLeft = static_cast<float>(column);

    if (hero.mode == kModeHipDrop) return Buttons({kButtonDown});
    if (hero.mode != kModeOnGround) {
      if (driving_) return Buttons({kButtonDown});
      if (climbing_ != 0) return Buttons({kButtonJump, climbing_ > 0 ? kButtonRight : kButtonLeft});
      return 0;
    }
    driving_ = false;
    climbing_ = 0;

    const float centre = hero.CentreX();
    const bool inShaft = hero.bottom < kLedgeTop - 0.5f;
    const bool onBolt = static_cast<int>(centre) == column && hero.bottom == static_cast<float>(row + 1);
    if (onBolt) {
      if (hero.vx == 0.0f && !Hit(DriveBox(boltLeft, hero.bottom), 1, kDriveFrames)) {
        driving_ = true;
        return Buttons({kButtonJump});
      }
      if (!inShaft || FirstHit(hero.left, hero.bottom, hero.left, hero.vx) > kDriveFrames)
        return Settle(hero, boltLeft);
    }
    if (inShaft) {
      // Out of a finished shaft, or away from what comes down it: a jump
      // toward the next bolt (or the ledge's middle).
      climbing_ = boltLeft + 0.125f > hero.left || hero.left < 5.0f ? 1 : -1;
      return Buttons({kButtonJump, climbing_ > 0 ? kButtonRight : kButtonLeft});
    }
    return Approach(hero, boltLeft + 0.125f);
  }

 private:
  // The orb form from the orb's block, then lobs from the lobbing place.
  PadFrame Shoot(AreaMap& map, const Player& hero) {
    if (hero.mode != kModeOnGround) return hero.vy > 0.0f ? Buttons({kButtonJump}) : 0;
    if (hero.form == kFormOrb) {
      if (std::fabs(hero.left - kLobbingPlace) < 0.25f && hero.vx == 0.0f && hero.facing == 1 &&
          FirstHit(hero.left, hero.bottom, hero.left, 0.0f) > kHorizon / 2) {
        lob_ = !lob_;
        return lob_ ? Buttons({kButtonUp, kButtonAction}) : Buttons({kButtonUp});
      }
      if (std::fabs(hero.left - kLobbingPlace) < 0.25f && hero.vx == 0.0f && hero.facing == 0)
        return Buttons({kButtonRight});
      return Approach(hero, kLobbingPlace);
    }
    OrbItem* orb = nullptr;
    map.items.ForEach([&orb](ItemBase& item) {
      if (orb == nullptr) orb = dynamic_cast<OrbItem*>(&item);
    });
    if (orb != nullptr) return Approach(hero, std::clamp(orb->x + 0.125f, kLedgeLeft, kLedgeRight));
    if (bumped_) return Approach(hero, kLobbingPlace);
    if (std::fabs(hero.left - kUnderTheOrb) < 0.0625f && hero.vx == 0.0f) {
      bumped_ = true;
      return Buttons({kButtonJump});
    }
    return Approach(hero, kUnderTheOrb);
  }

  // Where a drive from a bolt whose top is at bottom keeps the player.
  static Box DriveBox(float boltLeft, float bottom) {
    return {boltLeft, bottom + kStandingHeight + 1.0f, boltLeft + 1.0f, bottom - 1.0f};
  }

  bool Hit(const Box& box, int from, int to) const {
    for (int u = from; u <= to; ++u)
      if (mallets_.Hits(box, u)) return true;
    return false;
  }

  // The first update (up to the horizon) in which a mallet meets Kelvra
  // walking on the ledge from left toward target; beyond the horizon when
  // none does.
  int FirstHit(float left, float bottom, float target, float vx) const {
    for (int u = 1; u <= kHorizon; ++u) {
      vx = WalkStep(vx, WalkDirection(left, vx, target));
      left = std::clamp(left + vx, kLedgeLeft, kLedgeRight);
      if (mallets_.Hits(StandingBox(left, bottom), u)) return u;
    }
    return kHorizon + 1;
  }

  // Toward the target unless a mallet would meet her on the way or there;
  // then whichever way is clear longest.
  PadFrame Approach(const Player& hero, float target) const {
    float best = target;
    int latest = FirstHit(hero.left, hero.bottom, target, hero.vx);
    for (const float away : {hero.left, hero.left - kStepAside, hero.left + kStepAside}) {
      if (latest > kHorizon) break;
      const float place = std::clamp(away, kLedgeLeft, kLedgeRight);
      const int hit = FirstHit(hero.left, hero.bottom, place, hero.vx);
      if (hit > latest) {
        latest = hit;
        best = place;
      }
    }
    return WalkButtons(hero.left, hero.vx, best);
  }

  // On the bolt: still, centred over its column.
  static PadFrame Settle(const Player& hero, float target) {
    if (hero.vx == 0.0f && std::fabs(hero.left - target) < 0.25f) return 0;
    return WalkButtons(hero.left, hero.vx, target);
  }

  bool shoot_;
  bool bumped_ = false;
  bool lob_ = false;
  BulletForesight mallets_;
  bool driving_ = false;
  int climbing_ = 0;
};

}  // namespace

Tactics HopsaTactics(StageRunner& /*runner*/) {
  auto bot = std::make_shared<HopsaBot>(false);
  return [bot](StageScene& scene) { return (*bot)(scene); };
}

Tactics HopsaKnockOutTactics(StageRunner& /*runner*/) {
  auto bot = std::make_shared<HopsaBot>(true);
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
