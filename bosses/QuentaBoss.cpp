/*
 * Three sisters ride three lifts that circle the point (x, y) a third of a turn apart. The ring
 * turns faster and faster in one direction, up to maxSpin. Update runs the talk, a one-update
 * set-up and then the fight. In each fight update the ring turns and the lifts are placed again,
 * which records their per-update speed for riders. Fans fly out from the centre, and one chosen
 * sister at a time sends notes at the player. Butting a lift from below costs its sister a hit and
 * raises maxSpin. Once any sister is out the floor crumbles outward from the middle, and beaten
 * sisters sink off their lifts.
 */
#include "bosses/QuentaBoss.h"

#include <algorithm>

#include "actors/BossContact.h"
#include "actors/StraightBullet.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossSetUp.h"
#include "bosses/FallingBlocks.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

const char* const kNormalPictures[QuentaBoss::kSisters] = {"Img\\boss\\quenta3\\velmi_normal.png",
                                                           "Img\\boss\\quenta3\\dorp_normal.png",
                                                           "Img\\boss\\quenta3\\kwilla_normal.png"};
const char* const kDownPictures[QuentaBoss::kSisters] = {
    "Img\\boss\\quenta3\\velmi_down.png", "Img\\boss\\quenta3\\dorp_down.png", "Img\\boss\\quenta3\\kwilla_down.png"};
const char* const kLiftPictures[QuentaBoss::kSisters] = {
    "Img\\boss\\quenta3\\liftK.png", "Img\\boss\\quenta3\\liftC.png", "Img\\boss\\quenta3\\liftR.png"};
const char* const kInstrumentPictures[QuentaBoss::kSisters] = {
    "Img\\boss\\quenta3\\violin.png", "Img\\boss\\quenta3\\trumpet.png", "Img\\boss\\quenta3\\keyboard.png"};

constexpr float kSisterHeight[QuentaBoss::kSisters] = {1.75f, 1.5f, 1.25f};
constexpr float kSisterWidth[QuentaBoss::kSisters] = {0.9375f, 0.875f, 0.8125f};
// Puts the lifts about a third of a turn apart on a circle of 4096 steps; 4096 / 3 rounds to 1365.
constexpr int kLiftOffset[QuentaBoss::kSisters] = {0, 1365, 2730};
// Draw swaps instrument and sister every 150 timer units, which is every 150, 37.5 and 50 updates
// for sisters 0, 1 and 2. DrawInstrument circles once per 300 units.
constexpr int kTimerStep[QuentaBoss::kSisters] = {1, 4, 3};

// The fan's bullets, one picture each, in the folder of the bullets.
const char* const kFanPictures[5] = {"blue.png", "blue_.png", "blue__.png", "blue___.png", "blue____.png"};
constexpr float kFanSpeed = 1.0f / 16.0f;
// The five fan bullets are 16 steps apart, 64 steps from first to last.
constexpr int kFanSpread = 16;

// Each sister's notes: picture, speed and turn away from the player.
struct Note {
  const char* picture;
  float speed;
  int offset;
};
struct Tune {
  Note notes[4];
  std::uint32_t colour;
};
// Sister 0 sends three notes at -384, 0 and 384 and a faster one straight. Sister 1 sends four
// straight notes at rising speeds, so they arrive one after another. Sister 2 sends a slow and a
// fast note on each side, at 192.
const Tune kTunes[QuentaBoss::kSisters] = {
    {{{"note16.png", 1.0f / 8.0f, -384},
      {"note16.png", 1.0f / 8.0f, 0},
      {"note16.png", 1.0f / 8.0f, 384},
      {"note8.png", 5.0f / 32.0f, 0}},
     0xFFFFFF00u},
    {{{"note16.png", 2.0f / 32.0f, 0},
      {"note8.png", 3.0f / 32.0f, 0},
      {"note16.png", 4.0f / 32.0f, 0},
      {"note8.png", 5.0f / 32.0f, 0}},
     0xFF00FFFFu},
    {{{"note16.png", 1.0f / 8.0f, -192},
      {"note8.png", 1.0f / 4.0f, -192},
      {"note16.png", 1.0f / 8.0f, 192},
      {"note8.png", 1.0f / 4.0f, 192}},
     0xFFFF0000u},
};

