/*
 * Steers the hero through Sabrel's fight one pad frame at a time. Each frame the bot replays her
 * fight ahead with Foresee, turns her foreseen body, her ghost's coming bullets and the live
 * StraightBullets into hazards, and picks a move according to her current move state. Goals such
 * as ReachSpot and DiveOnto score predicted paths for BestMove. Once a jump or dive is chosen,
 * air_ keeps replaying that plan while the hero is off the ground, so the choice is not remade in
 * mid-air.
 */
#include "tests/bosses/SabrelBot.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "actors/StraightBullet.h"
#include "bosses/SabrelBoss.h"
#include "engine/SinTable.h"
#include "stage/Block.h"
#include "stage/GameState.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/TrickBotKit.h"
#include "tests/stage/ScriptedPad.h"

namespace {

// Frames looked ahead, both for her outlook and for the hero's predicted paths, so outlook frame u
// and path frame u refer to the same future frame.
constexpr int kHorizon = 60;
constexpr float kBulletSize = 0.5f;
constexpr int kBumpFrames = 15;  // a bumped block's reaction
// The arena's platforms: the middle columns of the blocks in rows 5 and 9.
constexpr int kPlatformColumns[2] = {5, 14};
// Bottoms the hero stands at: the arena floor and the platforms' tops, used as ReachSpot targets.
constexpr float kFloor = 2.0f;
constexpr float kPlatformTop = 6.0f;

// Sabrel's fight played on from now as her own code plays it: her boxes and
// move states, and the bullets her ghost will fire. Bumped blocks are left
// to the bot; her next height comes from a copy of her generator.
struct SabrelOutlook {
  std::vector<Foreseen> boxes;
  std::vector<int> moveStates;
  std::vector<Hazard> bullets;
};

// Works on local copies, the generator included, so foreseeing never advances the real one.
// Outside the fight, or with no generator, the outlook is empty. The counter rises before each
// state check, so a check such as counter > 60 switches on the 61st foreseen frame.
SabrelOutlook Foresee(const SabrelBoss& sabrel, const Player& hero, const AreaMap& map, int frames) {
  SabrelOutlook outlook;
  if (sabrel.phase != SabrelBoss::kFight || !sabrel.random) return outlook;
  MersenneTwister random = *sabrel.random;
  int moveState = sabrel.moveState;
  unsigned int counter = sabrel.counter;
  int fireCounter = sabrel.fireCounter;
  float left = sabrel.left, bottom = sabrel.bottom, speedX = sabrel.speedX, speedY = sabrel.speedY;
  const float width = static_cast<float>(map.width);
  const float height = static_cast<float>(map.height);
  // Ground under an edge is a block with nonzero solidity in the row just below her bottom, in the
  // edge's column.
  const auto ground = [&map](float edge, float bottomNow) {
    const Block* block = map.BlockAt(static_cast<int>(std::floor(edge)), static_cast<int>(std::floor(bottomNow)) - 1);
    return block != nullptr && block->solidity != 0;
  };
  for (int u = 1; u <= frames; ++u) {
    counter += 1;
    switch (moveState) {
      case SabrelBoss::kWalking:
      case SabrelBoss::kTumbling: {
        // Gravity of 1/128 tile per frame while she walks or tumbles.
        speedY -= 1.0f / 128.0f;
        left += speedX;
        bottom += speedY;
        const std::uint32_t sides =
            gGameState->SweepBox(left, bottom, SabrelBoss::kWidth, SabrelBoss::kHeight, speedX, speedY);
        const bool outside = left < 0.0f || left + SabrelBoss::kWidth > width;
        // A walk reverses at walls. A tumble also reverses on leaving the map, at half speed (0.1
        // becomes -0.05), and steps back at once by that speed.
        if ((sides & (kBlockedRight | kBlockedLeft)) != 0 || (outside && moveState == SabrelBoss::kTumbling)) {
          speedX = moveState == SabrelBoss::kWalking ? -speedX : -speedX / 2.0f;
          if (moveState == SabrelBoss::kTumbling) left += speedX;
        }
        if ((sides & kBlockedBelow) != 0) {
          speedY = 0.0f;
          if (moveState == SabrelBoss::kTumbling) {
            // A tumble's landing snaps her up to a whole tile, restarts the counter and lays her
            // down.
            bottom = std::ceil(bottom);
            counter = 0;
            moveState = SabrelBoss::kLying;
          } else {
            // A walking landing rests her on the next whole tile (bottom 1.9 becomes 2). She then
            // turns before her leading edge would leave the ground.
            bottom = static_cast<float>(static_cast<int>(bottom) + 1);
            if ((speedX > 0.0f && !ground(left + SabrelBoss::kWidth, bottom)) ||
                (speedX < 0.0f && !ground(left, bottom)))
              speedX = -speedX;
          }
        }
        break;
      }
      case SabrelBoss::kFlaring:
        if (counter > 60) {
          counter = 0;
          moveState = SabrelBoss::kDashing;
          speedX = SabrelBoss::kDashSpeed;
        }
        break;
      case SabrelBoss::kDashing:
        left += speedX;
        if (left + SabrelBoss::kWidth < -1.0f || left > width + 1.0f) {
          speedX = -speedX;
          // The outlook's only generator draw. Draws 0, 1 and 2 give dash heights 2, 6 and 10.
          bottom = static_cast<float>(4 * random.NextInt(2, 0) + 2);
          moveState = SabrelBoss::kOffScreen;
          counter = 0;
        }
        break;
      case SabrelBoss::kOffScreen:
        // The wait off screen grows with her hits left: with 5 left, she dashes again once the
        // counter passes 55.
        if (counter > static_cast<unsigned int>(3 * sabrel.hitsLeft + 40)) moveState = SabrelBoss::kDashing;
        break;
      case SabrelBoss::kLying:
        if (counter > 240) {
          moveState = SabrelBoss::kGettingUp;
          counter = 0;
        }
        break;
      // Covers the states not listed, such as getting up: after 60 frames she walks toward the
      // hero's side.
      default:
        if (counter >= 60) {
          counter = 0;
          moveState = SabrelBoss::kWalking;
          speedX = hero.left < left ? -SabrelBoss::kWalkSpeed : SabrelBoss::kWalkSpeed;
        }
        break;
    }
    if (moveState == SabrelBoss::kDashing || moveState == SabrelBoss::kOffScreen) {
      fireCounter += 1;
      // While dashing or off screen, a ghost bullet comes every hitsLeft + 10 frames from near the
      // map's top middle. Its heading swings about 3072 by up to 1024 with the cosine of the fire
      // counter. It becomes a hazard from frame u + 1.
      if (fireCounter % (sabrel.hitsLeft + 10) == 0) {
        float vx = 1.0f / 8.0f, vy = 0.0f;
        TurnVector(vx, vy, 3072 + static_cast<int>(1024.0f * gSinTable->Cos(16 * (fireCounter % 256))));
        outlook.bullets.push_back(BulletHazard(width * 0.5f - kBulletSize * 0.5f, height - 0.5f - kBulletSize * 0.5f,
                                               kBulletSize, vx, vy, 0.0f, u + 1, frames));
      }
    }
    // Box order is left, top, right, bottom, then speeds, as in the Foreseen that Dive builds.
    outlook.boxes.push_back({left, bottom + SabrelBoss::kHeight, left + SabrelBoss::kWidth, bottom, speedX, speedY});
    outlook.moveStates.push_back(moveState);
  }
  return outlook;
}

// Her harmful touches along the outlook: her sides harm unless she lies;
// her top is a stomp or a bounce.
Hazard Body(const SabrelOutlook& outlook) {
  // Lying frames map to kNowhere, since touching her then does no harm. Every other foreseen frame
  // keeps her box.
  Hazard body;
  for (std::size_t u = 0; u < outlook.boxes.size(); ++u)
    body.future.push_back(outlook.moveStates[u] == SabrelBoss::kLying ? kNowhere : outlook.boxes[u]);
  return body;
}

// The goal of a dive onto her while she lies: her top met in a dive.
Aim DiveOnto(const std::vector<Kelvra>& path, const Foreseen& box) {
  // She is held still for the whole path. A top contact made while diving scores 1000 minus its
  // frame, so earlier is better. Otherwise the score is minus the horizontal miss at the path's
  // end, with nothing reached.
  const std::vector<Foreseen> still(path.size(), box);
  const Meeting meeting = FirstContact(path, still);
  if (meeting.side == kSideTop && path[static_cast<std::size_t>(meeting.frame - 1)].diving)
    return {1000.0f - static_cast<float>(meeting.frame), meeting.frame};
  return {-std::fabs(path.back().CentreX() - (box.left + box.right) * 0.5f), 0};
}

// Near a spot, standing on the height given.
Goal ReachSpot(float x, float bottom) {
  // The score is minus the horizontal miss and twice the vertical miss at the path's end, so
  // standing at the wrong height counts double.
  return [x, bottom](const std::vector<Kelvra>& path) {
    const Kelvra& end = path.back();
    return Aim{-std::fabs(end.left - x) - 2.0f * std::fabs(end.bottom - bottom), 0};
  };
}

class SabrelBot {
 public:
  // Presses nothing outside her fight. Hazards are built before any early return so that every
  // branch dodges the same set.
  PadFrame operator()(StageScene& scene) {
    const SabrelBoss* sabrel = FindActor<SabrelBoss>(scene);
    const Player& hero = scene.gameState.player;
    if (sabrel == nullptr || sabrel->phase != SabrelBoss::kFight) return 0;
    AreaMap& map = *scene.gameState.CurrentArea();
    const Ground ground{kFloor, static_cast<float>(map.width), &map};
    const SabrelOutlook outlook = Foresee(*sabrel, hero, map, kHorizon);
    std::vector<Hazard> hazards = outlook.bullets;
    hazards.push_back(Body(outlook));
    map.bullets.ForEach([&hazards](Bullet& bullet) {
      if (const auto* line = dynamic_cast<const StraightBullet*>(&bullet))
        hazards.push_back(BulletHazard(line->left, line->bottom, kBulletSize, line->vx, line->vy, 0.0f, 1, kHorizon));
    });
    // A chosen jump or dive is followed while airborne; on landing the plan is dropped.
    if (air_ && hero.mode != kModeOnGround) return air_(++airStep_, Kelvra::Of(hero));
    air_ = nullptr;
    switch (sabrel->moveState) {
      case SabrelBoss::kWalking: return BestMove(hero, hazards, ground, Stomp(hazards.back().future));
      case SabrelBoss::kFlaring:
        // Her first dash runs from where she is to the right: out of its way.
        return BestMove(hero, hazards, ground, ReachSpot(std::max(sabrel->left - 3.0f, 0.5f), kFloor));
      case SabrelBoss::kDashing:
      case SabrelBoss::kOffScreen: return Trip(hero, *sabrel, outlook, hazards, ground);
      case SabrelBoss::kLying: return Dive(hero, *sabrel, hazards, ground);
      default: {
        // In other states the spot is 3 tiles from her on the hero's side, clamped inside the
        // arena.
        const float away = sabrel->CentreX() < hero.CentreX() ? 3.0f : -3.0f;
        const float spot = std::clamp(sabrel->left + away, 0.5f, ground.width - 1.5f);
        return BestMove(hero, hazards, ground, ReachSpot(spot, kFloor));
      }
    }
  }

