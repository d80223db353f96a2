/*
 * Runs Vulpa's fight one frame at a time. Update dispatches on phase: freeze, entrance, talk,
 * start, fight, defeat. Within the fight it dispatches on moveState, which loops hidden,
 * appearing, rising, floating, dashing and back to hidden once she leaves the room. Every change
 * of state resets counter, so each wait counts from that change. Wait shrinks with hitsLeft, and a
 * kedama's strike lowers hitsLeft through Defeat. Fight sees the count reach zero and starts the
 * defeated sequence, which ends in the course clear.
 */
#include "bosses/VulpaBoss.h"

#include <cmath>

#include "actors/ArcBullet.h"
#include "actors/BossContact.h"
#include "actors/Kedama.h"
#include "actors/LaunchBullet.h"
#include "actors/SpawnKedama.h"
#include "actors/WhiteKedama.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossQuad.h"
#include "bosses/BossSetUp.h"
#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr unsigned int kBurstFrame = 59;  // of the entrance, and the fall in her defeat
// Frame of the defeat sequence at which the course clear takes over; it counts from the counter
// reset in Fight.
constexpr unsigned int kHandOverFrame = 179;
// Rise moves first and slows after, so from 1/4 she floats on the 33rd call (1/4 − 33/128 < 0),
// having risen 33 × 1/4 − 528/128 = 4.125 tiles.
constexpr float kRiseSpeed = 1.0f / 4.0f;
constexpr float kRiseSlowing = 1.0f / 128.0f;
constexpr float kDashSpeed = 1.0f / 2.0f;
// The cloud picture flips every 15 frames of animCounter.
constexpr unsigned int kCloudFrames = 15;
// The room she dashes out of: one screen at the map's origin.
constexpr float kRoomLeft = -1.0f;
constexpr float kRoomRight = 21.0f;
constexpr float kRoomBottom = -1.0f;
constexpr float kRoomTop = 16.0f;
constexpr const char* kBurstSound = "Sound\\blockbreak.wav";

}  // namespace

VulpaBoss::VulpaBoss() : BoxActor(kWidth, kHeight) {
  state = kActorActive;
  cloud[0].SetTexture(gTextureManager->Get("Img\\Object\\fluffo1.png"), 0, 0);
  cloud[1].SetTexture(gTextureManager->Get("Img\\Object\\fluffo2.png"), 0, 0);
  body.SetTexture(gTextureManager->Get("Img\\boss\\vulpa\\normal.png"), 0, 0);
  spinBody.SetTexture(gTextureManager->Get("Img\\boss\\vulpa\\rotate.png"), 0, 0);
}

void VulpaBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  // For column 5 her box spans 5.5 to 6.5, centred on 6.
  PlaceBox(static_cast<float>(column) + 1.0f - kWidth * 0.5f, static_cast<float>(row));
}

void VulpaBoss::PlaceAtRandom() {
  // Her bottom is drawn before her centre: recorded fights play in that order.
  const float newBottom = static_cast<float>(random->NextReal(8)) + 4.0f;
  const float centreX = static_cast<float>(random->NextReal(14)) + 3.0f;
  PlaceBox(centreX - kWidth * 0.5f, newBottom);
}

void VulpaBoss::Update() {
  // n is the counter as it stood before RaisePhaseCounter, so the entrance and defeat timings test
  // the value this frame started with.
  const unsigned int n = counter;
  RaisePhaseCounter(counter);
  switch (phase) {
    case kFreeze:
      // One frame of freezing, with counter reset so that the entrance counts its burst frame from
      // zero.
      phase = kEntrance;
      player->Freeze();
      counter = 0;
      break;
    case kEntrance: Entrance(n); break;
    case kTalk: Talk(); break;
    // The first fight frame runs at once, in the same update that leaves the talk.
    case kStart:
      phase = kFight;
      Fight();
      break;
    case kFight: Fight(); break;
    default: Defeated(n); break;
  }
}

void VulpaBoss::Entrance(unsigned int n) {
  // Until frame 59 only the cloud shows; at 59 the hole and sound appear, and she rises from frame
  // 60 until Rise reports her floating.
  if (n == kBurstFrame) {
    moveState = kRising;
    speedY = kRiseSpeed;
    AddHole();
    gSoundManager->Play(kBurstSound, 0, 0, false);
  }
  if (n > kBurstFrame && Rise()) {
    phase = kTalk;
    player->Freeze();
  }
}

