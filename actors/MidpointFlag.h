#pragma once
// The mid-point flag: touching it makes its cell, in the current map, the
// place where the player starts again after a miss. Taken, it swells and
// fades for 60 updates and removes itself, or at once on a miss or a pipe
// warp. It spins, and its colour runs round the hue circle.
#include <cstdint>

#include "actors/BoxActor.h"
#include "engine/Color.h"
#include "engine/Drawable.h"

class MidpointFlag : public BoxActor {
 public:
  static constexpr int kFadeUpdates = 60;
  static constexpr std::uint32_t kStartColour = 0xFFFF0000;

  MidpointFlag();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  void Reset() override;

  std::uint8_t available = 1;
  int frameCounter = 0;
  int fadeCounter = 0;
  Color colour{kStartColour};
  Drawable picture;
};