 private:
  // Under the block her dash runs over (on the floor for height 6, on the
  // platform for height 10), a jump whose bump she meets; a low dash waited
  // out on a platform.
  PadFrame Trip(const Player& hero, const SabrelBoss& sabrel, const SabrelOutlook& outlook,
                const std::vector<Hazard>& hazards, const Ground& ground) {
    // The spot centres the hero's body under the nearer platform's middle column. Below 4 (the
    // height-2 dash) she waits on the platform; below 8 she stands on the floor; otherwise on the
    // platform top.
    const int column = NearestPlatform(hero);
    const float spot = static_cast<float>(column) + 0.5f - kBodyWidth * 0.5f;
    const float height = sabrel.bottom;
    if (height < 4.0f) return BestMove(hero, hazards, ground, ReachSpot(spot, kPlatformTop));
    const float stand = height < 8.0f ? kFloor : kPlatformTop;
    const bool there = std::fabs(hero.left - spot) < 0.15f && hero.mode == kModeOnGround && hero.bottom == stand;
    // She jumps only when settled at the spot. If no harmless jump's bump meets Sabrel, she idles
    // when idling is harmless, and otherwise moves.
    if (there && hero.vx == 0.0f) {
      const Plan jump = JumpNow();
      const std::vector<Kelvra> path = Predict(hero, jump, kHorizon, ground);
      if (FirstHarm(path, hazards) == 0 && BumpMeetsHer(path, outlook, height)) {
        air_ = jump;
        airStep_ = 1;
        return jump(1, path[0]);
      }
      const int harm = FirstHarm(Predict(hero, Idle(), kHorizon, ground), hazards);
      if (harm == 0) return 0;
    }
    return BestMove(hero, hazards, ground, ReachSpot(spot, stand));
  }

