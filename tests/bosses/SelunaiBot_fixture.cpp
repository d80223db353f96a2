#include "tests/bosses/SelunaiBot.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "actors/DragonBullet.h"
#include "actors/ImageBullet.h"
#include "actors/LaserBeam.h"
#include "actors/OrbBullet.h"
#include "bosses/BossPhase.h"
#include "bosses/SelunaiBoss.h"
#include "engine/SinTable.h"
#include "stage/GameState.h"
#include "stage/Segments.h"
#include "tests/bosses/Foresight.h"

namespace {

constexpr int kHorizon = 24;
constexpr float kMargin = 0.0625f;  // round Kelvra's box, for what is foreseen less than exactly
constexpr float kNearest = 4.0f;    // farther hazards count as this near
constexpr float kRoomWidth = 20.0f;
constexpr float kRoomHeight = 15.0f;
constexpr float kLeftmost = 2.0f;  // the part of the room she keeps to
constexpr float kRightmost = 7.0f;

// A hazard in one update: a box, or a line segment.
struct Shape {
  bool line;
  float x0, y0, x1, y1;  // box corners (left, bottom, right, top), or the line's ends

  bool Hits(float left, float bottom, float right, float top) const {
    if (line) return SegmentCrossesBox(left, top, right, bottom, x0, y0, x1, y1);
    return right > x0 && left < x1 && top > y0 && bottom < y1;
  }
  // How near a point comes (0 inside).
  float Distance(float x, float y) const {
    if (!line) {
      const float dx = std::max({x0 - x, 0.0f, x - x1});
      const float dy = std::max({y0 - y, 0.0f, y - y1});
      return std::hypot(dx, dy);
    }
    const float vx = x1 - x0;
    const float vy = y1 - y0;
    const float length2 = vx * vx + vy * vy;
    const float t = length2 > 0.0f ? std::clamp(((x - x0) * vx + (y - y0) * vy) / length2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(x - (x0 + t * vx), y - (y0 + t * vy));
  }
};

using Foreseen = std::vector<std::vector<Shape>>;  // by update, 1 to kHorizon

Shape Box(float left, float bottom, float width, float height) {
  return {false, left, bottom, left + width, bottom + height};
}

// The bullets of the room as they will be in each of the next updates.
Foreseen ForeseeHazards(const Player& hero, const SelunaiBoss& boss) {
  Foreseen shapes(kHorizon + 1);
  for (int f = 1; f <= kHorizon; ++f)
    shapes[static_cast<std::size_t>(f)].push_back(Box(boss.left - kMargin, boss.bottom - kMargin,
                                                      SelunaiBoss::kWidth + 2 * kMargin,
                                                      SelunaiBoss::kHeight + 2 * kMargin));
  gGameState->CurrentArea()->bullets.ForEach([&](Bullet& bullet) {
    if (bullet.dead != 0) return;
    if (const auto* laser = dynamic_cast<const LaserBeam*>(&bullet)) {
      for (int f = 1; f <= kHorizon; ++f) {
        const int counter = laser->frameCounter + f;
        if (laser->started != 0 && laser->activeFrom < counter && counter < laser->activeTo)
          shapes[static_cast<std::size_t>(f)].push_back({true, laser->startX, laser->startY, laser->endX, laser->endY});
      }
      return;
    }
    if (const auto* dragon = dynamic_cast<const DragonBullet*>(&bullet)) {
      const float c = gSinTable->Cos(dragon->heading);
      const float s = gSinTable->Sin(dragon->heading);
      for (int f = 1; f <= kHorizon; ++f) {
        const float head = dragon->extent + dragon->growthSpeed * static_cast<float>(f);
        if (head > DragonBullet::kReach) break;
        const float tail = std::max(0.0f, head - dragon->width);
        shapes[static_cast<std::size_t>(f)].push_back({true, dragon->anchorX + tail * c, dragon->anchorY + tail * s,
                                                       dragon->anchorX + head * c, dragon->anchorY + head * s});
      }
      return;
    }
    const auto* image = dynamic_cast<const ImageBullet*>(&bullet);
    if (image == nullptr) return;
    const auto* orb = dynamic_cast<const OrbBullet*>(&bullet);
    bool turned = orb == nullptr || orb->turned != 0;
    float left = image->left;
    float bottom = image->bottom;
    float vx = image->vx;
    float vy = image->vy;
    for (int f = 1; f <= kHorizon; ++f) {
      left += vx;
      bottom += vy;
      if (!turned &&
          (left + image->width > kRoomWidth || left < 0.0f || bottom > kRoomHeight || bottom + image->height < 0.0f)) {
        // It turns at the room's edge toward Kelvra (as she stands now).
        const float dx = hero.CentreX() - (left + image->width * 0.5f);
        const float dy = hero.CentreY() - (bottom + image->height * 0.5f);
        const float length = std::hypot(dx, dy);
        const float speed = std::hypot(vx, vy);
        if (length > 0.0f) {
          vx = dx / length * speed;
          vy = dy / length * speed;
        }
        turned = true;
      }
      shapes[static_cast<std::size_t>(f)].push_back(Box(left, bottom, image->width, image->height));
    }
  });
  return shapes;
}

// Only the hazards that come near where Kelvra can be in the next
// updates.
void KeepNear(Foreseen& shapes, float x, float y) {
  const float reach = 0.125f * static_cast<float>(kHorizon) + 1.5f;
  for (std::vector<Shape>& frame : shapes)
    frame.erase(
        std::remove_if(frame.begin(), frame.end(), [&](const Shape& shape) { return shape.Distance(x, y) > reach; }),
        frame.end());
}

class SelunaiBot {
 public:
  PadFrame operator()(StageScene& scene) {
    SelunaiBoss* boss = FindActor<SelunaiBoss>(scene);
    if (boss == nullptr) return Remember(Buttons({kButtonRight}));  // the approach
    const Player& hero = scene.gameState.player;
    if (boss->phase != kBossFight || hero.form != kFormFreeFlight) return Remember(0);
    shooting_ = !shooting_;
    const PadFrame shot = shooting_ ? static_cast<PadFrame>(1u << hero.shotButton) : 0;
    return Remember(static_cast<PadFrame>(Dodge(hero, *boss) | shot));
  }