// Up by her rising speed, which slows until she floats; true then.
bool VulpaBoss::Rise() {
  PlaceBox(left, bottom + speedY);
  speedY -= kRiseSlowing;
  if (speedY >= 0.0f) return false;
  speedY = 0.0f;
  moveState = kFloating;
  counter = 0;
  return true;
}

// The talk on the stage's controller: the player is frozen, and its saved
// input is the one that passes the talk's waits.
void VulpaBoss::Talk() {
  // Called again each frame until StartBossTalk reports true; only then are the restart point, the
  // fight's random source and the counter set.
  if (!StartBossTalk("Data\\Event\\VulpaEvent.dat")) return;
  StoreRestartPoint(*player);
  phase = kStart;
  random = MakeBossRandom();
  counter = 0;
  player->Unfreeze();
}

void VulpaBoss::Fight() {
  // Once the last hit falls, every bullet and every other actor is cleared and all sound stops
  // before the defeat sequence counts from zero.
  if (hitsLeft <= 0) {
    phase = kDefeat;
    areaMap->bullets.clear();
    DefeatEveryOtherActor(*this);
    gMusicManager->Stop();
    gSoundManager->Stop();
    counter = 0;
  }
  // At full health she stays hidden for 2 × 8 + 40 = 56 frames and only then is placed; at one hit
  // left the wait is 42.
  const unsigned int wait = static_cast<unsigned int>(Wait() + 40);
  switch (moveState) {
    case kHidden:
      if (counter <= wait) break;
      counter = 0;
      moveState = kAppearing;
      // While appearing only her cloud is drawn at the new place, and contact and strikes are
      // refused.
      PlaceAtRandom();
      break;
    case kAppearing:
      if (counter > wait) ComeOut();
      break;
    // Rise's result is not needed here, as Rise itself switches her to floating and resets the
    // counter.
    case kRising: Rise(); break;
    case kFloating:
      // Floating lasts 2 × hits + 10 frames before the dash: 26 at full health.
      if (counter > static_cast<unsigned int>(Wait() + 10)) StartDash();
      break;
    default:
      left += speedX;
      right = left + kWidth;
      PlaceBox(left, bottom + speedY);
      // Hidden again only once her box lies wholly outside the room's bounds.
      if (right < kRoomLeft || left > kRoomRight || top < kRoomBottom || bottom > kRoomTop) {
        moveState = kHidden;
        speedX = speedY = 0.0f;
        counter = 0;
      }
      break;
  }
  animCounter += 1;
  if (animCounter % kCloudFrames == 0) cloudFrame ^= 1;
}

// Out of a new hole: a white kedama hops out of it, and a spray of arc
// bullets rises, more of them the more hits she has taken.
void VulpaBoss::ComeOut() {
  // Rising starts again from 1/4 a frame, so each coming-out rises the same 4.125 tiles before she
  // floats.
  counter = 0;
  moveState = kRising;
  speedY = kRiseSpeed;
  // The kedama starts at the whole-tile cell of her centre and bottom.
  SpawnKedama(new WhiteKedama, static_cast<int>(CentreX()), static_cast<int>(bottom));
  AddHole();
  const float centreX = CentreX();
  const float centreY = (bottom + top) * 0.5f;
  // 2 × (8 − hitsLeft) bullets: none at full health, 6 after three hits.
  for (int i = 0; i < 2 * (kHits - hitsLeft); ++i) {
    LaunchBullet<ArcBullet>([&](ArcBullet& bullet) {
      bullet.SetSpinningBall(centreX, centreY);
      bullet.SetVelocity(7.0f / 16.0f, 0.0f, random->NextInt(1536, 0) + 256, -1.0f / 64.0f);
    });
  }
  gSoundManager->Play(kBurstSound, 0, 0, false);
}

// At half a tile a frame from her bottom toward the player's top; with
// nothing between the two, straight down.
void VulpaBoss::StartDash() {
  counter = 0;
  moveState = kDashing;
  const float dx = player->CentreX() - CentreX();
  const float dy = player->top - bottom;
  // For dx 3 and dy −4 the distance is 5, giving speeds 0.3 and −0.4.
  const float distance = std::sqrt(dx * dx + dy * dy);
  // When the distance is zero, this branch keeps the dash from dividing by zero.
  if (distance == 0.0f) {
    speedX = 0.0f;
    speedY = -kDashSpeed;
    return;
  }
  speedX = dx / distance * kDashSpeed;
  speedY = dy / distance * kDashSpeed;
}