  // The block the path bumps is under her edges in the rows her dash runs
  // over while its reaction lasts.
  static bool BumpMeetsHer(const std::vector<Kelvra>& path, const SabrelOutlook& outlook, float height) {
    // Only the path's first bump is judged: it must meet a dash at this height within the next
    // kBumpFrames outlook frames, capped by the outlook's length.
    for (std::size_t u = 1; u < path.size(); ++u) {
      const int column = path[u].bumpedColumn;
      if (column < 0) continue;
      for (std::size_t v = u + 1; v <= u + kBumpFrames && v <= outlook.boxes.size(); ++v) {
        const Foreseen& box = outlook.boxes[v - 1];
        if (outlook.moveStates[v - 1] != SabrelBoss::kDashing || box.bottom != height) continue;
        if (static_cast<int>(std::floor(box.left)) == column || static_cast<int>(std::floor(box.right)) == column)
          return true;
      }
      return false;
    }
    return false;
  }

  // Ties go to the second platform.
  static int NearestPlatform(const Player& hero) {
    return std::fabs(hero.CentreX() - static_cast<float>(kPlatformColumns[0])) <
                   std::fabs(hero.CentreX() - static_cast<float>(kPlatformColumns[1]))
               ? kPlatformColumns[0]
               : kPlatformColumns[1];
  }

