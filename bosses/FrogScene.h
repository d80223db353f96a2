#pragma once
// The frog spits the player out: the scene the throat starts at its eighth
// strike. The throat freezes, the stomach shakes harder and harder, a fade
// takes the player to the area of pipe link 1's exit, where a wipe shows the
// frog with the camera far to the left; the camera pans back, the player
// slides in, and the stage ends in the boss course clear with the player
// hidden (its two pictures are taken of that last frame).
#include "bosses/StagedScene.h"
#include "engine/Drawable.h"
#include "engine/Sprite.h"

class FrogScene : public StagedScene {
 public:
  enum Stage : int {
    kThroat = 0,
    kFreezing = 1,
    kShaking = 2,
    kWiping = 3,
    kFrogShown = 4,
    kSliding = 5,
  };
  static constexpr int kExitLink = 1;
  static constexpr float kLandingX = 80.0f;
  static constexpr float kLandingBottom = 3.0f;

  // Loads its pictures, puts the throat's in place, silences the stage.
  explicit FrogScene(const Handle<Controller>& input);

  void Update() override;
  // Every layer of the map, the stage's pictures (and the player where it
  // is shown), the transition, then the effects.
  void Draw() override;

 private:
  // A shake and a crash every 20th frame of the stage, growing with it.
  void Shake() const;
  void LeaveTheFrog();

  Drawable throat;
  Drawable frozenThroat;
  Drawable frog;
  Drawable brake;
  Sprite throatQuad;
};
