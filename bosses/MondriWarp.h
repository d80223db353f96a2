#pragma once
// Mondri's wave over the whole screen: every flat vertex that a sprite
// projects is pushed along sine and cosine waves of its back-buffer
// position that run with time; the amplitude climbs one step a frame toward
// 180 steps per level (one level per hit she has taken) and sinks 8 a frame
// once it is there, a slow saw-tooth; level 0 lets it die away.
#include "engine/Sprite.h"

class MondriWarp : public ScreenWarp {
 public:
  static constexpr int kStepsPerLevel = 180;
  static constexpr int kSink = 8;

  // Unpublishes itself (gScreenWarp) when it is the published warp.
  ~MondriWarp() override;

  float MapX(float x, float y) override;
  float MapY(float x, float y) override;
  // One frame toward the level's amplitude, and time on.
  void Update(int level);

  int time = 0;
  int amplitude = 0;
};
