#pragma once
// Ghisa, the large floating figure of a one-screen room, who creeps after
// the player only while the player's back is turned, and blushes and slows
// while watched. Two talks around a camera pan that shows her start the
// fight and the boss music. She cannot be stomped or shot: only a thrown (or
// carried) kedama striking her while she is not wholly shy hurts her, and
// she supplies them herself, a cyan kedama at a room edge every 121 frames.
// Each hit makes her bigger over a 120-frame reaction; the eighth shrinks
// her to nothing and the stage ends in the boss course clear. Her touch
// kills only while she fully chases (blush 14) or reacts to a hit.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"
#include "stage/Actor.h"

class GhisaBoss : public AreaActor {
 public:
  enum Phase : int { kWaiting = 0, kPan = 1, kPanHold = 2, kStart = 3, kFight = 4, kBeaten = 5 };
  enum HitState : int { kChasing = 0, kReacting = 1 };
  static constexpr int kHits = 8;
  static constexpr int kFullBlush = 14;
  static constexpr unsigned int kReactionFrames = 120;
  static constexpr int kSpawnEvery = 121;  // frames between two kedamas
  // Her size (the picture's side in tiles; the box is 0.75 of it) for 0 to
  // 8 hits taken.
  static constexpr float kSizes[kHits + 1] = {4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 12.0f, 16.0f, 0.0f};

  GhisaBoss();

  // Her box centred on column + 1, standing on the row.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  bool TouchPlayer(Player& player) override;
  // Back at her cell with her size; beaten, she gets one hit back.
  void Reset() override;
  // Every shot that meets her is absorbed without effect.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;
  // A kedama's strike: refused while she reacts to a hit or is wholly shy.
  bool Defeat(std::uint8_t facing) override;

  float CentreX() const { return (left + right) * 0.5f; }
  float CentreY() const { return (top + bottom) * 0.5f; }
  // The picture's side in tiles now: her size, growing through a reaction.
  float Size() const;
  // The seed of her generator from where the player stands.
  static std::uint32_t SeedFrom(float playerTop, float playerLeft);

  int phase = kWaiting;
  int hitState = kChasing;
  unsigned int counter = 0;
  float speedX = 0.0f;
  float speedY = 0.0f;
  int blush = kFullBlush;  // 0 wholly shy to 14 fully chasing
  std::uint8_t watched = 0;
  std::uint8_t facingRight = 0;  // she is left of the player: drawn mirrored
  int hitsLeft = kHits;
  int spawnCounter = 0;
  Handle<MersenneTwister> random;  // made at the first kedama
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;

 private:
  void Fight();
  void Chase();
  void React();
  void SpawnKedamaAtAnEdge();
  void SetSide(float side);
  // Centred on column + 1 and standing on the row, at the size of the hits
  // taken.
  void PlaceOnCell();

  Drawable shy;       // blush 0 to 2
  Drawable blushing;  // 3 to 11
  Drawable chasing;   // 12 to 14
  Drawable ouch;
};
