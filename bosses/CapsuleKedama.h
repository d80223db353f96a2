#pragma once
// The small walker that comes out of half a MedrelCapsule, in that half's
// colour: it falls, walks on at a thirty-second of a tile a frame and turns
// at walls. It cannot be defeated: a diving stomp bounces off it, and any
// other touch, a plain landing too, is fatal.
#include "engine/Drawable.h"
#include "stage/Actor.h"

class CapsuleKedama : public AreaActor {
 public:
  static constexpr float kSize = 0.875f;
  static constexpr float kWalkSpeed = 1.0f / 32.0f;
  static constexpr float kGravity = 1.0f / 64.0f;
  static constexpr float kClearance = 1.0f;  // kept between a reset kedama and the restarting player

  // The colour of the half it comes out of (CapsuleColour).
  explicit CapsuleKedama(int colour);

  // Facing left its right edge is on x and it walks left, else its left
  // edge and it walks right; its bottom on the whole part of y.
  void Init(float x, float y, bool facingLeft);
  // It is set up by Init: the place does nothing.
  void SetPosition(int, int) override {}
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // Back on the bottle's floor, but never on the player's restart spot:
  // one there goes a tile aside of it, walking away.
  void Reset() override;

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float vx = -kWalkSpeed;
  float vy = 0.0f;
  float prevVx = -kWalkSpeed;
  float prevVy = 0.0f;
  int animationCounter = 0;

 private:
  Drawable walking[2];
  Drawable turning;
};