// Beaten sisters sink 0.25 tiles per update and stop at y -3. From a bottom of 6 this takes 36
// updates.
constexpr float kSinkSpeed = 0.25f;
constexpr float kSinkFloor = -3.0f;

void Bind(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }

// A 64 x 64 picture standing on (centre x, bottom) in view pixels, mirrored
// to face right when asked.
Sprite Standing(float centreX, float bottom, bool facingRight) {
  const float left = centreX - 32.0f;
  const float right = centreX + 32.0f;
  return facingRight ? Sprite(right, bottom + 64.0f, left, bottom) : Sprite(left, bottom + 64.0f, right, bottom);
}

}  // namespace

QuentaBoss::QuentaBoss() {
  state = kActorActive;
  for (int s = 0; s < kSisters; ++s) {
    Bind(normal[s], kNormalPictures[s]);
    Bind(down[s], kDownPictures[s]);
    Bind(lifts[s], kLiftPictures[s]);
    Bind(instruments[s], kInstrumentPictures[s]);
  }
}

int QuentaBoss::LiftAngle(int s) const { return angle + kLiftOffset[s]; }

bool QuentaBoss::AnyOut() const { return IsOut(0) || IsOut(1) || IsOut(2); }

void QuentaBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  // Placed without moved, so this first placement sets no lift speeds.
  PlaceLifts(false);
}

void QuentaBoss::PlaceLifts(bool moved) {
  for (int s = 0; s < kSisters; ++s) {
    const int a = LiftAngle(s);
    const float centreX = static_cast<float>(x) + kRadius * gSinTable->Cos(a);
    const float centreY = static_cast<float>(y) + kRadius * gSinTable->Sin(a);
    Box& box = lift[s];
    if (moved) {
      // A lift's speed is how far its centre moved since the last placement. Contact tests use it,
      // and so does a rider stepping off.
      liftSpeedX[s] = centreX - (box.left + box.right) * 0.5f;
      liftSpeedY[s] = centreY - (box.bottom + box.top) * 0.5f;
    }
    box.left = centreX - kLiftWidth * 0.5f;
    box.right = centreX + kLiftWidth * 0.5f;
    box.bottom = centreY - kLiftHeight * 0.5f;
    box.top = centreY + kLiftHeight * 0.5f;
    // A beaten sister is not put back on her lift, so the sinking done in SinkBeatenSisters is
    // kept.
    if (!IsOut(s)) StandSister(s);
  }
}

void QuentaBoss::StandSister(int s) {
  const float centreX = (lift[s].left + lift[s].right) * 0.5f;
  sister[s].left = centreX - kSisterWidth[s] * 0.5f;
  sister[s].right = centreX + kSisterWidth[s] * 0.5f;
  sister[s].bottom = lift[s].top;
  sister[s].top = sister[s].bottom + kSisterHeight[s];
}

void QuentaBoss::Update() {
  RaisePhaseCounter(counter);
  switch (phase) {
    case kBossStart: Talk(); return;
    case kBossSetUp: SetUp(); return;
    default: break;
  }
  // Sinking runs during the fight and after it, so a sister beaten early keeps sinking while the
  // others fight on.
  SinkBeatenSisters();
  if (phase == kBossFight) {
    Fight();
  } else if (counter >= kHandOverFrame) {
    HandOverToCourseClear();
  }
}

void QuentaBoss::Talk() {
  if (!StartBossTalk("Data\\Event\\Quenta3Event.dat")) return;
  // Once the talk starts, the camera moves over 30 updates, the set-up follows on the next update,
  // and the player's restart point is stored here.
  camera->MoveTo(5.0f, 0.0f, 30);
  phase = kBossSetUp;
  StoreRestartPoint(*player);
}

void QuentaBoss::SetUp() {
  camera->MoveTo(0.0f, 0.0f, 30);
  random = MakeBossRandom();
  phase = kBossFight;
  counter = 0;
}

