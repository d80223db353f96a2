#include "tests/bosses/FrimlaBot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "actors/BossContact.h"
#include "bosses/FrimlaBoss.h"
#include "tests/bosses/BulletForecast.h"
#include "tests/bosses/KelvraCourse.h"
#include "tests/bosses/PlayerGhost.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr int kHorizon = 60;
constexpr int kShortHold = 8;
constexpr float kBulletMargin = 0.0625f;
constexpr int kFirstIceColumn = 3;
constexpr int kLastIceColumn = 15;
constexpr float kLureOffset = 0.375f;  // the player's left from the target it draws

using Cells = std::set<std::pair<int, int>>;

// The map as it will be: the live cells less those broken in the forecast.
struct Ice {
  const AreaMap* map;
  const Cells* broken;
  bool Solid(int column, int row) const {
    if (broken->count({column, row}) != 0) return false;
    const Block* block = map->BlockAt(column, row);
    return block != nullptr && block->solidity != 0;
  }
  bool IsIce(int column, int row) const {
    if (broken->count({column, row}) != 0) return false;
    const Block* block = map->BlockAt(column, row);
    return block != nullptr && block->code == FrimlaBoss::kIceCode;
  }
};

// Frimla's fight as her own update plays it, for the look ahead: her box,
// her drops through the ice (into broken), and the shots she is about to
// fire, aimed at the ghost.
struct Forecast {
  explicit Forecast(const FrimlaBoss& f)
      : left(f.left),
        bottom(f.bottom),
        vy(f.vy),
        targetX(f.targetX),
        targetY(f.targetY),
        startX(f.startX),
        startY(f.startY),
        counter(f.fightCounter),
        interval(f.interval),
        attackState(f.attackState),
        phase(f.phase),
        brokeLeft(f.brokeLeft),
        brokeRight(f.brokeRight),
        justBroke(f.justBroke) {}

  float Right() const { return left + FrimlaBoss::kWidth; }
  float Top() const { return bottom + FrimlaBoss::kHeight; }
  float CentreX() const { return left + FrimlaBoss::kWidth * 0.5f; }
  bool Fighting() const { return phase == FrimlaBoss::kFight || phase == FrimlaBoss::kSetUp; }

  void Place(float centreX, float newBottom) {
    left = centreX - FrimlaBoss::kWidth * 0.5f;
    bottom = newBottom;
  }

  void Step(const AreaMap& map, Cells& broken, BulletForecast& bullets, const Player& target) {
    if (!Fighting()) return;
    phase = FrimlaBoss::kFight;
    counter += 1;
    if (bottom < FrimlaBoss::kFallenOut) {
      phase = FrimlaBoss::kDefeat;
      return;
    }
    const unsigned int i = static_cast<unsigned int>(interval);
    const float cx = CentreX();
    const float cy = bottom + FrimlaBoss::kHeight * 0.5f;
    switch (attackState) {
      case FrimlaBoss::kShooting:
        if (counter == i) bullets.AddStraight(cx, cy, 0.25f, 0.125f, target);
        if (counter == 3 * i)
          for (const float speed : {1.0f / 16.0f, 1.0f / 8.0f, 3.0f / 16.0f})
            bullets.AddSplit(cx, cy, 0.25f, speed, target);
        if (counter == 5 * i) {
          counter = 0;
          attackState = FrimlaBoss::kLeaping;
          targetX = std::clamp(static_cast<float>(static_cast<int>(target.right)), 2.0f, 18.0f);
          startX = cx;
          startY = bottom;
          targetY = bottom + FrimlaBoss::kLeapHeight;
        }
        break;
      case FrimlaBoss::kLeaping:
        if (counter < static_cast<unsigned int>(FrimlaBoss::kLeapFrames)) {
          const float step = static_cast<float>(counter) / FrimlaBoss::kLeapFrames;
          Place(startX + step * (targetX - startX), startY + step * (targetY - startY));
          break;
        }
        Place(targetX, targetY);
        brokeLeft = brokeRight = justBroke = 0;
        vy = 0.0f;
        counter = 0;
        attackState = FrimlaBoss::kDropping;
        break;
      case FrimlaBoss::kDropping: Drop(map, broken); break;
      default:
        if (counter > static_cast<unsigned int>(FrimlaBoss::kLandedFrames)) {
          interval = std::max(interval - 1, 1);
          attackState = FrimlaBoss::kShooting;
          counter = 0;
        }
        break;
    }
  }

