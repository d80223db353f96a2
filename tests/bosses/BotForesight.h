#pragma once
// What the boss bots foresee besides the boss: where the map's bullets will
// be, and how Kelvra moves on foot.
#include <vector>

#include "engine/PadFrame.h"
#include "stage/AreaMap.h"

struct Rect {
  float left;
  float top;
  float right;
  float bottom;
};

// Overlap with edges that only touch not counting, as bullets and contacts
// judge it.
inline bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && a.right > b.left && a.bottom < b.top && a.top > b.bottom;
}

// Kelvra's standing box with its left and bottom edges at (left, bottom).
Rect StandingBox(float left, float bottom);

// The bullets of a map and those a boss is going to fire, frame by frame:
// straight and arc bullets follow their own motion (an arc bullet's gravity
// first, then the move, as it updates).
class BulletForesight {
 public:
  BulletForesight() = default;
  // The map's bullets as they are now.
  explicit BulletForesight(AreaMap& map);
  // A bullet fired in update fired from now (its box centred on (x, y)
  // before its first move, which it makes in that same update).
  void Add(float x, float y, float width, float height, float vx, float vy, float gravity, int fired);
  // A bullet's box after update u from now overlaps the box.
  bool Hits(const Rect& box, int u) const;

 private:
  struct Track {
    float left;
    float bottom;
    float width;
    float height;
    float vx;
    float vy;
    float gravity;
    int fired;  // 0 for a bullet already flying
  };
  std::vector<Track> tracks_;
};

// One update of Kelvra's walk on the ground (ordinary grip) with right
// (direction 1), left (-1) or neither (0) held: the new speed.
float WalkStep(float vx, int direction);
// A whole number of updates that a walk over distance takes from a stand,
// with time to stop.
int WalkFrames(float distance);
// The way to walk (1 right, -1 left) from position at speed vx toward the
// target: 0 once near it, or once the speed alone carries her there.
int WalkDirection(float position, float vx, float target);
// The walk's button, or none.
PadFrame WalkButtons(float position, float vx, float target);
