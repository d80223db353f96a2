/*
 * Runs Ghisa through her intro, a chase fight and her end. Update steps phase through the first
 * talk, a camera pan and a second talk into kFight. There Fight runs Chase or React by hitState
 * and spawns cyan kedamas. Defeat, on a kedama's strike, switches her to React, which grows her
 * about her centre through Size and SetSide. After the last hit React sets kBeaten, and Update's
 * default hands over to the course clear.
 */
#include "bosses/GhisaBoss.h"

#include <algorithm>
#include <cmath>

#include "actors/BossContact.h"
#include "actors/CyanKedama.h"
#include "actors/Kedama.h"
#include "actors/SpawnKedama.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossQuad.h"
#include "bosses/BossSetUp.h"
#include "engine/Color.h"
#include "engine/MusicManager.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kBoxShare = 0.75f;  // of her picture's side
constexpr float kTalkDistance = 13.5f;
constexpr float kPanX = -7.0f;
constexpr int kPanFrames = 80;
constexpr unsigned int kPanHoldFrames = 120;
constexpr int kPanBackFrames = 30;
constexpr float kPull = 1.0f / 1024.0f;
constexpr float kTopSpeed = 1.0f / 32.0f;
constexpr float kWatchedSlowing = 127.0f / 128.0f;
constexpr int kEdgeRows = 20;  // kedamas come out at rows 0 to 20
constexpr const char* kBossMusic = "Music\\qdvBoss.ogg";
constexpr std::uint32_t kRed = 0xFFFF0000u;

}  // namespace

// A namespace-scope definition of the constexpr array, which is needed before C++17 when kSizes is
// odr-used.
constexpr float GhisaBoss::kSizes[];

GhisaBoss::GhisaBoss() {
  state = kActorActive;
  shy.SetTexture(gTextureManager->Get("Img\\boss\\ghisa\\tere.png"), 0, 0);
  blushing.SetTexture(gTextureManager->Get("Img\\boss\\ghisa\\okkake_tere.png"), 0, 0);
  chasing.SetTexture(gTextureManager->Get("Img\\boss\\ghisa\\okkake.png"), 0, 0);
  ouch.SetTexture(gTextureManager->Get("Img\\boss\\ghisa\\ouch.png"), 0, 0);
}

void GhisaBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceOnCell();
}

void GhisaBoss::PlaceOnCell() {
  // The box side is 0.75 of her size. With no hits taken, the side is 3 tiles and left is x + 1 -
  // 1.5.
  const float side = kBoxShare * kSizes[kHits - hitsLeft];
  left = static_cast<float>(x) + 1.0f - side * 0.5f;
  bottom = static_cast<float>(y);
  right = left + side;
  top = bottom + side;
}

float GhisaBoss::Size() const {
  // Clamping keeps the index within 0 to 8 even if hitsLeft runs out of range.
  const int taken = std::clamp(kHits - hitsLeft, 0, kHits);
  if (hitState != kReacting || taken == 0 || counter >= kReactionFrames) return kSizes[taken];
  const float old = kSizes[taken - 1];
  const float grown = kSizes[taken];
  // During a reaction the size moves straight from the old entry to the new one. For example, with
  // 2 hits taken at counter 60 the size is 5 + (6 - 5) * 60 / 120 = 5.5. The eighth hit goes from
  // 16 down to 0.
  return old + (grown - old) * static_cast<float>(std::min(counter, kReactionFrames)) / 120.0f;
}

void GhisaBoss::SetSide(float side) {
  const float centreX = CentreX();
  const float centreY = CentreY();
  left = centreX - side * 0.5f;
  right = left + side;
  bottom = centreY - side * 0.5f;
  top = bottom + side;
}

std::uint32_t GhisaBoss::SeedFrom(float playerTop, float playerLeft) {
  // Through 64 bits: the low 32 bits of the whole part, whatever its size.
  const float product = playerTop * playerLeft * 512.0f;
  // For example, top 3 and left 10 give 3 * 10 * 512 = 15360. A negative product wraps to a large
  // unsigned seed.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(product));
}

void GhisaBoss::Update() {
  RaisePhaseCounter(counter);
  switch (phase) {
    case kWaiting:
      player->facing = 1;
      // The talk starts only when the player's left is more than 13.5 tiles right of hers, and it
      // is retried every frame until StartBossTalk accepts it.
      if (!(player->left > left + kTalkDistance) || !StartBossTalk("Data\\Event\\GhisaEvent1.dat")) return;
      phase = kPan;
      gMusicManager->Stop();
      gMusicManager->ClearPreloaded();
      gMusicManager->Preload(kBossMusic);
      // The boss music replaces the stage's and is stored as the area's music path. It is
      // preloaded here and played when the fight starts.
      areaMap->musicPath = kBossMusic;
      break;
    case kPan:
      player->facing = 0;
      player->Freeze();
      // This phase lasts one frame: it freezes the player, starts an 80-frame pan to x -7 and
      // zeroes the counter for the hold.
      camera->MoveTo(kPanX, 0.0f, kPanFrames);
      counter = 0;
      phase = kPanHold;
      break;
    case kPanHold:
      // The hold ends only after 120 frames and only once the second talk has started.
      if (counter < kPanHoldFrames || !StartBossTalk("Data\\Event\\GhisaEvent2.dat")) return;
      player->Unfreeze();
      phase = kStart;
      break;
    case kStart:
      camera->MoveTo(0.0f, 0.0f, kPanBackFrames);
      counter = 0;
      phase = kFight;
      gMusicManager->Play(kBossMusic);
      // Fight also runs on the frame the fight starts.
      Fight();
      break;
    case kFight: Fight(); break;
    default: HandOverToCourseClear(); break;
  }
}

