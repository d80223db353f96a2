#pragma once
// Kelvra on the moon's rim in the flying stage: her normal form only, with
// the stage player's pictures and much of its ground and air control, in
// track coordinates (MoonTrack.h). She runs, brakes, crouches, jumps and
// dives onto the rim and its pillars, whose collisions the play field
// (gMoonField) answers. She cannot shoot or carry anything.
#include <cstdint>

#include "bosses/MoonTrack.h"
#include "engine/Controller.h"
#include "engine/Handle.h"
#include "stage/PlayerPictures.h"

class FlyingPlayer {
 public:
  enum Motion : int { kStand = 0, kRun = 1, kBrake = 3, kJump = 4, kDive = 5 };
  enum AirState : int { kOnGround = 0, kInAir = 1, kDiving = 2 };

  FlyingPlayer();  // diving, facing right; binds the pictures
  FlyingPlayer(const FlyingPlayer&) = delete;
  FlyingPlayer& operator=(const FlyingPlayer&) = delete;

  // The box's bottom-left corner at (x, bottom), both speeds 0.
  void SetPosition(float x, float newBottom);
  // After a miss: on the floor at x 0, about to land, facing right, every
  // speed, counter and flag cleared.
  void Reset();
  // Takes the controls away (the speed along the track stops, no button
  // reads as held) until Unfreeze; a second freeze keeps the real input.
  void Freeze();
  // Puts the real input back; nothing when not frozen.
  void Unfreeze();
  // One frame of control and movement.
  void Update();
  // In the screen's centre column, on top of the moon; turned by the
  // transform when one is given.
  void Draw(const Transform2D* transform = nullptr);

  TrackBox box;
  float height = 0.0f;
  float width = 0.0f;
  int motion = kDive;
  std::uint8_t facing = 1;  // 1 right
  std::uint8_t crouching = 0;
  int airState = kDiving;
  float vx = 0.0f;
  float vy = 0.0f;
  int jumpHold = 0;  // frames for which the held jump button keeps the take-off speed
  std::uint8_t brakeSoundOn = 0;
  Handle<Controller> input;
  Handle<Controller> savedInput;  // the real input while frozen
  FormPictures pictures;
  int runStep = 0;  // the run set turns every fourth update

 private:
  void OnGround(float& v);
  void InAir(float& v);
  void Dive();
  void UpdateBrakeSound();
  void Animate();
  Drawable* Picture(bool& mirrored);
};
