#pragma once
// What the boss bots foresee besides the boss and Kelvra's course
// (KelvraCourse.h): where the map's bullets will be, and how Kelvra moves on
// foot.
#include <vector>

#include "engine/PadFrame.h"
#include "stage/AreaMap.h"
#include "tests/bosses/KelvraCourse.h"

// Kelvra's standing box with its left and bottom edges at (left, bottom).
Box StandingBox(float left, float bottom);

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
  bool Hits(const Box& box, int u) const;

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
// The walk's button from position at speed vx toward the target on the
// ground (Steer's), stopping a sixteenth of a tile near it; none once there
// or once the speed alone carries her there.
PadFrame WalkButtons(float position, float vx, float target);
// The same as a way to walk: 1 right, -1 left, 0 none.
int WalkDirection(float position, float vx, float target);
