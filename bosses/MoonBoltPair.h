#pragma once
// Two switch pillars on opposite sides of the moon, twelve columns apart:
// one raised, one lowered. A dive onto the raised one while its twin lies
// still lowers it and raises the twin, and a twin rising under Ovi hurts
// him. The player's movement asks the pair whether it is pushed out, held
// up or landed on.
#include "bosses/MoonBolt.h"

class OviBoss;

class MoonBoltPair {
 public:
  static constexpr int kTwinDistance = 12;

  // The first pillar raised at the column, its twin lowered.
  void Init(int column);
  // A diving player's box reaching down to bottom: over a raised pillar
  // whose twin is all the way down, the pillar sinks and the twin rises.
  void Press(float left, float right, float bottom);
  // A rising pillar under the boss hits him (no wrap across the track's
  // ends here).
  void StrikeBoss(OviBoss& boss) const;
  // On the floor (bottom 4): raised pillars push the player out sideways,
  // stopping it; false. On a pillar's top: false while a pillar under the
  // player still stands up from the floor (it holds the player), else true.
  bool PushOut(float& x, float& right, float width, float bottom, float height, float& vx);
  // In the air: raised pillars push the player out sideways; one landed on
  // from above stops its fall on its top (bottom 5): true.
  bool Land(float& x, float& top, float& right, float& bottom, float width, float height, float& vx, float& vy);
  void Update();
  void Draw(const Transform2D& world);

  MoonBolt bolts[2];  // the first, then its twin
};