  // From the air above her, straight down onto her top; else beside her.
  PadFrame Dive(const Player& hero, const SabrelBoss& sabrel, const std::vector<Hazard>& hazards,
                const Ground& ground) {
    // Her current box with zero speed, held still by DiveOnto.
    const Foreseen box{sabrel.left, sabrel.top, sabrel.right, sabrel.bottom, 0.0f, 0.0f};
    const float centre = sabrel.CentreX();
    if (hero.mode == kModeOnGround) {
      // Tries no steer, then left, then right. The first plan that meets her top in a dive before
      // any harm is taken wins. The plan jumps until within 0.3 of her centre, over 0.25 above her
      // top and not rising fast, then presses down.
      for (const PadFrame steer : {PadFrame{0}, Buttons({kButtonLeft}), Buttons({kButtonRight})}) {
        const Plan dive = [steer, box, centre](int, const Kelvra& now) -> PadFrame {
          const bool above = std::fabs(now.CentreX() - centre) < 0.3f && now.bottom > box.top + 0.25f && now.vy < 0.1f;
          if (now.airborne && above) return Buttons({kButtonDown});
          return static_cast<PadFrame>(Buttons({kButtonJump}) | steer);
        };
        const std::vector<Kelvra> path = Predict(hero, dive, kHorizon, ground);
        const Aim aim = DiveOnto(path, box);
        const int harm = FirstHarm(path, hazards);
        if (aim.reached != 0 && (harm == 0 || harm > aim.reached)) {
          air_ = dive;
          airStep_ = 1;
          return dive(1, path[0]);
        }
      }
    }
    // Failing a dive, stand 1.6 tiles to her side nearer the hero, level with her bottom.
    const float side = hero.CentreX() < centre ? -1.6f : 1.6f;
    return BestMove(hero, hazards, ground, ReachSpot(centre + side - kBodyWidth * 0.5f, sabrel.bottom));
  }

  Plan air_;  // a jump or dive followed through the air
  // The plan's step, 1 on its first frame.
  int airStep_ = 0;
};

}  // namespace

// The shared bot keeps one air_ plan across all copies of the returned tactics.
Tactics SabrelTactics(StageRunner&) {
  auto bot = std::make_shared<SabrelBot>();
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
