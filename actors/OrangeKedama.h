#pragma once
// The orange kedama: it hovers as a cloud when it comes into view, bursts
// out of it with a crash, leaving a dark mark where it hid, and chases the
// player on foot, jumping walls on its way toward the player. Once defeated
// it stays listed for the rest of the stage, drawing only its mark.
#include "actors/Kedama.h"
#include "engine/FrameSet.h"

class OrangeKedama : public Kedama {
 public:
  enum Mode : int { kCloud = 0, kBursting = 1, kWalking = 2, kInAir = 3, kDefeated = 4 };

  OrangeKedama();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  void Reset() override;
  bool Defeat(std::uint8_t facing) override;

  int mode = kCloud;
  unsigned int frameCounter = 0;
  FrameSet<2> walk;
  FrameSet<2>::Iter walkFrame;
  Drawable rising;
  Drawable air;
  Drawable shadow;
  FrameSet<2> cloud;
  FrameSet<2>::Iter cloudFrame;
  std::uint8_t shadowMark = 0;  // set at the first burst, kept for good

 protected:
  bool Touchable() const override { return state == kActorActive && mode >= kBursting && mode <= kInAir; }
  bool Swing(Player& player) override;
  bool Stomp(Player& player) override;
  bool Shootable() const override { return state == kActorActive && (mode == kBursting || mode == kWalking); }
  void Shot(std::uint8_t facing, std::uint8_t lob) override;

 private:
  void Gravity() { vy -= 1.0f / 64.0f; }
  void Pursue();
  // The sweep, which also puts the box back out of the blocks it met.
  std::uint32_t SweepStrict();
  // A frame of the chase on foot or in the air: gravity, pursuit, sweep.
  std::uint32_t Run();
  void Step();
};
