#pragma once
// One of the stage's stars: touching it adds one to the stars collected; it
// then fades out over 60 updates and removes itself. It works from its
// making and is not brought back by a miss.
#include <cstdint>

#include "actors/BoxActor.h"
#include "engine/FrameSet.h"

class StarItem : public BoxActor {
 public:
  static constexpr int kFrames = 12;
  static constexpr int kFrameUpdates = 4;  // per animation frame
  static constexpr int kFadeUpdates = 60;

  StarItem();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;

  int fadeCounter = 0;  // updates since it was taken (counting before too)
  int tick = 0;
  FrameSet<kFrames> frames;
  FrameSet<kFrames>::Iter frame = frames.Begin();
  std::uint8_t available = 1;
};
