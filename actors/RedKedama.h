#pragma once
// The red kedama: it waits below the bottom of the map and, every 480
// frames (the first time after 240 or 480, by variant), leaps up through the
// blocks and falls back out of the map. Only a hip drop or a lobbed shot
// during a leap defeats it.
#include "actors/Kedama.h"

class RedKedama : public Kedama {
 public:
  // variant 0 leaps first after 240 frames of activity, 1 after 480.
  explicit RedKedama(int variant);

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void Reset() override;
  bool Defeat(std::uint8_t facing) override;
  // The red kedama reports no body to other actors.
  bool GetBody(float&, float&, float&, float&, float&) override { return false; }

  int leaping = 0;
  int wait = 0;
  Drawable picture;
  int variant;

 protected:
  float ContactVx() const override { return 0.0f; }
  bool Stomp(Player& player) override;
  void Shot(std::uint8_t facing, std::uint8_t lob) override;
};