  void Drop(const AreaMap& map, Cells& broken) {
    vy = std::max(vy - 1.0f / 32.0f, -0.5f);
    bottom += vy;
    const int r = static_cast<int>(std::floor(bottom));
    if (r < 0) return;
    const Ice ice{&map, &broken};
    const int column = static_cast<int>(std::floor(left));
    for (int k = 0; k < 2; ++k) {
      std::uint8_t& flag = k == 0 ? brokeLeft : brokeRight;
      if (!ice.Solid(column + k, r)) continue;
      if (ice.IsIce(column + k, r) && flag == 0 && justBroke == 0) {
        broken.insert({column + k, r});
        flag = 1;
        continue;
      }
      bottom = static_cast<float>(r + 1);
      attackState = FrimlaBoss::kLanded;
      vy = 0.0f;
    }
    justBroke = (brokeLeft != 0 || brokeRight != 0) ? 1 : 0;
  }

  // Where her drop in progress (or the one she is leaping to) ends: the
  // cells it breaks go into broken; her centre there.
  float Landing(const AreaMap& map, Cells& broken) const {
    if (attackState != FrimlaBoss::kLeaping && attackState != FrimlaBoss::kDropping) return CentreX();
    Forecast rest = *this;
    if (rest.attackState == FrimlaBoss::kLeaping) {
      rest.Place(targetX, targetY);
      rest.brokeLeft = rest.brokeRight = rest.justBroke = 0;
      rest.vy = 0.0f;
      rest.attackState = FrimlaBoss::kDropping;
    }
    for (int i = 0; i < 200 && rest.attackState == FrimlaBoss::kDropping && rest.bottom >= -2.0f; ++i)
      rest.Drop(map, broken);
    return targetX;
  }

  float left, bottom, vy, targetX, targetY, startX, startY;
  unsigned int counter;
  int interval, attackState, phase;
  std::uint8_t brokeLeft, brokeRight, justBroke;
};

// The target of her next leap that brings her down through the ice soonest:
// a pair of columns whose top ice is gone over ice still whole (she breaks
// it and falls through), else a pair of whole columns (one more pair broken
// towards that); never the place where she stands.
float LureTarget(const Ice& ice, float herCentre, float playerLeft) {
  float best = -1.0f;
  int bestRank = 3;
  for (int t = kFirstIceColumn + 1; t <= kLastIceColumn; ++t) {
    if (std::fabs(herCentre - static_cast<float>(t)) < 1.0f) continue;
    const bool topGone = !ice.Solid(t - 1, 2) && !ice.Solid(t, 2);
    const bool lowWhole = ice.IsIce(t - 1, 1) && ice.IsIce(t, 1);
    const bool topWhole = ice.IsIce(t - 1, 2) && ice.IsIce(t, 2);
    const int rank = topGone && lowWhole ? 0 : topWhole ? 1 : 2;
    if (rank == 2) continue;
    const bool nearer = std::fabs(static_cast<float>(t) - playerLeft) < std::fabs(best - playerLeft);
    if (rank < bestRank || (rank == bestRank && nearer)) {
      best = static_cast<float>(t);
      bestRank = rank;
    }
  }
  return best;
}

struct Plan {
  PadFrame held;
  int frames;  // then nothing
};

