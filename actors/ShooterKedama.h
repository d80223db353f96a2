#pragma once
// The pipe shooter: a kedama in a floor pipe (or hanging in a ceiling pipe)
// that, unless the player stands near the pipe, comes out, fires one bullet
// aimed at the player and goes back. One a boss made (spawned) is finished
// after one cycle.
#include "actors/Kedama.h"

class ShooterKedama : public Kedama {
 public:
  enum Phase : int { kHidden = 0, kComingOut = 1, kOut = 2, kGoingBack = 3 };

  ShooterKedama(int ceiling, int spawned);

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void Reset() override;
  bool Defeat(std::uint8_t facing) override { return CryAndFinish(facing, kKedamaGreen); }

  int phase = kHidden;
  std::uint8_t ceiling;
  unsigned counter = 0;
  Drawable picture;
  std::uint8_t spawned;

 protected:
  float ContactVx() const override { return 0.0f; }
  float ContactVy() const override { return 0.0f; }
  bool Swing(Player& player) override;
  bool Stomp(Player& player) override;
  bool Shootable() const override { return state == kActorActive && phase != kHidden; }
  void Shot(std::uint8_t facing, std::uint8_t lob) override { DefeatForShot(facing, lob); }

 private:
  // The body's bottom (floor kind) or top (ceiling kind) edge, out by
  // `out` tiles of the one it comes out by.
  void PlaceOut(float out);
  bool PlayerClose() const;
};
