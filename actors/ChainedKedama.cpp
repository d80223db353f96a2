/*
 * Runs the chained black kedama through resting, hopping and lunging near its post until its life
 * runs out and it flies loose. Update wakes it near the view and parks it once it leaves the area
 * or the view. While active, it calls the mode's step, counts life, then moves the chain's first
 * point to the body's centre and steps the chain. Choose draws on the random stream made at waking
 * to pick what follows a rest or a landing. Draw lays the links from last to first, flashing their
 * hue when life is short, then draws the body.
 */
#include "actors/ChainedKedama.h"

#include <algorithm>
#include <cmath>

#include "engine/Color.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kGravity = 1.0f / 128.0f;
constexpr float kReach = 4.0f;  // of the hops and the lunges, from the post
constexpr float kLooseSpeed = 0.25f;
constexpr int kFlashFrames = 300;

}  // namespace

ChainedKedama::ChainedKedama() : Kedama(0.875f, 0.75f), chain(new KedamaChain) {
  Bind(resting[0], "Img\\Object\\k-black\\kedamaG1.png");
  Bind(resting[1], "Img\\Object\\k-black\\kedamaG2.png");
  Bind(moving[0], "Img\\Object\\k-black\\kedamaA1.png");
  Bind(moving[1], "Img\\Object\\k-black\\kedamaA2.png");
  Bind(link, "Img\\Object\\chain.png");
}

void ChainedKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceHome();
  // The post is the centre of its cell, and the chain starts collapsed onto it.
  postX = static_cast<float>(column) + 0.5f;
  postY = static_cast<float>(row) + 0.5f;
  // Every link starts on the post.
  chain->positions.SetLine(postX, postY, postX, postY);
}

void ChainedKedama::Reset() {
  modeCounter = 0;
  vy = 0.0f;
  // A stale speed from flying loose would judge later stomps as side hits.
  vx = 0.0f;
  state = kActorWaiting;
  mode = kResting;
  lifeCounter = kLife;
  PlaceHome();
  chain->positions.SetLine(postX, postY, postX, postY);
}

void ChainedKedama::Update() {
  ++frameCounter;
  if (state == kActorFinished) return;
  if (state == kActorWaiting) {
    if (NearView(1.5f)) {
      state = kActorActive;
      lifeCounter = kLife;
      random = gGameState->MakeRandom(x, y);
    }
    return;
  }
  if (state == kActorParked) {
    // A parked body waits for NearView(1.2) to fail before it goes back to waiting and can wake
    // again.
    if (!NearView(1.2f)) state = kActorWaiting;
    return;
  }
  if (!IsInsideArea(left, top, right, bottom, true) || !NearView(1.5f)) {
    Reset();
    state = kActorParked;
    return;
  }
  ++modeCounter;
  switch (mode) {
    case kResting: Rest(); break;
    case kHopping: Hop(); break;
    case kLunging: Lunge(); break;
    default: Move(); break;
  }
  // Life counts only while chained: 6000 frames from waking, with the links flashing for the last
  // 300.
  if (mode != kLoose && --lifeCounter == 0) BreakLoose();
  // The first point follows the body every frame, even loose, though the links are drawn only
  // while chained.
  chain->positions.points[0] = {CentreX(), (bottom + top) * 0.5f};
  chain->Step();
}

void ChainedKedama::PlaceCentre(float centreX, float centreY) {
  PlaceAt(centreX - width * 0.5f, centreY - height * 0.5f);
}

void ChainedKedama::Choose(int changeTo) {
  modeCounter = 0;
  const int r = random->NextInt(6, 0);
  // r 0 lunges, r 3 or more switches to changeTo, and 1 or 2 keep the current mode with its count
  // reset.
  if (r == 0) {
    StartLunge();
  } else if (r >= 3) {
    mode = changeTo;
    if (changeTo == kHopping) {
      facingRight = random->NextInt(1, 0) == 0 ? 1 : 0;
      // A hop starts rising at 1/16 tile a frame, toward a random side.
      vy = 1.0f / 16.0f;
    }
  }
}

void ChainedKedama::StartLunge() {
  mode = kLunging;
  // A body right of the player's left adds 512 to the random angle.
  const int angle = random->NextInt(1536, 0) + (left > player->left ? 512 : 0);
  lungeStartX = CentreX();
  lungeStartY = (bottom + top) * 0.5f;
  lungeTargetX = postX + kReach * gSinTable->Cos(angle);
  lungeTargetY = postY + kReach * gSinTable->Sin(angle);
  // The body faces the side of the post the target lies on.
  facingRight = lungeTargetX > postX ? 1 : 0;
}

