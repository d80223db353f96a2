#pragma once
// The blue kedama: a big walker that turns at walls, edges and other
// bodies; a stomp squeezes it, and after a short pause it runs on small at
// three times its speed.
#include "actors/Kedama.h"

class BlueKedama : public Kedama {
 public:
  enum Form : int { kBig = 0, kSmall = 1, kSquashed = 2 };

  BlueKedama();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void InteractWithActors() override { BounceOffActors(); }
  void Reset() override;
  bool Defeat(std::uint8_t facing) override;

  int form = kBig;
  float prevVx;
  int frameCounter = 0;
  Drawable walk1;
  Drawable walk2;
  Drawable turn;
  std::uint8_t stomped = 0;

 protected:
  void Start() override;
  bool Swing(Player& player) override;
  bool Stomp(Player& player) override;
  void Shot(std::uint8_t facing, std::uint8_t lob) override;
};
