#pragma once
// The yellow kedama: it walks, turns toward the player and walks on, then
// makes two small hops and one high jump, and walks again. A plain stomp
// leaves its flattened body.
#include "actors/Kedama.h"

class YellowKedama : public Kedama {
 public:
  enum Mode : int { kWalking = 0, kWalkingToward = 1, kFirstHop = 2, kSecondHop = 3, kHighJump = 4 };

  YellowKedama();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void InteractWithActors() override { BounceOffActors(); }
  void Reset() override;
  bool Defeat(std::uint8_t facing) override;

  int mode = kWalking;
  int timer = 0;
  int frameCounter = 0;
  Drawable walk1;
  Drawable walk2;
  Drawable air1;
  Drawable air2;
  std::uint8_t stomped = 0;

 protected:
  void Start() override { vx = SpeedTowardPlayer(); }
  bool Swing(Player& player) override;
  bool Stomp(Player& player) override;
  bool Knock(std::uint8_t facing) override;
  void Shot(std::uint8_t facing, std::uint8_t lob) override;

 private:
  float SpeedTowardPlayer() const;
};
