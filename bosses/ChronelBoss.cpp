/*
 * A boss that cannot be hurt and is beaten by pushing her tethered rock off its floor. Update
 * steps through her talk, a pan back, the fight and the defeat, and phaseCounter counts updates
 * within the phase and, in the fight, within the current attack. Each fight update first checks
 * the floor under the rock. While the floor holds, an attack state machine moves her body: she
 * hovers and chooses, then throws knives, swoops and follows with a dash and a return, or stops
 * time, and each attack ends back in hover. The chain's end points follow the body and the rock,
 * and her touches push, carry or bounce the player.
 */
#include "bosses/ChronelBoss.h"

#include <algorithm>
#include <string>

#include "actors/BossContact.h"
#include "actors/LaunchBullet.h"
#include "actors/Lift.h"
#include "actors/StraightBullet.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossSetUp.h"
#include "bosses/ChronelTimeStopScene.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"
#include "stage/SceneStarter.h"

namespace {

constexpr float kTalkPanX = 5.0f;
constexpr int kPanFrames = 30;
constexpr int kRockRow = 1;
constexpr int kKnifeEvery = 20;
constexpr float kKnifeSpeed = 3.0f / 64.0f;
constexpr int kQuarterTurn = 1024;
constexpr int kChargeFrame = 2;
constexpr int kTimeStopAfter = 90;
constexpr int kBodyDropFrame = 60;
constexpr float kFallGravity = 1.0f / 128.0f;
constexpr int kFrameEvery = 6;

void Bind(Drawable& picture, const std::string& name) {
  picture.SetTexture(gTextureManager->Get("Img\\boss\\chronel\\" + name + ".png"), 0, 0);
}

}  // namespace

// Callers keep c below frames, so the divisor is at least 1. With value 0, target 6 and 60 frames,
// c 0 moves to 0.1 and c 59 lands on 6.
float ChronelBoss::Ease(float value, float target, int frames, int c) {
  return value + (target - value) / static_cast<float>(frames - c);
}

ChronelBoss::ChronelBoss() {
  state = kActorActive;
  const char* bodyFrames[4] = {"chronel0", "chronel1", "chronel2", "chronel1"};
  for (int i = 0; i < 4; ++i) Bind(frames[i], bodyFrames[i]);
  Bind(rock, "rock");
  Bind(link, "chain");
}

void ChronelBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceBody(static_cast<float>(column), kHoverBottom);
  PlaceRock(static_cast<float>(column), static_cast<float>(row));
  LayChain();
}

void ChronelBoss::PlaceBody(float newLeft, float newBottom) {
  left = newLeft;
  right = left + kBodySize;
  bottom = newBottom;
  top = bottom + kBodySize;
}

void ChronelBoss::PlaceRock(float newLeft, float newBottom) {
  rockLeft = newLeft;
  rockRight = rockLeft + kRockSize;
  rockBottom = newBottom;
  rockTop = rockBottom + kRockSize;
}

void ChronelBoss::LayChain() {
  chain.positions.SetLine(left + kBodySize * 0.5f, bottom + kBodySize * 0.5f, rockLeft + kRockSize * 0.5f,
                          rockBottom + kRockSize * 0.5f);
}

void ChronelBoss::UpdateChain() {
  chain.positions.points[0] = {left + kBodySize * 0.5f, bottom + kBodySize * 0.5f};
  chain.positions.points[ChronelChain::kPoints - 1] = {rockLeft + kRockSize * 0.5f, rockBottom + kRockSize * 0.5f};
  chain.Step();
}

bool ChronelBoss::RockSupported() const {
  return gGameState->CurrentArea()->BlockAt(static_cast<int>(rockLeft), kRockRow) != nullptr;
}

void ChronelBoss::Update() {
  RaisePhaseCounter(phaseCounter);
  switch (phase) {
    case kBossStart:
      // The phase stays at the start until StartBossTalk returns true; the view then eases right
      // for the talk.
      if (!StartBossTalk("Data\\Event\\ChronelEvent.dat")) return;
      camera->MoveTo(kTalkPanX, 0.0f, kPanFrames);
      phase = kBossSetUp;
      break;
    case kBossSetUp:
      camera->MoveTo(0.0f, 0.0f, kPanFrames);
      phase = kBossFight;
      random = MakeBossRandom();
      phaseCounter = 0;
      break;
    case kBossFight: Fight(); break;
    default: Defeat(); break;
  }
}

void ChronelBoss::Fight() {
  if (!RockSupported()) {
    EndFight(phase, phaseCounter, true);
    rockFallSpeed = 0.0f;
    gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
  } else {
    // Beaten, she throws nothing more: a knife after the bullets were
    // cleared could still hit the player in the fall.
    Attack();
  }
  animationCounter += 1;
  if (animationCounter % kFrameEvery == 0) frameIndex = (frameIndex + 1) % 4;
  UpdateChain();
}

