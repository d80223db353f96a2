#pragma once
// The yin-yang orbs that the player throws in the orb form and in free
// flight. They live in the current map's item list: a straight shot falls
// and bounces on floors and dies on walls and ceilings, a lob arcs high and
// passes through blocks, a free-flight shot may fly level. Any shot that an
// actor answers for (its struck-by-box operation) dies.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/ItemBase.h"

class PlayerShot : public ItemBase {
 public:
  static constexpr int kTrail = 4;

  // Counts itself in gPlayerShotCount.
  PlayerShot(std::uint8_t lob, std::uint8_t facing);
  ~PlayerShot() override;

  // The thrower's box corner (x, y): the shot starts one tile up and a
  // quarter tile forward, with the speed of its kind.
  void Place(float x, float y);
  void Init(int column, int row) override { Place(static_cast<float>(column), static_cast<float>(row)); }
  void Update() override;
  // The shot with up to three fading copies of where it was.
  void Draw() override;

  std::uint8_t lob;
  std::uint8_t facing;  // 1 right, 0 left
  std::uint8_t noGravity = 0;
  float x = 0.0f;  // bottom-left corner of the one-tile picture
  float y = 0.0f;
  float vx = 0.0f;
  float vy = 0.0f;
  Sprite trail[kTrail];
  Drawable picture;
  int frameCounter = 0;
  std::uint8_t launched = 0;  // a lob has taken on the thrower's speed
};

// Shots alive; the orb form throws only while fewer than 5 are.
extern int gPlayerShotCount;