void QuentaBoss::SinkBeatenSisters() {
  for (int s = 0; s < kSisters; ++s) {
    if (!IsOut(s)) continue;
    sister[s].bottom = std::max(sister[s].bottom - kSinkSpeed, kSinkFloor);
    sister[s].top = sister[s].bottom + kSisterHeight[s];
  }
}

void QuentaBoss::Fight() {
  // With all three out the fight ends, but the rest of this update's fight steps still run.
  if (IsOut(0) && IsOut(1) && IsOut(2)) EndFight(phase, counter, true);
  // spin falls by 1 each update and stops at -maxSpin. Each hit raises maxSpin by 1, so the ring
  // can turn faster.
  spin = std::max(spin - 1, -maxSpin);
  for (int s = 0; s < kSisters; ++s) sisterTimer[s] += kTimerStep[s];
  // Turning, fans and instruments all pause while a sister reacts, and attackCounter pauses with
  // them. The sisters' timers keep running.
  if (hitSister == 0) {
    angle += spin;
    PlaceLifts(true);
    if (counter % kFanEvery == 0)
      for (int s = 0; s < kSisters; ++s) FireFan(s);
    PlayInstruments();
  } else {
    // The lifts stand still through the reaction: a rider that steps off
    // takes no speed from them.
    for (int s = 0; s < kSisters; ++s) liftSpeedX[s] = liftSpeedY[s] = 0.0f;
    // counter is not reset when the reaction ends, so fan timing continues from the hit.
    if (counter > kReactionFrames) hitSister = 0;
  }
  if (AnyOut()) Crumble();
}

void QuentaBoss::FireFan(int s) {
  for (int k = 0; k < 5; ++k) {
    StraightBullet* bullet = new StraightBullet(player, camera.Get());
    bullet->SetImage(kFanPictures[k], 16.0f, 16.0f, 0);
    bullet->SetBox(static_cast<float>(x), static_cast<float>(y), 0.25f, 0.25f);
    // Each bullet is aimed by the negated lift angle plus 16 steps per bullet. A lift at 1024
    // gives -1024, -1008 and so on up to -960.
    bullet->SetVelocityRotated(kFanSpeed, 0.0f, -LiftAngle(s) + kFanSpread * k);
    areaMap->bullets.push_back(Handle<Bullet>(bullet));
  }
}

void QuentaBoss::PlayInstruments() {
  // c is the count before this update. The attacker is chosen at c = kChooseAttacker and plays at
  // c = kPlay. The cycle then restarts at 0, so one cycle lasts kPlay + 1 updates.
  const int c = attackCounter;
  attackCounter += 1;
  if (c == kChooseAttacker) ChooseAttacker();
  if (c + 1 > kPlay) {
    // A sister beaten since she was chosen plays nothing: she is no longer
    // drawn, and notes must not come out of nowhere.
    if (!IsOut(attacker)) PlayInstrument(attacker);
    attackCounter = 0;
  }
}

void QuentaBoss::ChooseAttacker() {
  // Tries sister first, then first + 1, and skips beaten ones. If both are out, first + 2 is kept
  // without a check here, and PlayInstruments checks it before playing. Example: first 1 with
  // sister 1 out gives 2; with sisters 1 and 2 out it gives 0.
  const int first = random->NextInt(2, 0);
  attacker = (first + 2) % kSisters;
  for (int k = 0; k < 2; ++k) {
    if (IsOut((first + k) % kSisters)) continue;
    attacker = (first + k) % kSisters;
    return;
  }
}

void QuentaBoss::PlayInstrument(int s) {
  const Tune& tune = kTunes[s];
  const float centreX = (sister[s].left + sister[s].right) * 0.5f;
  const float centreY = (sister[s].bottom + sister[s].top) * 0.5f;
  for (const Note& note : tune.notes) {
    StraightBullet* bullet = new StraightBullet(player, camera.Get());
    bullet->SetImage(note.picture, 32.0f, 32.0f, 0);
    bullet->SetBox(centreX, centreY, 0.5f, 0.5f);
    bullet->AimAtPlayer(note.speed, note.offset);
    bullet->colour = tune.colour;
    bullet->spin = 1;
    bullet->frameCounter = 0;
    areaMap->bullets.push_back(Handle<Bullet>(bullet));
  }
}

