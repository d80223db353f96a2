#pragma once
// Kelvra, the character the user steers through a stage: its box, its
// movement over the tiles (on the ground, in the air, riding a lift, in a hip
// drop), its power forms (normal, orb, broom, dark, and the free flight of
// some boss fights), carrying, shots, timers and sounds. Exactly one exists
// per stage, embedded in the GameState. Units: tiles, tiles per frame, frames.
#include <cstdint>

#include "engine/Controller.h"
#include "engine/Handle.h"
#include "stage/PlayerPictures.h"
#include "stage/ScoreChain.h"

class Actor;
class AreaMap;

enum PlayerState : int {
  kStateStanding = 0,
  kStateWalking = 1,
  kStateBraking = 3,  // pushing against its own speed
  kStateInAir = 4,
  kStateHipDrop = 5,
  kStateBroomFlight = 8,
  kStateBroomHover = 9,
  kStateDead = 10,  // set by the stage scene on a miss
};

enum PlayerForm : int {
  kFormNormal = 0,
  kFormOrb = 1,
  kFormBroom = 2,
  kFormDark = 3,
  kFormFreeFlight = 9,
};

enum PlayerMode : int {
  kModeAirborne = 0,
  kModeOnGround = 1,
  kModeRiding = 2,
  kModeHipDrop = 3,
};

// The logical buttons as the player reads them.
enum PlayerButton : int {
  kButtonUp = 0,
  kButtonDown = 1,
  kButtonLeft = 2,
  kButtonRight = 3,
  kButtonJump = 4,
  kButtonAction = 5,  // throw, swing, carry
  kButtonPause = 6,   // read by the stage
  kButtonSwap = 7,    // free flight: exchanges the shot and slow buttons
};

constexpr float kStandingHeight = 1.75f;
constexpr float kCrouchingHeight = 1.03125f;
constexpr float kBodyWidth = 0.75f;
constexpr float kRunSpeed = 0.1875f;
constexpr int kFullPMeter = 120;

class Player {
 public:
  Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  virtual ~Player() = default;

  // The box's bottom-left corner at (x, y), at rest.
  void SetPosition(float x, float y);
  // Back to the start of play after a miss: in the air, normal form, facing
  // right, every movement counter, timer and ride cleared, nothing carried.
  // The box, the saved form, the contact and item chains and the inputs stay.
  void Reset();
  // Everything a newly made player has but its box, inputs and pictures'
  // textures: a stage started again plays as a fresh one.
  void StartAfresh();
  void SetOrbForm() { form = kFormOrb; }
  void SetBroomForm() { form = kFormBroom; }
  // Takes the controls away (vx stops, no button reads as held) until
  // Unfreeze; freezing twice keeps the first controller, and Unfreeze on a
  // player not frozen changes nothing.
  void Freeze();
  void Unfreeze();
  // Lets go of the carried actor, clearing its carried mark.
  void DropCarried();

  void Update();
  void Draw(float cameraX, float cameraY) { pictures.Draw(*this, cameraX, cameraY); }

  float CentreX() const { return (left + right) * 0.5f; }
  float CentreY() const { return (top + bottom) * 0.5f; }
  // The box overlaps the given one; edges that only touch do not count.
  bool Overlaps(float otherLeft, float otherTop, float otherRight, float otherBottom) const {
    return right > otherLeft && left < otherRight && bottom < otherTop && top > otherBottom;
  }

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float height = kStandingHeight;
  float width = kBodyWidth;
  // The box at the start of the current update.
  float prevLeft = 0.0f;
  float prevTop = 0.0f;
  float prevRight = 0.0f;
  float prevBottom = 0.0f;
  float rideOffsetX = 0.0f;  // place on the ridden lift
  float rideOffsetY = 0.0f;
  std::uint8_t grip = 1;  // 0 on ice
  int state = kStateInAir;
  int form = kFormNormal;
  int savedForm = kFormNormal;  // the form to return to when the dark form ends
  int darkTimer = 0;
  std::uint8_t facing = 1;  // 1 right, 0 left
  std::uint8_t crouching = 0;
  float vx = 0.0f;
  float vy = 0.0f;
  float rideVx = 0.0f;  // relative to the ridden lift
  float rideVy = 0.0f;
  int mode = kModeAirborne;
  WeakHandle<Actor> ride;  // the lift that carries the player
  int jumpHold = 0;        // frames of rise left while jump stays held
  int pMeter = 0;          // broom run gauge, 0 to 120
  int prevPMeter = 0;
  int flightTimer = 0;
  int invincibility = 0;  // frames in which hits are ignored
  int hoverCount = 0;
  float hoverLift = 0.0f;
  int attackTimer = 0;  // broom swing
  std::uint8_t attackActive = 0;
  int orbPose = 0;        // frames left of the throwing picture
  Handle<Actor> carried;  // set by the carriable actor when picked up
  Handle<Controller> input;
  Handle<Controller> savedInput;  // the real controller while frozen
  ScoreChain stompChain{100};
  ScoreChain contactChain{100};
  ScoreChain itemChain{1000};
  PlayerPictures pictures;
  std::uint8_t brakeSoundOn = 0;
  int dashCountdown = 0;
  int glideStep = 0;
  std::uint8_t visible = 1;
  int shotButton = kButtonJump;  // free flight
  int slowButton = kButtonAction;

 private:
  bool Held(int button) const { return input->IsDown(button); }
  bool Pressed(int button) const { return input->IsPressed(button); }

  void UpdateFreeFlight();
  void ChargePMeter();
  // The broom's hover, swing and take-off; true when it took off (the
  // update ends there).
  bool BroomActions();
  void ThrowOrb();
  void ThrowFreeFlightShot();
  void UpdateDarkForm();
  void UpdateCarrying();
  void UpdateBrakeSound();

  // The movement steps (PlayerMovement.cpp).
  void GroundStep();
  void AirStep();
  void RidingStep();
  void HipDropStep();
  // One frame of walking at speed v: crouching while down is held (nothing
  // carried), else steering; then friction unless a direction is held.
  // Returns the new speed.
  float Walk(float v, float acceleration, float turning, float friction);
  // Right and left: acceleration up to a run, turning from standstill or
  // against the speed.
  float Steer(float v, float acceleration, float turning);
  // Friction when neither right nor left is held.
  float Coast(float v, float friction);
  void Jump(float v);
  bool RunsOverGap(const AreaMap& map) const;
};
