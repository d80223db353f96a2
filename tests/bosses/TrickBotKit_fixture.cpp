#include "tests/bosses/TrickBotKit.h"

#include <algorithm>
#include <cmath>

#include "actors/CyanKedama.h"
#include "actors/WhiteKedama.h"
#include "stage/Actor.h"
#include "stage/Block.h"
#include "tests/stage/ScriptedPad.h"

namespace {

constexpr float kFriction = 3.0f / 256.0f;
constexpr int kKedamaHorizon = 90;
constexpr int kSoon = 6;          // a touch this near calls for a step back
constexpr float kWaitGap = 2.0f;  // a free kedama is awaited this near

template <class Kind> void CopyCarriable(Kind& copy, const Kind& kedama) {
  copy.x = kedama.x;
  copy.y = kedama.y;
  copy.state = kedama.state;
  copy.areaMap = kedama.areaMap;
  copy.player = kedama.player;
  copy.left = kedama.left;
  copy.top = kedama.top;
  copy.right = kedama.right;
  copy.bottom = kedama.bottom;
  copy.width = kedama.width;
  copy.height = kedama.height;
  copy.vx = kedama.vx;
  copy.vy = kedama.vy;
  copy.mode = kedama.mode;
  copy.prevVx = kedama.prevVx;
  copy.frameCounter = kedama.frameCounter;
  copy.stunCounter = kedama.stunCounter;
}

template <class Kind> std::vector<Foreseen> Play(Kind& copy, int frames) {
  std::vector<Foreseen> future;
  for (int i = 0; i < frames && copy.state == kActorActive; ++i) {
    copy.Update();
    future.push_back({copy.left, copy.top, copy.right, copy.bottom, copy.vx, copy.vy});
  }
  return future;
}

}  // namespace

float KelvraMoves::BottomAt(float floor, int u, int start) const {
  const int i = u - start - 1;
  return i < 0 || i >= JumpFrames() ? floor : floor + jump_[static_cast<size_t>(i)];
}

Meeting KelvraMoves::Meet(const std::vector<Foreseen>& future, float x, float floor, int start, float drift,
                          int from) const {
  const int last = static_cast<int>(future.size());
  for (int u = std::max(from, 1); u <= last; ++u) {
    const Foreseen& t = future[static_cast<size_t>(u - 1)];
    // In update u the contact meets Kelvra as update u - 1 left her.
    const int airborne = std::max(0, u - 1 - start);
    const float left = x + drift * static_cast<float>(std::min(airborne, JumpFrames()));
    if (left + kBodyWidth <= t.left || left >= t.right) continue;
    const float bottom = BottomAt(floor, u - 1, start);
    const float dy = bottom - BottomAt(floor, u - 2, start);
    const float dx = airborne > 0 && airborne <= JumpFrames() ? drift : 0.0f;
    const int side = SweptBoxSide(left, bottom + kStandingHeight, left + kBodyWidth, bottom, dx, dy, t.left, t.top,
                                  t.right, t.bottom, t.vx, t.vy);
    if (side != kSideNone) return {u, side};
  }
  return {};
}

PadFrame KelvraMoves::WalkTo(const Player& hero, float target) {
  const float ahead = target - hero.left;
  if (std::fabs(ahead) < 0.25f) return 0;
  const float stopping = hero.vx * hero.vx / (2.0f * kFriction);
  if ((ahead > 0.0f) == (hero.vx > 0.0f) && stopping >= std::fabs(ahead)) return 0;
  return Buttons({ahead > 0.0f ? kButtonRight : kButtonLeft});
}

PadFrame KelvraMoves::Face(const Player& hero, bool right) {
  if ((hero.facing != 0) == right) return 0;
  return Buttons({right ? kButtonRight : kButtonLeft});
}

namespace {

std::vector<Foreseen> Foresee(const CarriableKedama& kedama, int frames, bool thrown) {
  const auto play = [&](auto& copy) {
    if (thrown) {
      copy.vx = 0.0f;
      copy.PickUp();
    }
    return Play(copy, frames);
  };
  if (const auto* white = dynamic_cast<const WhiteKedama*>(&kedama)) {
    WhiteKedama copy;
    CopyCarriable(copy, *white);
    return play(copy);
  }
  const auto& cyan = dynamic_cast<const CyanKedama&>(kedama);
  CyanKedama copy(cyan.variant, cyan.startAngle, cyan.spawned);
  CopyCarriable(copy, cyan);
  copy.angle = cyan.angle;
  return play(copy);
}

}  // namespace

std::vector<Foreseen> ForeseeKedama(const CarriableKedama& kedama, int frames) {
  return Foresee(kedama, frames, false);
}

std::vector<Foreseen> ForeseeThrow(const CarriableKedama& kedama, int frames) { return Foresee(kedama, frames, true); }

PadFrame KedamaCatcher::Step(const Player& hero, const CarriableKedama& kedama) {
  const PadFrame lift = Buttons({kButtonAction});
  const float centre = (kedama.left + kedama.right) * 0.5f;
  if (kedama.mode != kCarriableFree) {
    // Stunned: onto it with X held, falling or walking.
    jumping_ = false;
    if (hero.mode != kModeOnGround) return lift;
    return lift | KelvraMoves::WalkTo(hero, centre - kBodyWidth * 0.5f);
  }
  if (hero.mode != kModeOnGround) return jumping_ ? Buttons({kButtonJump}) : 0;
  jumping_ = false;
  const std::vector<Foreseen> future = ForeseeKedama(kedama, kKedamaHorizon);
  const float x = hero.left;
  const float floor = hero.bottom;
  if (moves_.Meet(future, x, floor, 0, hero.vx).side == kSideTop) {
    jumping_ = true;
    return Buttons({kButtonJump});
  }
  const Meeting standing = moves_.Meet(future, x, floor, KelvraMoves::kNever, 0.0f);
  const bool onTheLeft = centre < hero.CentreX();
  if (standing.frame != 0 && standing.frame <= kSoon) return Buttons({onTheLeft ? kButtonRight : kButtonLeft});
  const float gap = onTheLeft ? hero.left - kedama.right : kedama.left - hero.right;
  const bool coming = (kedama.vx > 0.0f) == onTheLeft;
  if (coming && gap < kWaitGap) return 0;
  return KelvraMoves::WalkTo(hero, onTheLeft ? kedama.right : kedama.left - kBodyWidth);
}

const CarriableKedama* NearestKedama(const Player& hero, AreaMap& map,
                                     const std::function<bool(const CarriableKedama&)>& wanted) {
  const CarriableKedama* nearest = nullptr;
  float best = 0.0f;
  map.actors.ForEach([&](Actor& actor) {
    const auto* kedama = dynamic_cast<const CarriableKedama*>(&actor);
    if (kedama == nullptr || kedama->state != kActorActive || kedama->carried != 0 || !wanted(*kedama)) return;
    const float distance = std::fabs((kedama->left + kedama->right) * 0.5f - hero.CentreX());
    if (nearest == nullptr || distance < best) {
      nearest = kedama;
      best = distance;
    }
  });
  return nearest;
}
