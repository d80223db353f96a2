/*
 * Red kedama behaviour. Reset parks it two rows under its home cell and arms the first wait.
 * Update waits for the view to come near, then counts the wait down and runs each leap. Draw shows
 * it only mid-leap, and the stomp, shot and defeat overrides decide how it dies.
 */
#include "actors/RedKedama.h"

#include "engine/SoundManager.h"
#include "stage/GameState.h"

RedKedama::RedKedama(int variant) : Kedama(0.875f, 0.5f), variant(variant) {
  vy = 0.375f;
  Bind(picture, "Img\\Object\\k-red\\kedamaA1.png");
}

void RedKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  SetSize(0.875f, 0.5f);
  Reset();
}

void RedKedama::Reset() {
  // Waiting two rows below the home cell.
  PlaceAt(static_cast<float>(x), static_cast<float>(y) - 2.0f);
  wait = variant == 1 ? 480 : 240;
  state = kActorWaiting;
  leaping = 0;
}

void RedKedama::Update() {
  if (state == kActorFinished) return;
  if (state == kActorWaiting) {
    if (NearView(1.5f)) state = kActorActive;
    return;
  }
  if (state != kActorActive) return;
  --wait;
  if (leaping == 0 && wait < 0) {
    // Every leap starts with the body's top on the map's bottom edge.
    leaping = 1;
    // Each leap restarts at the map's bottom edge rather than the parked place, so every leap
    // rises the same height.
    top = 0.0f;
    bottom = -height;
    vy = 0.375f;
    return;
  }
  if (leaping == 0) return;
  // With vy starting at 0.375 and losing 1/128 a frame, it rises for 48 frames and its bottom
  // climbs about 9 tiles before falling back at no more than 0.375 a frame.
  bottom += vy;
  top = bottom + height;
  vy -= 1.0f / 128.0f;
  if (vy < -0.375f) vy = -0.375f;
  // Once the whole body is back under the map bottom, the next leap waits 480 frames.
  if (top < 0.0f) {
    wait = 480;
    leaping = 0;
  }
}

void RedKedama::Draw() {
  if (state != kActorActive || leaping == 0) return;
  Sprite sprite;
  BodyQuad(sprite, 64.0f, 64.0f, vy <= 0.0f, false);
  sprite.Rotated(sprite, -1024, true);
  sprite.Translated(sprite, 16.0f, -32.0f, true);
  picture.Draw(sprite, 0, 0);
}

bool RedKedama::Stomp(Player& player) {
  // Only a hip drop defeats it; any other stomp returns true and leaves it alive.
  if (player.state != kStateHipDrop) return true;
  Defeat(1);
  StompScore(player);
  return false;
}

void RedKedama::Shot(std::uint8_t facing, std::uint8_t lob) {
  // Shots count only mid-leap; while it waits under the map it ignores them.
  if (leaping != 0) LobOnly(facing, lob);
}

bool RedKedama::Defeat(std::uint8_t facing) {
  gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  ShowDefeat(facing, kKedamaRed, 0, 0);
  state = kActorFinished;
  return true;
}