void QuentaBoss::Crumble() {
  crumbleCounter += 1;
  if (crumbleCounter % kCrumbleEvery != 0) return;
  const int middle = areaMap->width / 2;
  // Each drop is a pair at middle minus and plus crumbleStep, moving out one column each time. It
  // stops once the left column would be 0 or less. With width 20 the middle is 10: step 3 drops
  // columns 7 and 13, and the last pair is 1 and 19.
  if (middle - crumbleStep <= 0) return;
  gSoundManager->Play("Sound\\blockbreak.wav", 0, 0, false);
  DropBlock(middle - crumbleStep, kCrumbleRow);
  DropBlock(middle + crumbleStep, kCrumbleRow);
  crumbleStep += 1;
}

bool QuentaBoss::TouchPlayer(Player& rider) {
  if (rider.ride.Equals(self)) {
    // The rider is off only when wholly past an end: with width 1, that means an offset below -1
    // or above kLiftWidth.
    if (rider.rideOffsetX + rider.width < 0.0f || rider.rideOffsetX > kLiftWidth) {
      // Walked off an end: the player keeps the lift's motion.
      rider.ride.Release();
      rider.mode = kModeAirborne;
      rider.state = kStateInAir;
      // Speeds come from riderLift, the lift last landed on, plus the rider's own speed relative
      // to it.
      rider.vx = liftSpeedX[riderLift] + rider.rideVx;
      rider.vy = liftSpeedY[riderLift] + rider.rideVy;
    }
  } else {
    // A player who is not riding tests every lift. A later lift's top contact overwrites
    // riderLift.
    for (int s = 0; s < kSisters; ++s) TouchLift(rider, s);
  }
  // Sisters are tested whether the player rides or not; beaten sisters are skipped.
  for (int s = 0; s < kSisters; ++s)
    if (!IsOut(s)) TouchSister(rider, s);
  return false;
}

void QuentaBoss::TouchLift(Player& rider, int s) {
  const Box& box = lift[s];
  switch (PlayerContactSide(rider, box.left, box.top, box.right, box.bottom, liftSpeedX[s], liftSpeedY[s])) {
    // A side contact pushes the player out and gives him the lift's horizontal speed.
    case kSideLeft:
      rider.right = box.left;
      rider.left = rider.right - rider.width;
      rider.vx = liftSpeedX[s];
      break;
    case kSideRight:
      rider.left = box.right;
      rider.right = rider.left + rider.width;
      rider.vx = liftSpeedX[s];
      break;
    case kSideTop:
      rider.ride.Assign(self);
      rider.mode = kModeRiding;
      // The ride speed is stored relative to the lift and added back when he steps off.
      rider.rideVx = rider.vx - liftSpeedX[s];
      rider.rideVy = 0.0f;
      rider.rideOffsetX = rider.left - box.left;
      riderLift = s;
      break;
    case kSideBottom:
      rider.top = box.bottom;
      rider.bottom = rider.top - rider.height;
      rider.vy = -rider.vy;
      // Only one sister reacts at a time. A butt during a reaction, or at the lift of a sister
      // with no hits left, only bounces him.
      if (hitSister == 0 && hitsLeft[s] >= 1) {
        hitsLeft[s] -= 1;
        hitSister = s + 1;
        counter = 0;
        maxSpin += 1;
        // The ouch sound plays only when this hit leaves her out.
        if (IsOut(s)) gSoundManager->Play("Sound\\kedamaOuch.wav", 0, 0, false);
      }
      break;
    default: break;
  }
}

void QuentaBoss::TouchSister(Player& rider, int s) {
  const Box& box = sister[s];
  const int side = PlayerContactSide(rider, box.left, box.top, box.right, box.bottom, liftSpeedX[s], liftSpeedY[s]);
  if (side == kSideTop) {
    StompBounce(rider, box.top);
    // His horizontal speed becomes how far his left edge lies right of hers. 0.3 tiles to the
    // right gives vx 0.3; to the left of her edge the speed is negative.
    rider.vx = rider.left - box.left;
  } else if (side != kSideNone) {
    HurtPlayer(rider);
  }
}

