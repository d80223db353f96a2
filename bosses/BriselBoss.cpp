/*
 * Runs Brisel's fight as a state machine: Update steps Attack while she is free, or only her stun
 * while carried, then her acid and animations. TouchPlayer stuns her or lets her be lifted, PickUp
 * makes a lift a throw, and a throw's hit or miss leads through Defeat to a recoil whose end
 * raises throwCount. phaseCounter times hover, charge, freeze, swoop, recoil and return, and is
 * set to 0 whenever one of them begins.
 */
#include "bosses/BriselBoss.h"

#include <algorithm>

#include "actors/BossContact.h"
#include "actors/Carriable.h"
#include "actors/Kedama.h"
#include "bosses/BossPhase.h"
#include "bosses/BossSetUp.h"
#include "engine/GraphicsDevice.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr unsigned int kHoverFrames = 120;
constexpr unsigned int kChargeFrames = 120;
constexpr unsigned int kFreezeFrames = 180;
constexpr unsigned int kSwoopFrames = 120;
constexpr unsigned int kRecoilFrames = 60;
constexpr unsigned int kReturnFrames = 30;
// A stunned update sinks her 1/8 tile until her bottom rests on kFloor: from the hover height of
// 10 she lands after 72 updates.
constexpr float kSink = 0.125f;
constexpr float kThrowRise = 0.5f;
// Each recoil update moves her 1/32 tile right and down; the recoil's 61 updates take her about
// 1.9 tiles each way.
constexpr float kRecoilStep = 1.0f / 32.0f;
// A drop starts at height 14, at x 3 plus a draw from NextReal(14).
constexpr float kAcidTop = 14.0f;
constexpr float kAcidLeft = 3.0f;
constexpr float kAcidSpan = 14.0f;
constexpr int kAnimateEvery = 6;
// The last 120 of her 600 stun updates make her picture tremble a pixel each way.
constexpr int kTrembleFrom = 480;

const char* const kHoverPaths[4] = {"Img\\boss\\brisel\\brisel1.png", "Img\\boss\\brisel\\brisel2.png",
                                    "Img\\boss\\brisel\\brisel3.png", "Img\\boss\\brisel\\brisel4.png"};
const char* const kChargePaths[4] = {"Img\\boss\\brisel\\brisel_chg_01.png", "Img\\boss\\brisel\\brisel_chg_02.png",
                                     "Img\\boss\\brisel\\brisel_chg_03.png", "Img\\boss\\brisel\\brisel_chg_04.png"};
const char* const kFreezePaths[4] = {"Img\\boss\\brisel\\brisel_spa_01.png", "Img\\boss\\brisel\\brisel_spa_02.png",
                                     "Img\\boss\\brisel\\brisel_spa_03.png", "Img\\boss\\brisel\\brisel_spa_04.png"};
const char* const kRecoilPaths[3] = {"Img\\boss\\brisel\\brisel_dame_01.png", "Img\\boss\\brisel\\brisel_dame_02.png",
                                     "Img\\boss\\brisel\\brisel_dame_03.png"};

template <int N> void BindSet(FrameSet<N>& set, const char* const (&paths)[N]) {
  for (int i = 0; i < N; ++i) set.frames[i].SetTexture(gTextureManager->Get(paths[i]), 0, 0);
}

}  // namespace

// She starts active rather than waiting for the view, each animation on its first frame, her box
// at the left hover spot.
BriselBoss::BriselBoss()
    : BoxActor(kWidth, kHeight),
      hoverFrame(hover.Begin()),
      chargeFrame(charge.Begin()),
      freezeFrame(freeze.Begin()),
      recoilFrame(recoil.Begin()) {
  state = kActorActive;
  PlaceBox(kLeftX, kHoverY);
  BindSet(hover, kHoverPaths);
  BindSet(charge, kChargePaths);
  BindSet(freeze, kFreezePaths);
  BindSet(recoil, kRecoilPaths);
  frozen.SetTexture(gTextureManager->Get("Img\\boss\\brisel\\chrisel_dwn.png"), 0, 0);
}

void BriselBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceBox(kLeftX, kHoverY);
}

void BriselBoss::Update() {
  RaisePhaseCounter(phaseCounter);
  if (state == kActorWaiting && IsNearView(left, top, right, bottom, 1.5f)) state = kActorActive;
  if (state == kActorParked && !IsNearView(left, top, right, bottom, 1.2f)) state = kActorWaiting;
  if (state != kActorActive) return;
  if (carried != 0) {
    // In the hands her speeds are the carrier's (FollowCarrier); only her
    // stun wears off there.
    if (attackState == kStunned) CountStun();
  } else {
    // Her speed is the change of her box across Attack, so states that place her directly still
    // report motion to the contact tests and to a throw.
    const float startLeft = left;
    const float startBottom = bottom;
    Attack();
    vx = left - startLeft;
    vy = bottom - startBottom;
  }
  DropAndRunAcid();
  if (++animationCounter % kAnimateEvery == 0) {
    hoverFrame.Next();
    chargeFrame.Next();
    freezeFrame.Next();
    recoilFrame.Next();
  }
}