void ChronelBoss::Defeat() {
  if (phaseCounter >= kHandOverFrame) {
    HandOverToCourseClear();
    return;
  }
  // The rock speeds up downward by 1/128 tile per update. The body first eases over the rock in 60
  // updates, then drops a tile each update until the hand-over at 90.
  rockFallSpeed -= kFallGravity;
  PlaceRock(rockLeft, rockBottom + rockFallSpeed);
  UpdateChain();
  const int c = static_cast<int>(phaseCounter);
  if (c < kBodyDropFrame)
    PlaceBody(Ease(left, rockLeft, kBodyDropFrame, c), bottom);
  else
    PlaceBody(left, bottom - 1.0f);
}

void ChronelBoss::ChangeAttack(int next) {
  attackState = next;
  phaseCounter = 0;
}

void ChronelBoss::Attack() {
  switch (attackState) {
    case kHover: ChooseAttack(); break;
    case kKnives: ThrowKnives(); break;
    case kSwoop: Swoop(); break;
    case kDash: Dash(); break;
    case kReturn: Return(); break;
    default: StopTime(); break;
  }
}

void ChronelBoss::ChooseAttack() {
  PlaceBody(rockLeft, kHoverBottom);
  // She hovers over the rock for the first 31 updates of the attack before choosing.
  if (static_cast<int>(phaseCounter) < kChooseFrom) return;
  const int n = static_cast<int>(gGameState->CurrentArea()->bullets.size());
  int next = kKnives;
  // With at most 9 bullets in the air she always throws knives. Otherwise a draw of 2 swoops and 3
  // stops time. Any other draw keeps knives unless more than 40 bullets are out, when a second
  // draw of 1 stops time and anything else swoops.
  if (n > kFewBullets) {
    switch (random->NextInt(3, 1)) {
      case 2: next = kSwoop; break;
      case 3: next = kTimeStop; break;
      default:
        if (n > kManyBullets) next = random->NextInt(1, 0) == 1 ? kTimeStop : kSwoop;
        break;
    }
  }
  ChangeAttack(next);
}

void ChronelBoss::ThrowKnives() {
  const int c = static_cast<int>(phaseCounter);
  // a runs through 8192 and b through 16384 over 240 updates; at c 60, a is 2048 and b is 4096.
  const int a = c * 8192 / kKnivesUntil;
  const int b = c * 16384 / kKnivesUntil;
  // A figure eight around the rock, a loop in 120 frames.
  PlaceBody(rockLeft + 3.0f * gSinTable->Sin(a), kHoverBottom + gSinTable->Sin(b));
  // A knife leaves her centre whenever c is a multiple of 20, and once c passes 240 she goes back
  // to hover.
  if (c % kKnifeEvery == 0) {
    const float centreX = left + kBodySize * 0.5f;
    const float centreY = bottom + kBodySize * 0.5f;
    const int offset = random->NextInt(kQuarterTurn, -kQuarterTurn);
    LaunchBullet<StraightBullet>([&](StraightBullet& knife) {
      knife.SetImage("knife.png", 32.0f, 32.0f, 0);
      knife.SetBox(centreX, centreY, 0.25f, 1.0f / 128.0f);
      knife.AimAtPlayer(kKnifeSpeed, offset);
    });
    gSoundManager->Play("Sound\\shubahh.wav", 0, 0, false);
  }
  if (c > kKnivesUntil) ChangeAttack(kHover);
}

void ChronelBoss::Swoop() {
  const int c = static_cast<int>(phaseCounter);
  // The target is fixed while c is below 2: two tiles right of the rock's left edge, at the height
  // of the player's feet at that moment.
  if (c < 2) {
    swoopX = rockLeft + 2.0f;
    swoopBottom = player->bottom;
  }
  // She eases there in 60 updates, holds until 90, then dashes toward a point 15 tiles left of the
  // rock.
  if (c < kSwoopFrames) {
    PlaceBody(Ease(left, swoopX, kSwoopFrames, c), Ease(bottom, swoopBottom, kSwoopFrames, c));
  } else if (c < kSwoopHold) {
    PlaceBody(swoopX, swoopBottom);
  } else {
    ChangeAttack(kDash);
    dashX = rockLeft - kDashReach;
  }
}

void ChronelBoss::Dash() {
  const int c = static_cast<int>(phaseCounter);
  if (c < kDashFrames) PlaceBody(Ease(left, dashX, kDashFrames, c), bottom);
  if (c >= kDashHold) ChangeAttack(kReturn);
}

