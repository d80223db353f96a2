#pragma once
// Kind 8: a picture on a 23 x 18 mesh whose columns and rows sway on two
// cosine waves, under sixteen eyes of growing size that drift with parallax
// and watch the player.
#include <vector>

#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/SpriteGrid.h"
#include "stage/Background.h"
#include "stage/RiftaEye.h"

class RiftaBackground : public Background {
 public:
  static constexpr int kColumns = 23;
  static constexpr int kRows = 18;

  RiftaBackground();
  void Update() override;
  void Draw() override;
  // Places the mesh's columns and rows for the current frame count; the
  // mesh overhangs the view by one cell on every side.
  void Warp();

  Handle<Drawable> surface;
  Handle<SpriteGrid> mesh;             // point (row, column), row 0 at the bottom
  std::vector<Handle<RiftaEye>> eyes;  // small and far first
};
