#pragma once
// Kind 4: a rock wall behind a rippling lake of lava. The surface is a
// height field of 160 columns by 6 rows kept as a ring of four segments of
// 40 columns, moved by a discrete wave equation and drawn as four meshes
// whose rows recede in depth; the ring follows the view, so the lava never
// ends. Fixed tables: nothing is allocated after construction.
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/SpriteGrid.h"
#include "stage/Background.h"

class VolcanoBackground : public Background {
 public:
  static constexpr int kSegments = 4;
  static constexpr int kColumns = 40;  // per segment; the mesh has one more
  static constexpr int kRows = 6;

  VolcanoBackground();
  void Update() override;
  void Draw() override;

  // Row r rests at 10 r; rows 0 and 5 never move.
  static float BaseLevel(int row) { return 10.0f * static_cast<float>(row); }

  Handle<SpriteGrid> mesh[kSegments];
  // Column kColumns mirrors column 0 of the next segment.
  float height[kSegments][kColumns + 1][kRows];
  float speed[kSegments][kColumns][kRows];

 private:
  Drawable rock_;
  Drawable lava_;
};
