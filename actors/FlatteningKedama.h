#pragma once
// The kedamas whose contact rules the yellow and the green share: a plain
// stomp or a broom swing leaves the flattened body, a hip drop, a shot, the
// dark form or a bumped block flings it away with a cry.
#include "actors/Kedama.h"

class FlatteningKedama : public Kedama {
 public:
  bool Defeat(std::uint8_t facing) override;

  std::uint8_t stomped = 0;

 protected:
  FlatteningKedama(float width, float height, int colour) : Kedama(width, height), colour_(colour) {}

  bool Swing(Player& player) override;
  bool Stomp(Player& player) override;
  bool Knock(std::uint8_t facing) override;
  void Shot(std::uint8_t facing, std::uint8_t lob) override;

 private:
  int colour_;
};
