#pragma once
// What the bots foresee of Kelvra: her box over the coming updates, her
// hop from a standstill (her standing jump, StandingJump, with the jump
// button held a number of updates, and a hip drop), and the steering of a
// walk. The numbers are her update's (stage/PlayerMovement.cpp).
#include <vector>

#include "engine/PadFrame.h"
#include "stage/Player.h"

constexpr float kKelvraGravity = 5.0f / 256.0f;  // lost a frame once her jump is spent
constexpr float kKelvraFallLimit = -0.375f;
constexpr float kKelvraDive = -0.5f;              // a hip drop's fall a frame
constexpr float kKelvraWalking = 1.0f / 64.0f;    // gained a frame on the ground
constexpr float kKelvraTurning = 9.0f / 512.0f;   // on the ground against the speed
constexpr float kKelvraFriction = 3.0f / 256.0f;  // lost a frame on the ground with no direction held
constexpr float kKelvraDrifting = 3.0f / 256.0f;  // gained a frame in the air
constexpr float kKelvraAirBrake = 5.0f / 512.0f;  // in the air against the speed
// Her jump rises for its first updates at most (as StandingJump shows), and
// one update more once the button is let go.
constexpr int kJumpRise = 10;

struct Box {
  float left, top, right, bottom;
};

Box BoxOf(const Player& p);
Box PreviousBoxOf(const Player& p);
Box Moved(const Box& b, float dx, float dy);
// The boxes overlap; touching edges do not count.
bool Overlap(const Box& a, const Box& b);

// The player's box now (index 0) and after each coming update, and whether
// it dives then.
struct Course {
  explicit Course(const Player& hero);
  void Add(const Box& box, bool dive);

  std::vector<Box> boxes;
  std::vector<bool> diving;
};

// Her rise over her floor after update k (from 1) of a jump from a
// standstill whose button is held in its first hold updates, from her
// standing jump (the button held throughout): the same while she rises, and
// falling as that jump falls from its top speed.
float Rise(const std::vector<float>& jump, int hold, int k);

// Standing still: the jump pressed in the next update and held for hold
// updates, and down pressed in the jump's update diveAt (0: never), for
// updates updates. The hip drop's step runs in the update that starts it,
// after the air step: from then on she falls straight at the dive's speed
// until she stands where she started.
Course HopCourse(const Player& hero, const std::vector<float>& jump, int hold, int diveAt, int updates);

// The direction to hold from from toward to at speed vx: none once a stop
// would reach it (in the air, held against the drift) or once within reach of it.
PadFrame Steer(float from, float vx, float to, bool inTheAir, float reach = 0.125f);