void ChronelBoss::Return() {
  const int c = static_cast<int>(phaseCounter);
  if (c < kReturnFrames) {
    PlaceBody(Ease(left, rockLeft, kReturnFrames, c), Ease(bottom, kHoverBottom, kReturnFrames, c));
    return;
  }
  PlaceBody(rockLeft, kHoverBottom);
  ChangeAttack(kHover);
}

void ChronelBoss::StopTime() {
  const int c = static_cast<int>(phaseCounter);
  if (c == kChargeFrame) gSoundManager->Play("Sound\\charge1.wav", 0, 0, false);
  // A charge sound plays at 2. From 91 on, each update tries to start the scene, and she stays in
  // this attack until one starts.
  if (c <= kTimeStopAfter) return;
  if (StartSceneIfFree([](const Handle<Controller>&) { return new ChronelTimeStopScene; })) ChangeAttack(kHover);
}

bool ChronelBoss::TouchPlayer(Player& player) {
  // In the defeat her body neither hurts nor bounces the player, but the rock still pushes and
  // carries.
  if (phase != kBossDefeat) {
    const int side = PlayerContactSide(player, left, top, right, bottom, 0.0f, 0.0f);
    if (side == kSideTop && player.state == kStateHipDrop) {
      StompBounce(player, top);
      gSoundManager->Play("Sound\\step.wav", 0, 0, false);
    } else if (side != kSideNone) {
      HurtPlayer(player);
    }
  }
  PushOrRide(player);
  return false;
}

void ChronelBoss::PushOrRide(Player& player) {
  Handle<Actor> ridden;
  ridden.AssignFromWeak(player.ride);
  if (ridden.Get() == this) {
    // The player stays on while the offset lies between minus the player's width and the rock's
    // width: with a width of 0.75, offsets from -0.75 to 2 keep the ride.
    if (player.rideOffsetX <= kRockSize && player.rideOffsetX + player.width >= 0.0f) return;
    // Walked off an edge: the player keeps its own speeds.
    player.ride.Release();
    player.vx = player.rideVx;
    player.vy = player.rideVy;
    player.mode = kModeAirborne;
    player.state = kStateInAir;
    return;
  }
  const int side = PlayerContactSide(player, rockLeft, rockTop, rockRight, rockBottom, 0.0f, 0.0f);
  // Pushed from the left, the player is set flush against the rock and both move right by 1/256
  // tile. Pushed from the right, the rock moves left but never past x 0.
  if (side == kSideLeft) {
    player.vx = kPushStep;
    player.right = rockLeft;
    player.left = rockLeft - player.width;
    PlaceRock(rockLeft + kPushStep, rockBottom);
  } else if (side == kSideRight) {
    player.vx = -kPushStep;
    player.left = rockRight;
    player.right = player.left + player.width;
    PlaceRock(std::max(rockLeft - kPushStep, 0.0f), rockBottom);
  } else if (side == kSideTop) {
    player.ride.Assign(self);
    player.mode = kModeRiding;
    player.rideVx = player.vx;
    player.rideVy = 0.0f;
    player.rideOffsetX = player.left - rockLeft;
  }
}

void ChronelBoss::CarryRider(float& x, float& y, float& offset, bool place) {
  CarryOnTop(rockLeft, rockTop, x, y, offset, place);
}

void ChronelBoss::Reset() {
  // Only a rock pushed more than half a tile right of the actor's x moves back half a tile, lands
  // at floor height and resumes the fight. The body always returns to hover over the rock.
  if (rockLeft > static_cast<float>(x) + kResetBack) {
    PlaceRock(rockLeft - kResetBack, kFloorTop);
    rockFallSpeed = 0.0f;
    phase = kBossFight;
  }
  attackState = kHover;
  PlaceBody(rockLeft, kHoverBottom);
  LayChain();
}

void ChronelBoss::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  const auto toView = [viewX, viewY](float tx, float ty, float& px, float& py) {
    px = (tx - viewX) * 32.0f;
    py = (ty - viewY) * 32.0f;
  };
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
  toView(rockLeft, rockBottom, x0, y0);
  toView(rockRight, rockTop, x1, y1);
  Sprite rockQuad(x0, y1, x1, y0);
  rock.Draw(rockQuad, 0, 0);
  // Each chain point gets a 32 pixel link, drawn before the 128 pixel body so the body covers
  // them.
  for (const Vec2& point : chain.positions.points) {
    toView(point.x, point.y, x0, y0);
    Sprite linkQuad(x0 - 16.0f, y0 + 16.0f, x0 + 16.0f, y0 - 16.0f);
    link.Draw(linkQuad, 0, 0);
  }
  toView(left + kBodySize * 0.5f, bottom + kBodySize * 0.5f, x0, y0);
  Sprite body(x0 - 64.0f, y0 + 64.0f, x0 + 64.0f, y0 - 64.0f);
  frames[frameIndex].Draw(body, 0, 0);
}
