#pragma once
// The long slab of rock on which Pyrell is fought, rocking like a seesaw
// about the pivot (10, 5) over a band of lava: 22.5 degrees each way over
// 256 frames. The player rides it like a lift, sliding slowly toward its
// lower end and off its ends into the lava. Placing the slab makes Pyrell
// (PyrellBoss), who stands on it. Its geometry is the map's own: the arena
// is one screen at the map's origin.
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/SpriteGrid.h"
#include "stage/Actor.h"

class PyrellBoss;

class PyrellArena : public AreaActor {
 public:
  static constexpr float kPivotX = 10.0f;
  static constexpr float kPivotY = 5.0f;
  static constexpr int kLavaColumns = 161;

  PyrellArena();

  // The slab's picture, then Pyrell: made, linked to this arena, placed
  // and appended to the map's actors.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  // Lands a player coming down on the slab; slides a rider toward the
  // lower end and lets it fall off beyond either end.
  bool TouchPlayer(Player& player) override;
  // A rider one tile wide at distance along the slab from the pivot: its
  // left edge and bottom (place set), or the distance from them.
  void CarryRider(float& x, float& y, float& distance, bool place) override;
  // After the player's miss the rocking starts again from level.
  void Reset() override;

  // The slab's height at x (the line through the pivot at the tilt).
  float HeightAt(float x) const;

  float length = 16.0f;
  int rockSpeed = 2;
  int rockPhase = 0;
  int angle = 0;  // the tilt, 4096ths of a turn, -256 to 256
  int previousAngle = 0;
  int counter = 0;
  Handle<PyrellBoss> boss;

 private:
  Drawable rock;
  Sprite rockQuad;
  Drawable lava;
  SpriteGrid lavaGrid;
};