void BriselBoss::Attack() {
  switch (attackState) {
    case kHover:
      PlaceBox(TargetX(), kHoverY);
      if (phaseCounter > kHoverFrames) {
        attackState = kCharge;
        phaseCounter = 0;
        gSoundManager->Play("Sound\\charge1.wav");
      }
      break;
    case kCharge:
      if (phaseCounter > kChargeFrames) {
        attackState = kFreeze;
        phaseCounter = 0;
        flash = 1;
        gGraphicsDevice->StartShake(2, 2, 15);
      }
      break;
    case kFreeze:
      acid.ForEach([](BriselAcidBullet& drop) { drop.Freeze(); });
      if (phaseCounter > kFreezeFrames) {
        attackState = kSwoop;
        phaseCounter = 0;
      }
      break;
    case kSwoop: Swoop(); break;
    case kStunned:
      PlaceBox(left, std::max(bottom - kSink, kFloor));
      CountStun();
      break;
    case kThrown:
      PlaceBox(left + vx, bottom + kThrowRise);
      // A throw that rises past kMissTop without striking anything ends in the same recoil as a
      // hit.
      if (top > kMissTop) Defeat(0);
      break;
    case kRecoil:
      PlaceBox(left + kRecoilStep, bottom - kRecoilStep);
      if (phaseCounter > kRecoilFrames) {
        attackState = kReturn;
        phaseCounter = 0;
        // The count rises as the recoil ends; Reset leaves it, so each recoil shortens the acid
        // interval by 3 for the rest of the fight.
        throwCount += 1;
      }
      break;
    default: {
      // Back to her side in 29 steps, the last one landing on the spot.
      if (phaseCounter >= kReturnFrames) {
        attackState = kHover;
        phaseCounter = 0;
        break;
      }
      // Dividing what is left by the steps left makes the steps equal: at counter 1 she covers
      // 1/29 of the way, at counter 2 1/28 of the rest, the same length.
      const float steps = static_cast<float>(kReturnFrames - phaseCounter);
      PlaceBox(left + (TargetX() - left) / steps, bottom + (kHoverY - bottom) / steps);
      break;
    }
  }
}

// Across the room in 120 frames on a parabola: 10 high at both ends, just
// under 3 in the middle; the acid is drawn after her.
void BriselBoss::Swoop() {
  if (phaseCounter > kSwoopFrames) {
    attackState = kHover;
    phaseCounter = 0;
    side = side != 0 ? 0 : 1;
    return;
  }
  const float c = static_cast<float>(phaseCounter);
  // At c 0 she is at x 4 or 16 and height 60 x 60 / 512 + 2.96875 = 10; at c 60 she is at x 10,
  // just under 3 high.
  const float across = kLeftX + c / 10.0f;
  const float drop = c - 60.0f;
  PlaceBox(side != 0 ? across : 20.0f - across, drop * drop / 512.0f + 2.96875f);
  const float centreX = (left + right) * 0.5f;
  const float centreY = (top + bottom) * 0.5f;
  acid.ForEach([centreX, centreY](BriselAcidBullet& drop) { drop.AttractTo(centreX, centreY); });
}

void BriselBoss::CountStun() {
  // The stun ends after 600 updates with a return to her side; the player lets go only when its
  // carried handle is her.
  if (++stunCounter <= kStunFrames) return;
  attackState = kReturn;
  phaseCounter = 0;
  stunCounter = 0;
  if (carried != 0) {
    if (player->carried.Get() == this) player->carried.Release();
    carried = 0;
  }
}

void BriselBoss::Stun() {
  gSoundManager->Play("Sound\\step.wav");
  attackState = kStunned;
  stunCounter = 0;
  side = side != 0 ? 0 : 1;
}

void BriselBoss::DropAndRunAcid() {
  if (attackState == kHover || attackState == kCharge || attackState == kReturn) {
    // With throwCount 1 the timer must pass 47, so a drop falls every 48 updates spent in these
    // states; the timer keeps its count through the other states.
    if (++acidTimer > AcidInterval()) {
      acidTimer = 0;
      if (!random) random = MakeBossRandom();
      auto* drop = new BriselAcidBullet(player, camera.Get());
      drop->Init(random->NextReal(kAcidSpan) + kAcidLeft, kAcidTop);
      acid.push_back(Handle<BriselAcidBullet>(drop));
    }
  }
  // Each drop is updated and tested against the player, and answers true once dead so that Walk
  // drops it.
  acid.Walk([](BriselAcidBullet& drop) {
    drop.Update();
    drop.HitPlayer();
    return drop.dead != 0;
  });
}