 private:
  static constexpr int kFirstLeg = 6;

  struct Leg {
    int dx;
    int dy;
    bool slow;
  };

  PadFrame Remember(PadFrame held) {
    lastHeld_ = held;
    return held;
  }

  static PadFrame Held(const Player& hero, const Leg& leg) {
    PadFrame held = 0;
    if (leg.dx < 0) held |= 1u << kButtonLeft;
    if (leg.dx > 0) held |= 1u << kButtonRight;
    if (leg.dy < 0) held |= 1u << kButtonDown;
    if (leg.dy > 0) held |= 1u << kButtonUp;
    if (leg.slow) held |= 1u << hero.slowButton;
    return held;
  }

  // The updates from..to of a leg on the shadow: false at a hit.
  bool Fly(const Foreseen& hazards, const Leg& leg, int from, int to, PadFrame noShot, float& nearest) {
    Player& p = shadow_.player;
    for (int f = from; f <= to; ++f) {
      shadow_.Step(static_cast<PadFrame>(Held(p, leg) & noShot));
      const float left = p.left - kMargin;
      const float bottom = p.bottom - kMargin;
      const float right = p.right + kMargin;
      const float top = p.top + kMargin;
      for (const Shape& shape : hazards[static_cast<std::size_t>(f)]) {
        if (shape.Hits(left, bottom, right, top)) {
          hitAt_ = f;
          return false;
        }
        nearest = std::min(nearest, shape.Distance(p.CentreX(), p.CentreY()));
      }
    }
    return true;
  }

  // What Kelvra's place at the end is worth: near Selunai's height, in the
  // left part of the room and clear of its edges.
  static float Place(const Player& p, float aim) {
    return -0.5f * std::fabs(p.bottom - aim) - std::max(0.0f, p.left - kRightmost) -
           std::max(0.0f, kLeftmost - p.left) - 2.0f * std::max(0.0f, 1.5f - p.bottom) -
           2.0f * std::max(0.0f, p.top - (kRoomHeight - 1.5f));
  }

  // A first leg of six updates (any direction, fast or slow), then the best
  // of nine directions for the rest of the foresight: the first leg that
  // keeps clearest of every hazard, Kelvra's shots at Selunai's height.
  PadFrame Dodge(const Player& hero, const SelunaiBoss& boss) {
    Foreseen hazards = ForeseeHazards(hero, boss);
    KeepNear(hazards, hero.CentreX(), hero.CentreY());
    const float aim = boss.bottom + SelunaiBoss::kHeight * 0.5f - 0.5f;  // her middle for the shots
    const PadFrame noShot = static_cast<PadFrame>(~(1u << hero.shotButton) & ~(1u << kButtonSwap));
    const PadFrame previous = static_cast<PadFrame>(lastHeld_ & noShot);
    float bestScore = -1e9f;
    PadFrame best = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (const bool slow : {false, true}) {
          const Leg first{dx, dy, slow};
          shadow_.CopyFrom(hero, previous);
          float firstNearest = kNearest;
          hitAt_ = 0;
          float score = -1e9f;
          if (!Fly(hazards, first, 1, kFirstLeg, noShot, firstNearest)) {
            score = -1000.0f + 10.0f * static_cast<float>(hitAt_);
          } else {
            Player& p = shadow_.player;
            const Motion start = Save(p);
            for (int dx2 = -1; dx2 <= 1; ++dx2) {
              for (int dy2 = -1; dy2 <= 1; ++dy2) {
                Restore(start, p);
                float nearest = firstNearest;
                hitAt_ = 0;
                const bool clear = Fly(hazards, Leg{dx2, dy2, false}, kFirstLeg + 1, kHorizon, noShot, nearest);
                float rest = clear ? 0.0f : -500.0f + 10.0f * static_cast<float>(hitAt_);
                rest += 3.0f * std::min(nearest, 1.5f) + 0.2f * nearest + Place(p, aim);
                score = std::max(score, rest);
              }
            }
          }
          if (score > bestScore) {
            bestScore = score;
            best = Held(hero, first);
          }
        }
      }
    }
    return best;
  }

  // What free flight reads of the shadow, to fly on from a place again.
  struct Motion {
    float left, top, right, bottom;
    int invincibility;
  };
  static Motion Save(const Player& p) { return {p.left, p.top, p.right, p.bottom, p.invincibility}; }
  static void Restore(const Motion& m, Player& p) {
    p.left = m.left;
    p.top = m.top;
    p.right = m.right;
    p.bottom = m.bottom;
    p.invincibility = m.invincibility;
  }

  ShadowPlayer shadow_;
  PadFrame lastHeld_ = 0;
  int hitAt_ = 0;
  bool shooting_ = false;
};

}  // namespace

Tactics SelunaiTactics(StageRunner&) {
  auto bot = std::make_shared<SelunaiBot>();
  return [bot](StageScene& scene) { return (*bot)(scene); };
}

Tactics SelunaiUntilMiss(StageRunner&) {
  return [](StageScene& scene) { return scene.gameState.currentArea == 0 ? Buttons({kButtonRight}) : PadFrame{0}; };
}
