/*
 * Plans a stomping bot's next buttons by trying each of its policies on shadows. For every policy,
 * Foresee copies the real player into the shadow player and the real boss into the shadow boss,
 * then plays up to kHorizon updates: the boss steps, contact with the body is judged, the policy
 * picks buttons, the shadow steps and the foreseen shots fly. Next compares the outcomes and plays
 * the first frame of the best one. The shadows, lastHeld_ and the map's bullet list are shared by
 * all policies, so each Foresee must copy afresh and take its fired bullets back out of the list.
 */
#include "tests/bosses/Foresight.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "actors/BossContact.h"
#include "actors/ImageBullet.h"
#include "engine/Sprite.h"
#include "stage/GameState.h"

namespace {

// Updates looked ahead per policy; with the 11 policies built in the constructor that is up to
// 1210 shadow updates per real update.
constexpr int kHorizon = 110;
// Tiles between the centres that the keep-away policy aims for (it moves only outside 3.5 to 5.5)
// and that room is measured against.
constexpr float kIdealDistance = 4.0f;

const PadFrame kJump = Buttons({kButtonJump});
const PadFrame kDown = Buttons({kButtonDown});
const PadFrame kLeft = Buttons({kButtonLeft});
const PadFrame kRight = Buttons({kButtonRight});

float CentreOf(const ShadowBoss::Body& boss) { return (boss.left + boss.right) * 0.5f; }

PadFrame Toward(const Player& hero, float x) { return x > hero.CentreX() ? kRight : kLeft; }

// Jump pressed on the ground (released for one update first when it was
// held), held while rising.
PadFrame Jumping(const Player& hero, PadFrame previous) {
  // On the ground a jump held last update is released for one update, because a held button would
  // not read as a new press; in the air jump stays held only while rising.
  if (hero.mode == kModeOnGround) return (previous & kJump) != 0 ? 0 : kJump;
  return hero.vy > 0.0f ? kJump : 0;
}

// The real player's box while a shadow boss fires: its bullets aim at the
// shadow.
class AimedAtShadow {
 public:
  // Moves the real player's box onto the shadow's for as long as the object lives, and the
  // destructor puts it back, so the real player is unchanged once the boss's update is over.
  AimedAtShadow(Player& real, const Player& shadow)
      : real_(real), left_(real.left), top_(real.top), right_(real.right), bottom_(real.bottom) {
    real.left = shadow.left;
    real.top = shadow.top;
    real.right = shadow.right;
    real.bottom = shadow.bottom;
  }
  ~AimedAtShadow() {
    real_.left = left_;
    real_.top = top_;
    real_.right = right_;
    real_.bottom = bottom_;
  }

 private:
  Player& real_;
  float left_, top_, right_, bottom_;
};

}  // namespace

// The pad becomes the shadow player's input, so the buttons passed to Step reach player.Update.
ShadowPlayer::ShadowPlayer() : pad(new ScriptedPad) { player.input = Handle<Controller>(pad); }

void ShadowPlayer::CopyFrom(const Player& real, PadFrame lastHeld) {
  Player& p = player;
  p.left = real.left;
  p.top = real.top;
  p.right = real.right;
  p.bottom = real.bottom;
  p.height = real.height;
  p.width = real.width;
  p.prevLeft = real.prevLeft;
  p.prevTop = real.prevTop;
  p.prevRight = real.prevRight;
  p.prevBottom = real.prevBottom;
  p.grip = real.grip;
  p.state = real.state;
  p.form = real.form;
  p.facing = real.facing;
  p.crouching = real.crouching;
  p.vx = real.vx;
  p.vy = real.vy;
  p.mode = real.mode;
  p.jumpHold = real.jumpHold;
  p.invincibility = real.invincibility;
  p.orbPose = real.orbPose;
  p.shotButton = real.shotButton;
  p.slowButton = real.slowButton;
  // Holding and reading lastHeld once sets the pad's previous state to what the real pad held, so
  // presses in the first Step read as they would on the real pad.
  pad->Hold(lastHeld);
  pad->Update();
}