class FrimlaBot {
 public:
  PadFrame operator()(StageScene& scene) {
    FrimlaBoss* frimla = nullptr;
    AreaMap& map = *scene.gameState.CurrentArea();
    map.actors.ForEach([&frimla](Actor& actor) {
      if (frimla == nullptr) frimla = dynamic_cast<FrimlaBoss*>(&actor);
    });
    const Player& hero = scene.gameState.player;
    if (frimla == nullptr) return 0;
    if (!ghost_) ghost_ = std::make_unique<PlayerGhost>();
    const Forecast her(*frimla);
    const float goal = Goal(map, her, hero);
    PadFrame best = 0;
    float bestScore = -1e9f;
    for (const Plan& plan : Plans()) {
      const float score = Score(plan, map, her, hero, goal);
      if (score > bestScore) {
        bestScore = score;
        best = plan.held;
      }
    }
    return best;
  }

 private:
  static const std::vector<Plan>& Plans() {
    static const std::vector<Plan> plans = [] {
      std::vector<Plan> all = {{0, kHorizon}};
      for (const int direction : {-1, static_cast<int>(kButtonLeft), static_cast<int>(kButtonRight)}) {
        for (const bool jump : {false, true}) {
          PadFrame held = 0;
          if (direction >= 0) held = Buttons({direction});
          if (jump) held = static_cast<PadFrame>(held | Buttons({kButtonJump}));
          if (held == 0) continue;
          all.push_back({held, kShortHold});
          all.push_back({held, kHorizon});
        }
      }
      return all;
    }();
    return plans;
  }

  // The player's left to make for: the lure of her next leap while she
  // shoots; while she leaps or drops, that of the leap after it, on the map
  // as her drop will leave it (her bullets and body are the plans' care).
  float Goal(const AreaMap& map, const Forecast& her, const Player& hero) const {
    Cells broken;
    const float herCentre = her.Landing(map, broken);
    if (!her.Fighting()) return hero.left;
    const Ice ice{&map, &broken};
    const float target = LureTarget(ice, herCentre, hero.left);
    return target < 0.0f ? 1.0f : target - kLureOffset;
  }

  // The plan's buttons, then a walk to the goal, on the ghost against the
  // forecast: a harmful frame ends it (the later the better); otherwise the
  // nearer the goal the better, and the better still when her leap in the
  // look ahead is drawn to the target.
  float Score(const Plan& plan, const AreaMap& map, const Forecast& start, const Player& hero, float goal) {
    PlayerGhost& ghost = *ghost_;
    ghost.CopyFrom(hero);
    Player& g = ghost.body;
    Forecast her = start;
    Cells broken;
    BulletForecast bullets;
    bullets.TakeFrom(const_cast<AreaMap&>(map).bullets);
    float drawn = 0.0f;
    for (int frame = 1; frame <= kHorizon; ++frame) {
      const int before = her.attackState;
      her.Step(map, broken, bullets, g);
      if (before == FrimlaBoss::kShooting && her.attackState == FrimlaBoss::kLeaping)
        drawn = her.targetX == goal + kLureOffset ? 20.0f : -20.0f;
      if (her.Fighting()) {
        const int side = SweptBoxSide(g.left, g.top, g.right, g.bottom, g.left - g.prevLeft, g.bottom - g.prevBottom,
                                      her.left, her.Top(), her.Right(), her.bottom, 0.0f, 0.0f);
        if (side == kSideTop && g.state == kStateHipDrop)
          StompBounce(g, her.Top());
        else if (side != kSideNone && g.invincibility == 0)
          return -1000.0f + static_cast<float>(frame);
      }
      ghost.Step(frame <= plan.frames ? plan.held : Steer(g.left, g.vx, goal, false));
      bullets.Step();
      if (g.top < 0.0f || bullets.Hits(g, kBulletMargin)) return -1000.0f + static_cast<float>(frame);
    }
    const bool jumps = (plan.held & Buttons({kButtonJump})) != 0;
    return drawn - std::fabs(g.left - goal) - (jumps ? 0.125f : 0.0f);
  }

  std::unique_ptr<PlayerGhost> ghost_;
};

}  // namespace

Tactics FrimlaTactics(StageRunner&) {
  auto bot = std::make_shared<FrimlaBot>();
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
