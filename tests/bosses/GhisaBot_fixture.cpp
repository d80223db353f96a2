#include "tests/bosses/GhisaBot.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "actors/CyanKedama.h"
#include "actors/Kedama.h"
#include "bosses/GhisaBoss.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/TrickBotKit.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr float kFloor = 2.0f;  // the top of the ground
constexpr int kHorizon = 60;
constexpr int kLowestRow = 5;       // kedamas spawned no higher swing within reach
constexpr float kStrikeGap = 0.3f;  // from her edge, for the glance away
constexpr float kNear = 1.5f;
constexpr float kClearOfHer = 1.5f;
constexpr float kCarriedWidth = 0.875f;  // a cyan kedama's
constexpr float kInsideCost = 1.0f;      // a tile's worth an update spent inside her
constexpr int kRetreatSteps = 8;
constexpr float kEdgeClearance = 2.5f;  // from the room's sides, where kedamas come out

// Ghisa along Kelvra's path, as her chase answers where Kelvra is and
// which way she faces: the first update of a deadly touch (she kills while
// she reacts to a hit, growing, or chases fully blushed), and the updates
// Kelvra spends inside her box (where a kedama lifted or turned strikes
// her, whose reaction then kills). A kedama carried into her while she
// blushes strikes her.
struct Outlook {
  int harm = 0;
  int inside = 0;
};

Outlook GhisaAlong(const GhisaBoss& ghisa, const std::vector<Kelvra>& path, bool carrying) {
  Outlook outlook;
  float left = ghisa.left, right = ghisa.right, bottom = ghisa.bottom, top = ghisa.top;
  float speedX = ghisa.speedX, speedY = ghisa.speedY;
  int blush = ghisa.blush;
  bool reacting = ghisa.hitState == GhisaBoss::kReacting;
  unsigned int counter = ghisa.counter;
  int taken = std::clamp(GhisaBoss::kHits - ghisa.hitsLeft, 0, GhisaBoss::kHits);
  for (std::size_t u = 1; u <= path.size(); ++u) {
    const Kelvra& k = path[u - 1];
    float reach = 0.0f;
    if (reacting && ++counter >= GhisaBoss::kReactionFrames) reacting = false;
    if (reacting && taken > 0) {
      // Growing about her centre.
      const float old = GhisaBoss::kSizes[taken - 1];
      const float n = static_cast<float>(counter) / 120.0f;
      reach = std::max((old + (GhisaBoss::kSizes[taken] - old) * n) * 0.75f - (right - left), 0.0f) * 0.5f;
    } else if (!reacting) {
      const float centreX = (left + right) * 0.5f;
      const float centreY = (bottom + top) * 0.5f;
      const bool watched = (centreX < k.CentreX()) != k.facingRight;
      if (watched) {
        speedX *= 127.0f / 128.0f;
        speedY *= 127.0f / 128.0f;
        blush = std::max(blush - 1, 0);
      } else {
        const float dx = k.CentreX() - centreX;
        const float dy = k.bottom + kStandingHeight * 0.5f - centreY;
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance > 0.0f) {
          speedX += dx / distance / 1024.0f;
          speedY += dy / distance / 1024.0f;
        }
        const float speed = std::sqrt(speedX * speedX + speedY * speedY);
        if (speed > 1.0f / 32.0f) {
          speedX *= 1.0f / 32.0f / speed;
          speedY *= 1.0f / 32.0f / speed;
        }
        left += speedX;
        right += speedX;
        bottom += speedY;
        top += speedY;
        blush = std::min(blush + 1, GhisaBoss::kFullBlush);
      }
    }
    const bool touching = k.Right() > left - reach && k.left < right + reach &&
                          SweptBoxSide(k.left, k.Top(), k.Right(), k.bottom, k.dx, k.dy, left - reach, top + reach,
                                       right + reach, bottom - reach, speedX, speedY) != kSideNone;
    if (touching && (reacting || blush == GhisaBoss::kFullBlush)) {
      outlook.harm = static_cast<int>(u);
      return outlook;
    }
    if (touching) ++outlook.inside;
    const float kedamaLeft = k.facingRight ? k.CentreX() : k.CentreX() - kCarriedWidth;
    if (carrying && !reacting && blush > 0 && taken < GhisaBoss::kHits &&
        BodiesOverlap(kedamaLeft, k.bottom + 1.0f, kedamaLeft + kCarriedWidth, k.bottom + 0.5f, left, top, right,
                      bottom)) {
      reacting = true;
      counter = 0;
      taken += 1;
    }
  }
  return outlook;
}

// The next kedama she sends, foreseen from a copy of her generator (or of
// the one she would make where Kelvra stands): nowhere before it comes out.
Hazard NextKedama(const GhisaBoss& ghisa, const Player& hero, AreaMap& map, int frames) {
  Hazard hazard;
  const int wait = GhisaBoss::kSpawnEvery - ghisa.spawnCounter;
  if (wait > frames) return hazard;
  MersenneTwister random = ghisa.random ? *ghisa.random : MersenneTwister(GhisaBoss::SeedFrom(hero.top, hero.left));
  const int row = random.NextInt(20, 0);
  const int column = random.NextInt(1, 0) == 0 ? 1 : map.width - 1;
  CyanKedama kedama(2, 0, 1);
  kedama.areaMap = &map;
  kedama.player = const_cast<Player*>(&hero);
  kedama.SetPosition(column, row);
  hazard.future.assign(static_cast<std::size_t>(wait - 1), kNowhere);
  // It comes out and moves in the same update.
  std::vector<Foreseen> out = ForeseeKedama(kedama, frames - wait + 1);
  hazard.future.insert(hazard.future.end(), out.begin(), out.end());
  return hazard;
}

