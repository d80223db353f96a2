#pragma once
// Medrel's scene, started by the MedrelBottle once the player comes near:
// the player lands and faces her, she talks ("Data\Event\MedrelEvent.dat"),
// the glass under the player breaks and the player's picture falls through
// the open bottle top; a fade, the move into the bottle (the area of the
// pipe exit of link 15: the player at x 10 on the floor, the restart point
// there, every actor of the bottle updated once), and a wipe into the
// fight. The player is frozen throughout.
#include "bosses/StagedScene.h"
#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

class MedrelScene : public StagedScene {
 public:
  enum Stage : int {
    kLanding = 0,
    kTalking = 1,
    kStanding = 2,
    kBreaking = 3,
    kFalling = 4,
    kFading = 5,
    kWiping = 6,
    kDone = 7,
  };
  static constexpr int kLandingFrames = 60;
  static constexpr int kStandFrames = 30;
  static constexpr int kBreakFrames = 20;
  static constexpr int kFallFrames = 60;
  static constexpr int kBottleLink = 15;
  static constexpr float kBottleX = 10.0f;
  static constexpr float kBottleFloor = 1.0f;

  explicit MedrelScene(const Handle<Controller>& input);

  void Update() override;
  // The tiles only, Medrel on her bottle and the player or its picture,
  // falling; the transitions.
  void Draw() override;

  Sprite fallingSprite;
  float fallOffset = 0.0f;

 private:
  void ChooseImages();
  void MoveIntoBottle();

  Drawable standPicture;
  Drawable medrel;
  Drawable closedTop;
  Drawable openTop;
};

// Medrel standing on her bottle, fixed in the view: her picture, and the
// bottle's top across the bottom of the view.
void DrawMedrelOnBottle(Drawable& medrel, Drawable& bottleTop);
