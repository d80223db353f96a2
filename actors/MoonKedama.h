#pragma once
// The big black kedama rolling round a moon: a 2 x 2 tile solid obstacle of
// four invisible solid blocks that it puts into its map on its first active
// frame, and that stays after the kedama's defeat. It circles without end,
// counter-clockwise or clockwise, standing upright on the moon.
#include "actors/Kedama.h"

class MoonKedama : public Kedama {
 public:
  static constexpr int kStep = 10;  // of the angle a frame, 4096 to a turn

  // clockwise 0 starts leftward, 1 rightward.
  explicit MoonKedama(int clockwise);

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  bool TouchPlayer(Player& player) override;
  void Reset() override { state = kActorWaiting; }
  bool Defeat(std::uint8_t facing) override;

  std::uint8_t alive = 1;
  float orbitX = 0.0f;
  float orbitY = 0.0f;
  float dx = 0.0f;  // the orbit point's change in the last frame
  float dy = 0.0f;
  int angle = 0;
  float moonX = 0.0f;
  float moonY = 0.0f;
  std::uint8_t clockwise;
  int frameCounter = 0;
  Drawable pictures[2];
  Drawable moon;
  std::uint8_t moonBuilt = 0;

 protected:
  bool Shootable() const override { return state == kActorActive && alive != 0; }
  void Shot(std::uint8_t facing, std::uint8_t lob) override { LobOnly(facing, lob); }

 private:
  void Orbit();
  // The moon's four solid cells, those that lie inside the map.
  void BuildMoon();
};
