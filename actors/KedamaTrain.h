#pragma once
// A line of five kedamas: the head walks by its own rules and the four
// followers are drawn where the head was 24, 48, 72 and 96 walking frames
// before, kept in a history of the head's last 120 boxes. The calm train is
// yellow with a flower on its head; the first stomp knocks the flower off
// and stuns it for 60 frames, after which it is red, walks twice as fast
// and keeps turning toward the player. One actor: all five share its state,
// score and defeat.
#include "actors/Kedama.h"

class KedamaTrain : public Kedama {
 public:
  enum Mode : int { kCalm = 0, kAngry = 1, kStunned = 2 };
  static constexpr int kHistory = 120;
  static constexpr int kSpacing = 24;  // walking frames between two bodies

  KedamaTrain();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void InteractWithActors() override { BounceOffActors(); }
  bool TouchPlayer(Player& player) override;
  void Reset() override;
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;
  bool Defeat(std::uint8_t facing) override;

  // The head's box k walking frames ago (0: now).
  int Entry(int k) const { return (cursor - k + kHistory) % kHistory; }

  // The head's box (Kedama's left, top, right, bottom) at the cursor and
  // the ones before it, one ring per edge.
  float historyLeft[kHistory];
  float historyTop[kHistory];
  float historyRight[kHistory];
  float historyBottom[kHistory];
  int cursor = 0;
  int mode = kCalm;
  int frameCounter = 0;
  int animationCounter = 0;
  Drawable calm[2];
  Drawable angry[2];
  Drawable flower;

 protected:
  void Start() override;
  void Park() override { Reset(); }
  void Shot(std::uint8_t facing, std::uint8_t lob) override { LobOnly(facing, lob); }

 private:
  static constexpr float kSpeed = 1.0f / 64.0f;

  void Walk();
  // Every entry on the home cell.
  void FillHistory();
  void StoreHead();
};
