#pragma once
// The magenta kedama: a big kedama of three hit points that rests, then
// charges toward the player with a looping sound, leaping over walls and
// edges; each stomp squashes it for a while and takes one hit point.
#include "actors/Kedama.h"

class MagentaKedama : public Kedama {
 public:
  enum Mode : int { kResting = 0, kCharging = 1, kLeaping = 2, kSquashed = 3 };

  MagentaKedama();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void Reset() override;
  bool Defeat(std::uint8_t facing) override;

  int mode = kResting;
  std::uint8_t facing = 1;
  int hitPoints = 3;  // damage survives a miss
  int frameCounter = 0;
  Drawable walk1;
  Drawable walk2;
  Drawable squashed;
  Drawable leap;
  int timer = 0;

 protected:
  void Start() override;
  void Park() override;
  bool Touchable() const override { return state == kActorActive && mode != kSquashed; }
  bool Stomp(Player& player) override;
  void Shot(std::uint8_t shotFacing, std::uint8_t lob) override { LobOnly(shotFacing, lob); }

 private:
  void Gravity();
  void Drive();
  void StartLeap();
  // The mode's step: timers and speeds.
  void Step();
  // On a block: knocked out when it is bumped; a charge leaps at edges.
  void Land();
};
