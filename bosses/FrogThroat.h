#pragma once
// The frog's throat in its stomach, where Brisel is fought: a solid body at
// tiles x 13 to 15, y 12 to 14 wherever it is placed, drawn at a fixed place
// on the screen. Whatever defeats actors strikes it: it shakes the screen and
// shows its struck animation, calming down after 120 frames; the eighth
// strike starts FrogScene 30 frames later (later while another scene runs),
// which ends the stage.
#include <cstdint>

#include "engine/FrameSet.h"
#include "stage/Actor.h"

class FrogThroat : public AreaActor {
 public:
  static constexpr int kHits = 8;
  static constexpr int kCalmFrames = 120;
  static constexpr int kSceneDelay = 30;

  FrogThroat();

  // Stores the cell; the box stays where the throat is.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  // After a miss the reaction ends; a throat struck for the last time keeps
  // it, so that its scene still starts.
  void Reset() override;
  // Struck: answers true.
  bool Defeat(std::uint8_t facing) override;

  float left = 13.0f;
  float top = 14.0f;
  float right = 15.0f;
  float bottom = 12.0f;
  std::uint8_t reacting = 0;
  int frameCounter = 0;
  int hitsLeft = kHits;
  std::uint8_t defeated = 0;
  int reactionCounter = 0;
  FrameSet<4> idle;
  FrameSet<4>::Iter idleFrame;
  FrameSet<8> struck;
  FrameSet<8>::Iter struckFrame;
};
