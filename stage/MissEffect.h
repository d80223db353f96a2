#pragma once
// The player's death picture during a miss: 64 x 64 pixels on the player's
// feet, dropping out of the view ever faster. Held and run by the stage's
// miss state; it only shows.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "stage/Camera.h"
#include "stage/TumblingSprite.h"

class MissEffect : public Task {
 public:
  static constexpr float kStartSpeed = 5.0f;    // pixels a frame, downward
  static constexpr float kAcceleration = 0.5f;  // pixels a frame, each frame

  MissEffect() : Task(0xF000, 0xF000) {}

  // centreX and bottom in tiles; the facing is not used.
  void InitWithCamera(float centreX, float bottom, std::uint8_t facing, const Handle<Camera>& stageCamera);
  // The same drawn in view pixels, without a camera.
  void Init(float centreX, float bottom, std::uint8_t facing = 1);
  void Update() override;
  void Draw() override;

  TumblingSprite body;
  Drawable picture;
  float speed = 0.0f;
};