void ShadowPlayer::Step(PadFrame held) {
  pad->Hold(held);
  pad->Update();
  player.Update();
}

std::vector<ForeseenShot> ForeseeShots() {
  std::vector<ForeseenShot> shots;
  // Only ImageBullet bullets are foreseen; any other kind is left out.
  gGameState->CurrentArea()->bullets.ForEach([&shots](Bullet& bullet) {
    if (const auto* image = dynamic_cast<const ImageBullet*>(&bullet))
      shots.push_back({image->left, image->bottom, image->width, image->height, image->vx, image->vy});
  });
  return shots;
}

std::vector<ForeseenShot> TakeFired(const std::function<void()>& step) {
  StageList<Bullet>& bullets = gGameState->CurrentArea()->bullets;
  std::set<const Bullet*> before;
  // Bullets are matched by address: anything not in the list before step counts as fired.
  bullets.ForEach([&before](Bullet& bullet) { before.insert(&bullet); });
  step();
  std::vector<ForeseenShot> fired;
  // Per the header, returning true takes a new bullet out of the list, so the running stage keeps
  // only what it had before.
  bullets.Walk([&](Bullet& bullet) {
    if (before.count(&bullet) != 0) return false;
    if (const auto* image = dynamic_cast<const ImageBullet*>(&bullet))
      fired.push_back({image->left, image->bottom, image->width, image->height, image->vx, image->vy});
    return true;
  });
  return fired;
}

StompPlanner::StompPlanner(std::unique_ptr<ShadowBoss> boss) : boss_(std::move(boss)) {
  // Run to a distance from the boss, jump toward it and hip-drop once
  // above its top.
  for (const float distance : {1.5f, 2.5f, 3.5f, 5.0f}) {
    // For example, with distance 2.5, the boss's centre at 10 and the hero's at 6, ahead is 4, so
    // the hero runs right; at 7.6 ahead is 2.4, so the hero jumps toward the boss.
    policies_.push_back([distance](const Player& hero, const ShadowBoss::Body& boss, PadFrame previous) -> PadFrame {
      const float target = CentreOf(boss);
      const float ahead = std::fabs(target - hero.CentreX());
      if (hero.mode == kModeHipDrop) return kDown;
      if (hero.mode == kModeOnGround)
        return ahead > distance ? Toward(hero, target)
                                : static_cast<PadFrame>(Jumping(hero, previous) | Toward(hero, target));
      // Once within 0.375 of the boss's centre and more than 0.125 above its top, down is held to
      // hip-drop onto it.
      if (ahead < 0.375f && hero.bottom > boss.top + 0.125f) return kDown;
      return static_cast<PadFrame>(Jumping(hero, previous) | (ahead > 0.125f ? Toward(hero, target) : 0));
    });
  }
  policies_.push_back([](const Player&, const ShadowBoss::Body&, PadFrame) -> PadFrame { return 0; });
  for (const PadFrame direction : {kLeft, kRight}) {
    policies_.push_back([direction](const Player&, const ShadowBoss::Body&, PadFrame) { return direction; });
    policies_.push_back([direction](const Player& hero, const ShadowBoss::Body&, PadFrame previous) {
      return static_cast<PadFrame>(Jumping(hero, previous) | direction);
    });
  }
  policies_.push_back(
      [](const Player& hero, const ShadowBoss::Body&, PadFrame previous) { return Jumping(hero, previous); });
  // Keep a few tiles from the boss.
  policies_.push_back([](const Player& hero, const ShadowBoss::Body& boss, PadFrame) -> PadFrame {
    const float ahead = CentreOf(boss) - hero.CentreX();
    // For example, with the boss 2 tiles to the right (under 3.5), it walks left; at 6 tiles (over
    // 5.5) it walks right.
    if (std::fabs(ahead) < kIdealDistance - 0.5f) return ahead > 0.0f ? kLeft : kRight;
    if (std::fabs(ahead) > kIdealDistance + 1.5f) return ahead > 0.0f ? kRight : kLeft;
    return 0;
  });
}