void BriselBoss::InteractWithActors() {
  if (state != kActorActive || attackState != kThrown) return;
  // met ends the search at the first overlapping body, even one that refuses the defeat, so a
  // throw strikes at most one body per update.
  bool met = false;
  areaMap->actors.ForEach([this, &met](Actor& other) {
    float centre, otherLeft, otherRight, otherTop, otherBottom;
    if (met || &other == this || !other.GetBody(centre, otherLeft, otherRight, otherTop, otherBottom)) return;
    if (!BodiesOverlap(left, top, right, bottom, otherLeft, otherTop, otherRight, otherBottom)) return;
    met = true;
    // The body is struck with facing 1 when its left lies right of hers; only a body that accepts
    // makes her recoil and clears carried.
    if (!other.Defeat(otherLeft > left ? 1 : 0)) return;
    Defeat(0);
    carried = 0;
  });
}

bool BriselBoss::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  return KedamaGetBody(state, left, top, right, bottom, centreX, outLeft, outRight, outTop, outBottom);
}

bool BriselBoss::TouchPlayer(Player& player) {
  if (carried != 0 || state != kActorActive) return false;
  // Only a fairy in the air can be stunned; a ram ends the contact.
  const bool aloft = attackState <= kSwoop || attackState == kReturn;
  if (aloft && BroomRams(player, left, top, right, bottom)) {
    Stun();
    return false;
  }
  // Aloft, contact from above stomps and stuns her and any other side hurts the player; stunned,
  // contact only lifts her, with action held and empty hands; every path answers false.
  const int contact = PlayerContactSide(player, left, top, right, bottom, vx, vy);
  if (contact == kSideNone) return false;
  if (aloft) {
    if (contact == kSideTop) {
      StompBounce(player, top);
      Stun();
    } else {
      HurtPlayer(player);
    }
  } else if (attackState == kStunned && player.input->IsDown(kButtonAction) && !player.carried) {
    Lift(player);
  }
  return false;
}

// The carried mark goes with a live share only.
void BriselBoss::Lift(Player& player) {
  Handle<Actor> share;
  share.AssignFromWeak(self);
  if (!share) return;
  carried = 1;
  player.carried = share;
}

void BriselBoss::PickUp() {
  attackState = kThrown;
  vy = kThrowRise;
}

bool BriselBoss::Defeat(std::uint8_t) {
  gSoundManager->Play("Sound\\cancel.wav");
  attackState = kRecoil;
  phaseCounter = 0;
  return true;
}

void BriselBoss::FollowCarrier(float centreX, float carrierBottom, std::uint8_t facing) {
  CarriableFollowCarrier(state, centreX, carrierBottom, facing, kWidth, kHeight, left, top, right, bottom, vx, vy);
}

void BriselBoss::Reset() {
  // throwCount, side and the acid timer are kept, so a restart after a miss keeps the acid's pace;
  // the drops themselves are cleared.
  attackState = kHover;
  phaseCounter = 0;
  carried = 0;
  stunCounter = 0;
  acid.clear();
}

bool BriselBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                             std::uint8_t) {
  // The shot's left, bottom and size become left, top, right, bottom for the overlap; facing and
  // lob are ignored.
  return state == kActorActive &&
         BodiesOverlap(boxLeft, boxBottom + boxHeight, boxLeft + boxWidth, boxBottom, left, top, right, bottom);
}

void BriselBoss::Draw() {
  if (state != kActorActive) return;
  acid.ForEach([](BriselAcidBullet& drop) { drop.Draw(); });
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  const float centre = ((left + right) * 0.5f - viewX) * 32.0f;
  float base = (bottom - viewY) * 32.0f;
  // While she hovers, charges or freezes she bobs up to 4 pixels with the phase counter.
  if (attackState <= kFreeze) base += 4.0f * gSinTable->Cos((static_cast<int>(phaseCounter) - 32) * 32);  // the bob
  bool mirrored = player->left > left;
  Drawable* picture = &hoverFrame.Current();
  float tremble = 0.0f;
  switch (attackState) {
    case kCharge: picture = &chargeFrame.Current(); break;
    case kFreeze: picture = &freezeFrame.Current(); break;
    case kStunned:
    case kThrown:
      picture = &frozen;
      mirrored = !mirrored;
      if (stunCounter > kTrembleFrom) tremble = stunCounter % 2 == 0 ? 1.0f : -1.0f;
      break;
    case kRecoil: picture = &recoilFrame.Current(); break;
    default: break;
  }
  const float x0 = centre - 32.0f + tremble;
  Sprite quad(mirrored ? x0 + 64.0f : x0, base + 64.0f, mirrored ? x0 : x0 + 64.0f, base);
  picture->Draw(quad, 0, 0);
  if (flash == 0) return;
  flash = 0;
  Sprite screen(0.0f, 480.0f, 640.0f, 0.0f);
  whiteScreen.Draw(screen, 0, 0);
}