class GhisaBot {
 public:
  PadFrame operator()(StageScene& scene) {
    const GhisaBoss* ghisa = FindActor<GhisaBoss>(scene);
    const Player& hero = scene.gameState.player;
    if (ghisa == nullptr || ghisa->phase != GhisaBoss::kFight) return 0;
    AreaMap& map = *scene.gameState.CurrentArea();
    const Ground ground{kFloor, static_cast<float>(map.width)};
    const PadFrame hold = hero.carried ? Buttons({kButtonAction}) : 0;
    const bool onHerRight = hero.CentreX() > ghisa->CentreX();
    if (glance_ > 0) return hold | Glance(onHerRight);
    if (retreat_ > 0 && --retreat_ > 0) return hold | Buttons({onHerRight ? kButtonRight : kButtonLeft});
    // Kedamas low enough to stomp, away from her: one lifted by her would
    // strike her at once, and her reaction kill.
    const CarriableKedama* target =
        hero.carried ? nullptr : NearestKedama(hero, map, [ghisa](const CarriableKedama& k) {
          const bool clear = k.right < ghisa->left - kClearOfHer || k.left > ghisa->right + kClearOfHer;
          return clear && (k.mode != kCarriableFree || k.y <= kLowestRow);
        });
    std::vector<Hazard> hazards = KedamaHazards(map, target, kHorizon);
    const bool carrying = static_cast<bool>(hero.carried);
    Hazard her;
    her.harm = [ghisa, carrying](const std::vector<Kelvra>& path) { return GhisaAlong(*ghisa, path, carrying).harm; };
    hazards.push_back(her);
    hazards.push_back(NextKedama(*ghisa, hero, map, kHorizon));
    // Plans end watching her (she stops, and her touch is harmless then),
    // and keep out of her box.
    const float herCentre = ghisa->CentreX();
    Manner manner;
    manner.rest = [herCentre](const Kelvra& now) -> PadFrame {
      const bool herRight = herCentre > now.CentreX();
      return now.facingRight == herRight ? 0 : Buttons({herRight ? kButtonRight : kButtonLeft});
    };
    manner.cost = [ghisa, carrying](const std::vector<Kelvra>& path) {
      return kInsideCost * static_cast<float>(GhisaAlong(*ghisa, path, carrying).inside);
    };
    if (target != nullptr && ghisa->hitState == GhisaBoss::kChasing)
      return Catch(hero, *target, hazards, ground, manner);
    const float gap = onHerRight ? hero.left - ghisa->right : ghisa->left - hero.right;
    if (hero.carried && hero.mode == kModeOnGround && ghisa->hitState == GhisaBoss::kChasing) {
      // Facing her, up to just short of her edge; then the glance away.
      const PadFrame step = Approach(hero, *ghisa, onHerRight, gap);
      const Plan once = [step, manner](int u, const Kelvra& now) { return u == 1 ? step : manner.rest(now); };
      if (FirstHarm(Predict(hero, once, kHorizon, ground), hazards) == 0) return hold | step;
    }
    // Else out of harm, watching her from the middle of the wider room
    // beside her.
    const float width = static_cast<float>(map.width);
    const bool rightIsWider = width - ghisa->right > ghisa->left;
    float spot = rightIsWider ? (ghisa->right + width) * 0.5f : ghisa->left * 0.5f;
    spot = std::clamp(spot - kBodyWidth * 0.5f, kEdgeClearance, width - kEdgeClearance);
    if (ghisa->hitState == GhisaBoss::kReacting && gap < kNear)
      spot = onHerRight ? ghisa->right + kNear + 0.5f : ghisa->left - kNear - 0.5f - kBodyWidth;
    return hold | BestMove(hero, hazards, ground, Reach(spot), manner);
  }

 private:
  // Facing her (she stands still, harmless): a walk up to her, taps that
  // bring Kelvra's edge to just short of hers (a tap away is followed by a
  // turn back at once), then the glance.
  PadFrame Approach(const Player& hero, const GhisaBoss& ghisa, bool onHerRight, float gap) {
    const PadFrame toward = Buttons({onHerRight ? kButtonLeft : kButtonRight});
    const PadFrame away = Buttons({onHerRight ? kButtonRight : kButtonLeft});
    if ((hero.facing != 0) == onHerRight) return toward;  // turned away: back to her
    if (gap > kStrikeGap + 1.0f)
      return WalkTo(hero, onHerRight ? ghisa.right + kStrikeGap : ghisa.left - kStrikeGap - kBodyWidth);
    if (hero.vx != 0.0f) return 0;
    if (gap > kStrikeGap + 0.05f) return toward;
    if (gap < kStrikeGap - 0.2f) {
      // She follows a step back while unwatched: a few steps, then back to her.
      retreat_ = kRetreatSteps;
      return away;
    }
    glance_ = 3;
    return Glance(onHerRight);
  }

  // Away for a frame, a frame more, then back to her: she blushes a little
  // and the kedama swings into her.
  PadFrame Glance(bool onHerRight) {
    const int step = glance_--;
    if (step == 3) return Buttons({onHerRight ? kButtonRight : kButtonLeft});
    if (step == 1) return Buttons({onHerRight ? kButtonLeft : kButtonRight});
    return 0;
  }

  int glance_ = 0;
  int retreat_ = 0;
};

}  // namespace

Tactics GhisaTactics(StageRunner&) {
  auto bot = std::make_shared<GhisaBot>();
  return [bot](StageScene& scene) { return (*bot)(scene); };
}
