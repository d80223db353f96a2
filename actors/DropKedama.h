#pragma once
// The drop kedama: a large black kedama hanging over two columns. When the
// player passes under it, it drops like a weight onto the first block under
// either column, rests, and climbs back to its perch. Only the dark form and
// lobbed shots defeat it; a hip drop onto it throws the player back up.
#include "actors/Kedama.h"

class DropKedama : public Kedama {
 public:
  enum Mode : int { kHanging = 0, kDropping = 1, kResting = 2, kClimbing = 3 };

  DropKedama();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  // It acts in every state, parked or waiting too.
  bool TouchPlayer(Player& player) override;
  void Reset() override;
  bool Defeat(std::uint8_t facing) override;

  int mode = kHanging;
  int counter = 0;
  Drawable picture;

 protected:
  // Struck in every state, waiting too.
  bool Shootable() const override { return true; }
  void Shot(std::uint8_t facing, std::uint8_t lob) override { LobOnly(facing, lob); }

 private:
  // On its perch: across the columns x and x + 1.
  void PlaceHome() override;
  void Step();
};
