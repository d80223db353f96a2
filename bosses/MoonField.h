#pragma once
// The flying stage's play field: the player (FlyingPlayer), the three pairs
// of switch pillars (MoonBoltPair, first pillars at columns 2, 6 and 10),
// Ovi (OviBoss) and his gusts of wind on the 24-tile track of the moon's
// rim (MoonTrack.h). One exists while the flying stage runs, embedded in
// its scene and reached through gMoonField by the parts that move on it.
#include <cstdint>
#include <vector>

#include "bosses/FlyingPlayer.h"
#include "bosses/MoonBoltPair.h"
#include "bosses/OviBoss.h"
#include "bosses/WindBullet.h"
#include "engine/Controller.h"
#include "engine/Handle.h"

class MoonField {
 public:
  static constexpr int kPairs = 3;
  static constexpr float kStartBottom = 8.0f;  // the player dives in from here

  MoonField();  // publishes gMoonField
  MoonField(const MoonField&) = delete;
  MoonField& operator=(const MoonField&) = delete;
  ~MoonField();  // clears gMoonField when it is this field

  // The player diving in at x 0 from bottom 8, frozen with the input set
  // aside; the pillars in place; no victory.
  void Init(const Handle<Controller>& input);

  // The player's movement (FlyingPlayer): position and speed in place.
  // Along the floor or a pillar's top: true while something holds the
  // player up.
  bool MoveOnGround(float& x, float& right, float width, float bottom, float height, float& vx);
  // Through the air: true when the player landed (on a pillar or the
  // floor).
  bool MoveInAir(float& x, float& top, float& right, float& bottom, float width, float height, float& vx, float& vy);
  // A dive's step, pressing the pillars it reaches: 2 once the floor is
  // reached (the top is then left as it was), else 0.
  int Dive(float& x, float& top, float& right, float& bottom, float height, float& vy);

  // One frame of the flight: the player, the pillars, Ovi, the pillars'
  // strikes on him, each gust (a spent one leaves the list), and his touch.
  // True when a gust or Ovi hit the player.
  bool Fly();
  void UpdateBolts();
  void DrawBolts(const Transform2D& world);

  FlyingPlayer player;
  MoonBoltPair pairs[kPairs];
  OviBoss boss;
  std::vector<Handle<WindBullet>> wind;  // in firing order
  std::uint8_t victory = 0;
};

extern MoonField* gMoonField;
