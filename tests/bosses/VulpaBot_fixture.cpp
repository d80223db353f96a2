#include "tests/bosses/VulpaBot.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "actors/ArcBullet.h"
#include "actors/WhiteKedama.h"
#include "bosses/VulpaBoss.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/TrickBotKit.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr float kFloor = 2.0f;  // the top of the ground
constexpr int kHorizon = 60;
constexpr float kBulletSize = 0.25f;
constexpr float kArcGravity = -1.0f / 64.0f;
constexpr float kMiddle = 9.625f;  // Kelvra's left edge in the middle of the room

// Vulpa's fight played on from now as her own code plays it (her next
// places and bullet angles drawn from a copy of her generator, her dash
// aimed where Kelvra stands now): where her touch kills, where a kedama can
// strike her, and the arc bullets she will spray.
struct VulpaOutlook {
  std::vector<Foreseen> deadly;
  std::vector<Foreseen> strikeable;
  std::vector<Hazard> bullets;
  // The update in which she comes out and releases a white kedama at the
  // cell (0: not in sight).
  int release = 0;
  int releaseColumn = 0, releaseRow = 0;
};

// aim(u): where Kelvra's centre and top are as update u begins.
VulpaOutlook Foresee(const VulpaBoss& vulpa, const std::function<std::pair<float, float>(int u)>& aim, int frames) {
  VulpaOutlook outlook;
  if (vulpa.phase != VulpaBoss::kFight || !vulpa.random) return outlook;
  MersenneTwister random = *vulpa.random;
  int moveState = vulpa.moveState;
  unsigned int counter = vulpa.counter;
  float left = vulpa.left, bottom = vulpa.bottom, speedX = vulpa.speedX, speedY = vulpa.speedY;
  const int hits = vulpa.hitsLeft;
  const unsigned int wait = static_cast<unsigned int>(2 * hits + 40);
  for (int u = 1; u <= frames; ++u) {
    counter += 1;
    switch (moveState) {
      case VulpaBoss::kHidden:
        if (counter <= wait) break;
        counter = 0;
        moveState = VulpaBoss::kAppearing;
        bottom = static_cast<float>(random.NextReal(8)) + 4.0f;  // drawn first, as she draws it
        left = static_cast<float>(random.NextReal(14)) + 3.0f - VulpaBoss::kWidth * 0.5f;
        break;
      case VulpaBoss::kAppearing:
        if (counter <= wait) break;
        counter = 0;
        moveState = VulpaBoss::kRising;
        speedY = 0.25f;
        if (outlook.release == 0) {
          outlook.release = u;
          outlook.releaseColumn = static_cast<int>(left + VulpaBoss::kWidth * 0.5f);
          outlook.releaseRow = static_cast<int>(bottom);
        }
        for (int i = 0; i < 2 * (VulpaBoss::kHits - hits); ++i) {
          float vx = 7.0f / 16.0f, vy = 0.0f;
          TurnVector(vx, vy, random.NextInt(1536, 0) + 256);
          outlook.bullets.push_back(BulletHazard(left + VulpaBoss::kWidth * 0.5f - kBulletSize * 0.5f,
                                                 bottom + VulpaBoss::kHeight * 0.5f - kBulletSize * 0.5f, kBulletSize,
                                                 vx, vy, kArcGravity, u + 1, frames));
        }
        break;
      case VulpaBoss::kRising:
        bottom += speedY;
        speedY -= 1.0f / 128.0f;
        if (speedY < 0.0f) {
          moveState = VulpaBoss::kFloating;
          counter = 0;
          speedY = 0.0f;
        }
        break;
      case VulpaBoss::kFloating: {
        if (counter <= static_cast<unsigned int>(2 * hits + 10)) break;
        counter = 0;
        moveState = VulpaBoss::kDashing;
        const auto [centreX, top] = aim(u);
        const float dx = centreX - (left + VulpaBoss::kWidth * 0.5f);
        const float dy = top - bottom;
        const float distance = std::sqrt(dx * dx + dy * dy);
        speedX = distance > 0.0f ? dx / distance * 0.5f : 0.0f;
        speedY = distance > 0.0f ? dy / distance * 0.5f : -0.5f;
        break;
      }
      default:
        left += speedX;
        bottom += speedY;
        if (left + VulpaBoss::kWidth < -1.0f || left > 21.0f || bottom + VulpaBoss::kHeight < -1.0f || bottom > 16.0f) {
          moveState = VulpaBoss::kHidden;
          speedX = speedY = 0.0f;
          counter = 0;
        }
        break;
    }
    const Foreseen box{left, bottom + VulpaBoss::kHeight, left + VulpaBoss::kWidth, bottom, speedX, speedY};
    const bool out = moveState != VulpaBoss::kHidden && moveState != VulpaBoss::kAppearing;
    outlook.strikeable.push_back(out ? box : kNowhere);
    outlook.deadly.push_back(out && vulpa.hitFlag == 0 ? box : kNowhere);
  }
  return outlook;
}

