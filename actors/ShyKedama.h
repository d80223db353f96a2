#pragma once
// The white ghost-like kedama: it drifts toward the player while the
// player's back is turned, fading in, and slows down and fades out while the
// player faces it. It passes through blocks, and hurts only when almost
// fully shown.
#include "actors/Kedama.h"
#include "engine/FrameSet.h"

class ShyKedama : public Kedama {
 public:
  static constexpr int kShown = 12;  // of the appearance

  ShyKedama();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  void Reset() override;
  bool Defeat(std::uint8_t facing) override;

  float prevVx = 0.0f;
  float prevVy = 0.0f;
  int appearance = 0;  // 0 hidden to kShown
  std::uint8_t hiding = 1;
  int frameCounter = 0;
  FrameSet<2> frames;
  FrameSet<2>::Iter frame;
  Drawable face;

 protected:
  bool Touchable() const override { return state == kActorActive && appearance >= 11; }
  float ContactVy() const override { return 0.0f; }
  bool Stomp(Player& player) override;
  bool Shootable() const override { return state == kActorActive && hiding == 0; }
  void Shot(std::uint8_t facing, std::uint8_t lob) override { LobOnly(facing, lob); }

 private:
  void Drift();
};