void QuentaBoss::CarryRider(float& riderX, float& riderY, float& offset, bool place) {
  const Box& box = lift[riderLift];
  if (place) {
    riderX = box.left + offset;
    riderY = box.top;
  } else {
    offset = riderX - box.left;
  }
}

// Only the reaction is ended; lifts, hits and counters keep their values.
void QuentaBoss::Reset() { hitSister = 0; }

void QuentaBoss::Draw() {
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  for (int s = 0; s < kSisters; ++s) {
    // A beaten sister is drawn only while her reaction lasts.
    if (hitSister != s + 1 && IsOut(s)) continue;
    // The instrument is drawn in front of her for the first 150 timer units and behind her for the
    // next 150.
    const bool instrumentFirst = (sisterTimer[s] / 150) % 2 == 1;
    if (instrumentFirst) DrawInstrument(s, viewX, viewY);
    DrawSister(s, viewX, viewY);
    if (!instrumentFirst) DrawInstrument(s, viewX, viewY);
  }
  // Lifts are drawn last, over sisters and instruments. Lifts of beaten sisters are still drawn.
  for (int s = 0; s < kSisters; ++s) DrawLift(s, viewX, viewY);
}

void QuentaBoss::DrawSister(int s, float viewX, float viewY) {
  const Box& box = sister[s];
  const bool reacting = hitSister == s + 1;
  float bottom = (box.bottom - viewY) * 32.0f;
  // She hops from counter 2 to 21 along half a sine wave, 64 pixels high at counter 12.
  if (reacting && counter >= 2 && counter <= 21)
    bottom += 64.0f * gSinTable->Sin(static_cast<int>((counter - 2) * 2048 / 20));
  // Faces right unless the player is left of her left edge. With no player she faces right.
  const bool facingRight = !(player != nullptr && player->left < box.left);
  Sprite picture = Standing(((box.left + box.right) * 0.5f - viewX) * 32.0f, bottom, facingRight);
  (reacting ? down[s] : normal[s]).Draw(picture, 0, 0);
}

void QuentaBoss::DrawInstrument(int s, float viewX, float viewY) {
  const Box& box = sister[s];
  // The instrument makes one circle per 300 timer units. It swings 32 pixels to either side of her
  // centre and bobs on two sines.
  const int e = sisterTimer[s] * 4096 / 300;
  const float centreX = ((box.left + box.right) * 0.5f - viewX) * 32.0f + 32.0f * gSinTable->Cos(e);
  const float bottom =
      (box.bottom - viewY) * 32.0f + 4.0f * gSinTable->Sin(e * 3 / 2) - 8.0f * gSinTable->Sin(e) + 16.0f;
  Sprite picture(centreX - 16.0f, bottom + 16.0f, centreX + 16.0f, bottom);
  // The chosen sister's instrument spins from kChooseAttacker + 2 until she plays. Its angle grows
  // by 16384 over 100 steps of attackCounter.
  if (s == attacker && attackCounter > kChooseAttacker + 1)
    picture.Rotated(picture, (attackCounter - (kChooseAttacker + 1)) * 16384 / 100, true);
  instruments[s].Draw(picture, 0, 0);
}

void QuentaBoss::DrawLift(int s, float viewX, float viewY) {
  const Box& box = lift[s];
  float raise = 0.0f;
  // The butted lift bumps up by as much as 16 pixels over counter 0 to 15, highest near counter 7
  // or 8.
  if (hitSister == s + 1 && counter <= 15) raise = 16.0f * gSinTable->Sin(static_cast<int>(counter * 4096 / 30));
  Sprite picture((box.left - viewX) * 32.0f, (box.top - viewY) * 32.0f + raise, (box.right - viewX) * 32.0f,
                 (box.bottom - viewY) * 32.0f + raise);
  lifts[s].Draw(picture, 0, 0);
}
