#pragma once
// The yellow kedama: it walks, turns toward the player and walks on, then
// makes two small hops and one high jump, and walks again. A plain stomp
// leaves its flattened body.
#include "actors/FlatteningKedama.h"

class YellowKedama : public FlatteningKedama {
 public:
  enum Mode : int { kWalking = 0, kWalkingToward = 1, kFirstHop = 2, kSecondHop = 3, kHighJump = 4 };

  YellowKedama();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void InteractWithActors() override { BounceOffActors(); }
  void Reset() override;

  int mode = kWalking;
  int timer = 0;
  int frameCounter = 0;
  Drawable walk1;
  Drawable walk2;
  Drawable air1;
  Drawable air2;

 protected:
  void Start() override { vx = SpeedTowardPlayer(); }

 private:
  float SpeedTowardPlayer() const;
};