void ChainedKedama::Rest() {
  // The body sinks 1/16 tile a frame until it stands on its home row y.
  PlaceAt(left, std::max(bottom - 1.0f / 16.0f, static_cast<float>(y)));
  // Choose resets the count, so a body that keeps resting chooses again every 6 frames.
  if (modeCounter > 5) Choose(kHopping);
}

void ChainedKedama::Hop() {
  // The rise of 8/128 tile a frame shrinks by 1/128 each frame, so a hop from the home row lands
  // on frame 16.
  vy -= kGravity;
  PlaceAt(left, bottom + vy);
  if (bottom < static_cast<float>(y)) {
    PlaceAt(left, static_cast<float>(y));
    Choose(kResting);
  }
  if (facingRight != 0)
    PlaceAt(std::min(left + 1.0f / 16.0f, postX + kReach - width * 0.5f), bottom);
  else
    PlaceAt(std::max(right - 1.0f / 16.0f, postX - kReach + width * 0.5f) - width, bottom);
}

void ChainedKedama::Lunge() {
  const int n = modeCounter;
  if (n < 8) {
    // On frames 1 to 7 the body moves 1/8 of the way each frame, so frame 4 is halfway. Frames 8
    // to 89 hold it at the target; after that it falls to its home row and rests.
    const float from = static_cast<float>(8 - n);
    const float to = static_cast<float>(n);
    PlaceCentre((from * lungeStartX + to * lungeTargetX) / 8.0f, (from * lungeStartY + to * lungeTargetY) / 8.0f);
  } else if (n < 90) {
    PlaceCentre(lungeTargetX, lungeTargetY);
  } else {
    vy -= kGravity;
    PlaceAt(left, bottom + vy);
    if (bottom < static_cast<float>(y)) {
      PlaceAt(left, static_cast<float>(y));
      modeCounter = 0;
      mode = kResting;
    }
  }
}

void ChainedKedama::BreakLoose() {
  mode = kLoose;
  const float dx = player->left - left;
  const float dy = player->bottom - bottom;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0f) {
    // Already on the player: straight down rather than a division by zero.
    vx = 0.0f;
    vy = -kLooseSpeed;
  } else {
    // The body aims from its bottom-left at the player's bottom-left at 1/4 tile a frame: dx 3 and
    // dy 4 give vx 0.15 and vy 0.2.
    vx = dx / length * kLooseSpeed;
    vy = dy / length * kLooseSpeed;
  }
  facingRight = vx > 0.0f ? 1 : 0;
}

bool ChainedKedama::Stomp(Player& player) {
  StompScore(player);
  // Any stomp but a hip drop scores and returns true; a hip drop also bounces the player and
  // returns false.
  if (player.state != kStateHipDrop) return true;
  StompBounce(player);
  return false;
}

bool ChainedKedama::Knock(std::uint8_t facing) {
  // A knock cries before the shared defeat.
  gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  return Defeat(facing);
}

bool ChainedKedama::Defeat(std::uint8_t facing) {
  ShowDefeat(facing, kKedamaBlack, 0, 0);
  state = kActorFinished;
  return true;
}

void ChainedKedama::Draw() {
  if (state != kActorActive) return;
  // Without a camera the links are placed as if the view were at the map's origin.
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  if (mode != kLoose) {
    Color flash(0xFFFF0000);
    // The flash hue turns by frameCounter * 75.
    flash.RotateHue(static_cast<float>(frameCounter * 75));
    // Links go from last to first, so the point at the body is drawn last.
    for (int i = Polyline5::kPoints - 1; i >= 0; --i) {
      const Vec2& p = chain->positions.points[i];
      const float px = (p.x - viewX) * 32.0f;
      const float py = (p.y - viewY) * 32.0f;
      Sprite sprite;
      sprite.SetRect(px - 16.0f, py + 16.0f, px + 16.0f, py - 16.0f);
      if (lifeCounter < kFlashFrames) sprite.SetColor(flash.argb);
      link.Draw(sprite, 0, 0);
    }
  }
  // Lunging and loose bodies swap pictures every 4 frames; resting and hopping bodies swap them
  // every 16.
  const int image = (mode >= kLunging ? modeCounter >> 2 : modeCounter >> 4) & 1;
  DrawBody(mode == kResting ? resting[image] : moving[image], 64.0f, 64.0f, facingRight != 0, true);
}