void VulpaBoss::Defeated(unsigned int n) {
  // Before frame 59 speedY is only held at 1/4. From frame 60 it is slowed before each move, so
  // she rises about 32 frames and then falls until frame 179.
  if (n >= kHandOverFrame) {
    HandOverToCourseClear();
    return;
  }
  if (n < kBurstFrame) {
    speedY = kRiseSpeed;
    return;
  }
  if (n == kBurstFrame) {
    gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
    return;
  }
  speedY -= kRiseSlowing;
  PlaceBox(left, bottom + speedY);
}

void VulpaBoss::AddHole() {
  // Each hole is positioned once, where she stands, and kept in holes; Draw renders every hole,
  // each frame, beneath her.
  auto* hole = new Drawable;
  hole->SetTexture(gTextureManager->Get("Img\\boss\\vulpa\\vulpa_hole.png"), 0, 0);
  Sprite quad = StandingQuad(nullptr, CentreX(), bottom, 64.0f, false);
  hole->Upload(quad);
  holes.push_back(Handle<Drawable>(hole));
}

bool VulpaBoss::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  return KedamaGetBody(state, left, top, right, bottom, centreX, outLeft, outRight, outTop, outBottom);
}

bool VulpaBoss::TouchPlayer(Player& player) {
  // hitFlag is set only by Defeat and Reset leaves it alone. From her first hit on, this returns
  // before any contact test.
  if (phase == kDefeat || moveState == kHidden || moveState == kAppearing || hitFlag != 0) return false;
  const int side = PlayerContactSide(player, left, top, right, bottom, speedX, speedY);
  // A dive landing on her top bounces the player off at her top; contact from any other side
  // hurts. Neither result is reported to the caller.
  if (side == kSideTop && player.state == kStateHipDrop)
    StompBounce(player, top);
  else if (side != kSideNone)
    HurtPlayer(player);
  return false;
}

void VulpaBoss::Reset() {
  counter = 0;
  animCounter = 0;
  moveState = kHidden;
  speedX = speedY = 0.0f;
  // Back to the cell first given to SetPosition, hidden, with counter zeroed so the hidden wait
  // starts over.
  SetPosition(x, y);
  // Two strikes in one frame can take her below none.
  if (hitsLeft <= 0) {
    hitsLeft = 1;
    phase = kFight;
  }
}

bool VulpaBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                            std::uint8_t lob) {
  // Only a lobbed box that overlaps her body counts as struck; both boxes are passed as left, top,
  // right, bottom.
  return lob != 0 &&
         BodiesOverlap(boxLeft, boxBottom + boxHeight, boxLeft + boxWidth, boxBottom, left, top, right, bottom);
}

bool VulpaBoss::Defeat(std::uint8_t) {
  if (moveState == kHidden || moveState == kAppearing) return false;
  hitsLeft -= 1;
  // The strike turns her vertical motion round: a dash falling at 0.4 a frame goes up at 0.4.
  speedY = -speedY;
  hitFlag = 1;
  return true;
}

void VulpaBoss::Draw() {
  // Holes are drawn first so that her cloud and body cover them.
  for (const Handle<Drawable>& hole : holes) hole->Render(0, 0);
  Sprite quad = StandingQuad(camera.Get(), CentreX(), bottom, 64.0f, false);
  // The cloud shows while she is appearing and for the first 60 entrance frames, before the burst
  // at 59 brings her body.
  if (moveState == kAppearing || (phase == kEntrance && counter < 60)) cloud[cloudFrame].Draw(quad, 0, 0);
  if (moveState == kRising || phase == kStart) {
    body.Draw(quad, 0, 0);
  } else if (moveState == kFloating || moveState == kDashing) {
    // While floating or dashing she turns a further 256 angle units per counter frame; hidden or
    // appearing, no body is drawn.
    quad.Rotated(quad, 256 * static_cast<int>(counter), true);
    spinBody.Draw(quad, 0, 0);
  }
}
