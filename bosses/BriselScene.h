#pragma once
// The frog's tongue: the scene its trigger starts on the way to Brisel. The
// ground shakes while the player drops to the floor, the tongue shoots in,
// holds the player and pulls it away, the frog stands in its place while the
// camera pans left; after a fade the player is in the frog's stomach (the
// area of pipe link 16's exit, which becomes the restart point), falls in
// after a wipe, and Brisel talks. Play then resumes in the stomach.
#include "bosses/StagedScene.h"
#include "engine/Drawable.h"

class BriselScene : public StagedScene {
 public:
  enum Stage : int {
    kShaking = 0,
    kTongueShoots = 1,
    kTongueHolds = 2,
    kPulledAway = 3,
    kFrogStands = 4,
    kFading = 5,
    kWiping = 6,
    kFalling = 7,
    kTalking = 8,
  };
  static constexpr int kStomachLink = 16;
  static constexpr float kLandingX = 14.0f;  // the player's centre in the stomach
  static constexpr float kLandingBottom = 1.0f;
  static constexpr float kFloorPixels = 96.0f;  // the lowest the dropping player goes

  // Loads its pictures and the talk, and silences the stage.
  explicit BriselScene(const Handle<Controller>& input);

  void Update() override;
  // The map's background, tiles and actors, the stage's pictures, the
  // effects, and in the talk the script.
  void Draw() override;

  // The player's picture: its box's centre x and bottom in area pixels,
  // taken in the first update; the bottom drops to the floor while the
  // ground shakes.
  float pictureX = 0.0f;
  float pictureY = 0.0f;

 private:
  void EnterStomach();
  // How far above its place the falling player is drawn.
  float FallRaise() const;

  Drawable stand;
  Drawable frog;
  Drawable tongueTip;
  Drawable tongueBody;
};
