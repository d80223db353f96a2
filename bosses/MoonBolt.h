#pragma once
// A switch pillar on the moon's rim: one unit cell of the track from y 4 to
// 5, raised (solid) or lowered into the moon, and sinking or rising between
// the two over five frames. Its pair (MoonBoltPair) swaps the two pillars
// when the player dives onto the raised one.
#include <cstdint>

#include "engine/FrameSet.h"

class Transform2D;

class MoonBolt {
 public:
  enum State : int { kRaised = 0, kLowered = 1, kSinking = 2, kRaising = 3 };
  static constexpr int kRow = 4;
  static constexpr int kTopStep = 5;

  MoonBolt();  // binds the four frames

  void Init(int newColumn, bool raised);
  // One step of a sinking or rising pillar; a swap takes five.
  void Update();
  // Drawn in the moon's picture (the moon, drawn over it, hides a lowered
  // one).
  void Draw(const Transform2D& world);
  // The side of the pillar's cell that the box, moving by (vx, vy), has
  // crossed last (BlockSide codes), 0 unless the pillar is raised. Unlike a
  // tile's, an edge that only touches counts as contact.
  int HitSide(float left, float top, float right, float bottom, float vx, float vy) const;
  // Whether the span from left to right reaches into the pillar's column.
  bool Spans(float left, float right) const {
    return left < static_cast<float>(column + 1) && right > static_cast<float>(column);
  }

  int column = 0;
  int row = kRow;
  int heightStep = 0;
  int state = kLowered;
  FrameSet<4> frames;
  int frame = 0;  // the frame shown, turning as the pillar moves
};
