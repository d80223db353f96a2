#pragma once
// Ovi, the boss of the flying stage: no actor of a map but a part of the
// play field (MoonField), on the moon's rim opposite the player's start. He
// waits looking about, walks the rim, or blows two gusts of wind
// (WindBullet) along it, one each way; a switch pillar rising under him is
// the only thing that hurts him, and each of his five hits makes his walk
// faster. Touching him costs the player a life.
#include <cstdint>

#include "bosses/MoonTrack.h"
#include "engine/FrameSet.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"

class FlyingPlayer;

class OviBoss {
 public:
  enum State : int { kWaiting = 0, kWalking = 1, kHurt = 2, kBlowing = 3, kDefeated = 4 };
  static constexpr int kHits = 5;
  static constexpr int kDecisionFrame = 150;  // of a wait
  static constexpr int kHurtFrames = 180;
  static constexpr float kHomeX = 12.0f;
  static constexpr float kStartWalkSpeed = 16.0f / 243.0f;  // a third of a tile a frame after four hits

  OviBoss();  // at home, waiting; binds the pictures

  void Update();
  void Draw(const Transform2D& world);
  // A pillar rose under him: one hit, unless he is still hurt from the
  // last. The last hit wins the fight (the field's victory flag).
  void Hit();
  // After the player's miss: back home, waiting afresh. His hits, walk
  // speed, walk and direction stay.
  void Reset();
  bool TouchesPlayer(const FlyingPlayer& player) const;

  TrackBox box;
  float width = 1.5f;
  float height = 1.5f;
  int state = kWaiting;
  int hitsLeft = kHits;
  // Frames of the current walk still to go. A walk that a wind attack
  // resumes runs on what is left of the last one, -1 before any walk (or
  // after a whole one): such a walk ends on its first frame.
  int walkFrames = -1;
  float walkSpeed = kStartWalkSpeed;
  std::uint8_t forward = 1;   // walking toward larger x
  std::uint8_t windFlag = 0;  // the last choice was wind: the next is a walk
  int counter = 0;
  FrameSet<2> frames;
  int frame = 0;  // of the walk
  Handle<MersenneTwister> random;

 private:
  void Wait();
  void Walk();
  void Blow();
  void LookAbout();
};