StompPlanner::Outcome StompPlanner::Foresee(StageScene& scene, const Policy& policy) {
  Player& real = scene.gameState.player;
  shadow_.CopyFrom(real, lastHeld_);
  Player& hero = shadow_.player;
  boss_->Copy(scene, hero);
  std::vector<ForeseenShot> shots = ForeseeShots();
  ScreenWarp* const warp = gScreenWarp;
  Outcome outcome;
  PadFrame previous = lastHeld_;
  for (int frame = 1; frame <= kHorizon; ++frame) {
    {
      const AimedAtShadow aimed(real, hero);
      for (const ForeseenShot& shot : TakeFired([this] { boss_->Update(); })) shots.push_back(shot);
    }
    const ShadowBoss::Body boss = boss_->Now();
    // The boss's body is checked before the shadow moves in this update, so a touch that the last
    // Step brought about counts here.
    const int side = PlayerContactSide(hero, boss.left, boss.top, boss.right, boss.bottom, boss.vx, boss.vy);
    if (side == kSideTop) {
      const ShadowBoss::Top top = boss_->OnTop(hero);
      if (top == ShadowBoss::Top::kHit) {
        outcome.stomp = frame;
        break;
      }
      // The offset is taken before StompBounce moves the hero; a pushed bounce uses it as the
      // horizontal speed.
      const float push = hero.left - boss.left;
      StompBounce(hero, boss.top);
      if (top == ShadowBoss::Top::kBouncePushed) hero.vx = push;
    } else if (side != kSideNone && hero.invincibility == 0) {
      outcome.miss = frame;
      break;
    }
    const PadFrame held = policy(hero, boss, previous);
    // Only the first update's buttons are played; the later ones only judge the policy.
    if (frame == 1) outcome.first = held;
    previous = held;
    shadow_.Step(held);
    bool hit = false;
    shots.erase(std::remove_if(shots.begin(), shots.end(),
                               [&](ForeseenShot& shot) {
                                 shot.Fly();
                                 if (!shot.Hits(hero)) return false;
                                 // A shot that touches the shadow is removed either way, but it
                                 // counts as a miss only outside a hip drop and invincibility.
                                 hit = hit || (hero.state != kStateHipDrop && hero.invincibility == 0);
                                 return true;
                               }),
                shots.end());
    if (hit) {
      outcome.miss = frame;
      break;
    }
  }
  // Restores gScreenWarp, which the shadow updates may have changed.
  gScreenWarp = warp;
  const ShadowBoss::Body end = boss_->Now();
  // Zero when the run ends exactly kIdealDistance apart; 6 tiles apart gives -2.
  outcome.room = -std::fabs(std::fabs(CentreOf(end) - hero.CentreX()) - kIdealDistance);
  return outcome;
}

PadFrame StompPlanner::Next(StageScene& scene) {
  if (!boss_->Fighting(scene)) {
    // Reset so that the next fight's foresight starts from no held buttons.
    lastHeld_ = 0;
    return 0;
  }
  Outcome best;
  bool found = false;
  // The order: a stomp beats none, and a sooner stomp beats a later one; then no miss beats a
  // miss, and a later miss beats a sooner one; then more room wins.
  const auto better = [](const Outcome& a, const Outcome& b) {
    const bool aStomps = a.stomp != 0;
    const bool bStomps = b.stomp != 0;
    if (aStomps != bStomps) return aStomps;
    if (aStomps) return a.stomp < b.stomp;
    const bool aLives = a.miss == 0;
    const bool bLives = b.miss == 0;
    if (aLives != bLives) return aLives;
    if (!aLives) return a.miss > b.miss;
    return a.room > b.room;
  };
  for (const Policy& policy : policies_) {
    const Outcome outcome = Foresee(scene, policy);
    // better is strict, so on a tie the policy added earlier is kept.
    if (!found || better(outcome, best)) best = outcome;
    found = true;
  }
  // Kept so the next Foresee sets up the shadow's pad with what was played now.
  lastHeld_ = best.first;
  return best.first;
}