void GhisaBoss::Fight() {
  if (hitState == kChasing)
    Chase();
  else
    React();
  // The counter keeps running during reactions, so a kedama comes every 121 frames whatever her
  // state.
  if (++spawnCounter >= kSpawnEvery) {
    spawnCounter = 0;
    SpawnKedamaAtAnEdge();
  }
}

void GhisaBoss::Chase() {
  facingRight = CentreX() < player->CentreX() ? 1 : 0;
  watched = facingRight != player->facing ? 1 : 0;
  // While watched she does not move at all. Her speed only loses 1/128 a frame, and one blush step
  // is lost, for when she moves again.
  if (watched != 0) {
    speedX *= kWatchedSlowing;
    speedY *= kWatchedSlowing;
    blush = std::max(blush - 1, 0);
    return;
  }
  const float dx = player->CentreX() - CentreX();
  const float dy = player->CentreY() - CentreY();
  const float distance = std::sqrt(dx * dx + dy * dy);
  // On top of the player there is no way to pull.
  if (distance > 0.0f) {
    // The pull is 1/1024 a frame along the unit vector toward the player's centre.
    speedX += dx / distance * kPull;
    speedY += dy / distance * kPull;
  }
  const float speed = std::sqrt(speedX * speedX + speedY * speedY);
  // Rescaling both parts caps the speed at 1/32. For example (0.03, 0.03) has speed about 0.0424
  // and becomes about (0.0221, 0.0221).
  if (speed > kTopSpeed) {
    speedX *= kTopSpeed / speed;
    speedY *= kTopSpeed / speed;
  }
  left += speedX;
  right += speedX;
  bottom += speedY;
  top += speedY;
  // Blush climbs only on unwatched frames, and at 14 her touch becomes harmful.
  blush = std::min(blush + 1, kFullBlush);
}

void GhisaBoss::React() {
  if (counter >= kReactionFrames) {
    // The growth ends at the new size itself, not a frame short of it.
    SetSide(kBoxShare * Size());
    // With hits left she chases again from counter 0. After the eighth hit her size is kSizes[8] =
    // 0 and the phase becomes kBeaten.
    if (hitsLeft > 0) {
      counter = 0;
      hitState = kChasing;
    } else {
      phase = kBeaten;
    }
    return;
  }
  // SetSide keeps her centre, so the growth does not move her.
  SetSide(kBoxShare * Size());
}

void GhisaBoss::SpawnKedamaAtAnEdge() {
  // The generator is made at the first kedama, 121 fight frames in, and is seeded from where the
  // player stands then.
  if (!random) random = Handle<MersenneTwister>(new MersenneTwister(SeedFrom(player->top, player->left)));
  const int row = random->NextInt(kEdgeRows, 0);
  // The generator picks between column 1 and column width - 1.
  const int column = random->NextInt(1, 0) == 0 ? 1 : areaMap->width - 1;
  SpawnKedama(new CyanKedama(2, 0, 1), column, row);
}

bool GhisaBoss::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  return KedamaGetBody(state, left, top, right, bottom, centreX, outLeft, outRight, outTop, outBottom);
}

bool GhisaBoss::TouchPlayer(Player& player) {
  // Contact harms only in the fight, while she reacts or blush is exactly 14. A touch on her top
  // side never harms.
  if (phase != kFight || (hitState != kReacting && blush != kFullBlush)) return false;
  const int side = PlayerContactSide(player, left, top, right, bottom, speedX, speedY);
  if (side != kSideNone && side != kSideTop) HurtPlayer(player);
  return false;
}

void GhisaBoss::Reset() {
  counter = 0;
  if (hitsLeft <= 0) hitsLeft = 1;
  PlaceOnCell();
}

bool GhisaBoss::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                            std::uint8_t) {
  // The shot's box is passed as left, top (bottom + height), right, bottom, followed by hers.
  return BodiesOverlap(boxLeft, boxBottom + boxHeight, boxLeft + boxWidth, boxBottom, left, top, right, bottom);
}

bool GhisaBoss::Defeat(std::uint8_t) {
  if (hitState == kReacting || blush == 0) return false;
  hitState = kReacting;
  // Counter 0 starts both the growth in Size and the red tint in Draw.
  counter = 0;
  hitsLeft -= 1;
  // The music stops on the last hit.
  if (hitsLeft <= 0) gMusicManager->Stop();
  return true;
}

void GhisaBoss::Draw() {
  if (phase == kWaiting) return;
  // The picture is Size() tiles wide at 32 pixels a tile, centred on her and mirrored when
  // facingRight is set.
  Sprite body = CentredQuad(camera.Get(), CentreX(), CentreY(), Size() * 32.0f, facingRight != 0);
  if (hitState == kReacting) {
    Color tint(kRed);
    // Starting from red, the hue turns by 12 for each reaction frame.
    tint.RotateHue(static_cast<float>(12 * counter));
    body.SetColor(tint.argb);
    ouch.Draw(body, 0, 0);
    return;
  }
  // Alpha runs from 127 at blush 0 up to 127 + 14 * 128 / 15 = 246 at blush 14.
  body.SetAlpha(static_cast<std::uint8_t>(127 + blush * 128 / 15));
  Drawable& picture = blush <= 2 ? shy : blush <= 11 ? blushing : chasing;
  picture.Draw(body, 0, 0);
}
