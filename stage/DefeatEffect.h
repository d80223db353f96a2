#pragma once
// The body of a defeated enemy: thrown up toward its facing side, spinning,
// until it falls out of the view (flying), or lying flat where it was
// stomped and fading out (squashed). An effect task of the current map.
#include <cstdint>
#include <string>

#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "stage/Camera.h"
#include "stage/TumblingSprite.h"

class DefeatEffect : public Task {
 public:
  enum Mode : int { kFlying = 0, kSquashed = 1 };
  static constexpr int kColourKinds = 10;
  static constexpr int kFadeFrames = 128;

  DefeatEffect() : Task(0xF000, 0xF000) {}

  // centreX and bottom in tiles; facing 1 right; colourKind 0 to 9 (9 the
  // horned drinker's fall, the others a kedama colour). Any other kind
  // makes a dead effect.
  void Init(float centreX, float bottom, std::uint8_t facing, int colourKind, std::uint8_t big,
            const Handle<Camera>& stageCamera, int mode);
  void Update() override;
  void Draw() override;

  // The picture of a colour kind (kind 0 to 9).
  static std::string PicturePath(int colourKind);

  TumblingSprite body;
  Drawable picture;
  int fadeCount = 0;
  int mode = kFlying;
};