// A kedama that meets her body turns from it, which a copy played alone
// (with her where she is now) cannot foresee: its way turned back from the
// update it first meets her foreseen body (none when it never does).
std::vector<Foreseen> TurnedAtHer(const std::vector<Foreseen>& kedama, const std::vector<Foreseen>& her) {
  const std::size_t frames = std::min(kedama.size(), her.size());
  std::size_t meets = 0;
  while (meets < frames &&
         !BodiesOverlap(kedama[meets].left, kedama[meets].top, kedama[meets].right, kedama[meets].bottom,
                        her[meets].left, her[meets].top, her[meets].right, her[meets].bottom))
    ++meets;
  if (meets == frames) return {};
  std::vector<Foreseen> turned(kedama.begin(), kedama.end());
  const float pivot = kedama[meets].left;
  for (std::size_t u = meets + 1; u < turned.size(); ++u) {
    if (kedama[u].left == kNowhere.left) continue;  // stunned: harmless either way
    const float shift = 2.0f * (kedama[u].left - pivot);
    turned[u].left -= shift;
    turned[u].right -= shift;
    turned[u].vx = -turned[u].vx;
  }
  return turned;
}

class VulpaBot {
 public:
  PadFrame operator()(StageScene& scene) {
    const VulpaBoss* vulpa = FindActor<VulpaBoss>(scene);
    const Player& hero = scene.gameState.player;
    if (vulpa == nullptr || vulpa->phase != VulpaBoss::kFight) return 0;
    AreaMap& map = *scene.gameState.CurrentArea();
    const Ground ground{kFloor, static_cast<float>(map.width)};
    VulpaOutlook outlook = Foresee(
        *vulpa, [&hero](int) { return std::make_pair(hero.CentreX(), hero.top); }, kHorizon);
    const auto* carried = dynamic_cast<const CarriableKedama*>(hero.carried.Get());
    const CarriableKedama* target =
        carried != nullptr ? nullptr : NearestKedama(hero, map, [](const CarriableKedama&) { return true; });
    std::vector<Hazard> hazards = KedamaHazards(map, target, kHorizon);
    if (outlook.release != 0)
      hazards.push_back(ReleasedWhiteKedama(map, scene.gameState.player, outlook.releaseColumn, outlook.releaseRow,
                                            outlook.release, kHorizon));
    std::vector<Hazard> kedamas = hazards;
    if (target != nullptr && target->mode == kCarriableFree)
      kedamas.push_back({ForeseeKedama(*target, kHorizon), true});
    for (Hazard& kedama : kedamas) {
      kedama.future = TurnedAtHer(kedama.future, outlook.strikeable);
      if (!kedama.future.empty()) hazards.push_back(std::move(kedama));
    }
    // Carrying one, she needs no stomp, and its bounce is not foreseen by
    // the plans: the free kedamas are kept clear of from every side.
    if (carried != nullptr)
      for (Hazard& kedama : hazards) kedama.stompable = false;
    // Her dash aims where Kelvra is when it starts: foreseen along each path.
    Hazard her;
    her.harm = [vulpa](const std::vector<Kelvra>& path) {
      const VulpaOutlook along = Foresee(
          *vulpa,
          [&path](int u) {
            const Kelvra& k = path[std::min(static_cast<std::size_t>(u - 1), path.size() - 1)];
            return std::make_pair(k.CentreX(), k.Top());
          },
          static_cast<int>(path.size()));
      return FirstContact(path, along.deadly).frame;
    };
    hazards.push_back(her);
    for (Hazard& bullet : outlook.bullets) hazards.push_back(std::move(bullet));
    map.bullets.ForEach([&hazards](Bullet& bullet) {
      if (const auto* arc = dynamic_cast<const ArcBullet*>(&bullet))
        hazards.push_back(
            BulletHazard(arc->left, arc->bottom, kBulletSize, arc->vx, arc->vy, arc->gravity, 1, kHorizon));
    });
    if (carried == nullptr) {
      if (target != nullptr) return Catch(hero, *target, hazards, ground);
      return BestMove(hero, hazards, ground, Reach(kMiddle));
    }
    const PadFrame hold = Buttons({kButtonAction});
    if (hero.mode == kModeOnGround) {
      const int harm = FirstHarm(Predict(hero, Idle(), kHorizon, ground), hazards);
      if (ThrownKedamaStrikes(outlook.strikeable, *carried, harm)) return Buttons({kButtonUp});
      const bool right = hero.facing != 0;
      if (HeldKedamaStrikes(outlook.strikeable, hero, *carried, right, harm)) return hold;
    }
    // Under the place she comes out at, the kedama held beneath her; the
    // middle of the room while she is hidden or dashes.
    float under = kMiddle;
    const bool shown = vulpa->moveState == VulpaBoss::kAppearing || vulpa->moveState == VulpaBoss::kRising ||
                       vulpa->moveState == VulpaBoss::kFloating;
    if (shown) {
      const float centre = vulpa->CentreX();
      const bool fromTheLeft = hero.CentreX() < centre;
      under = centre + (fromTheLeft ? -carried->width * 0.5f : carried->width * 0.5f) - kBodyWidth * 0.5f;
    }
    return hold | BestMove(hero, hazards, ground, Reach(under));
  }
};

}  // namespace

Tactics VulpaTactics(StageRunner&) {
  auto bot = std::make_shared<VulpaBot>();
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
