#pragma once
// The owner of a background (an area map's, the title's, the ending's): it
// builds one by kind and variant and advances its scroll counter by a step
// after every update.
#include <cstdint>

#include "engine/Handle.h"
#include "stage/Background.h"

class BackgroundHolder {
 public:
  virtual ~BackgroundHolder() = default;

  // Kinds 0 forest, 1 lake, 2 night sky, 3 village, 4 volcano, 5 Crimor
  // (variant 0 with the wall, 1 without), 6 Heaven (variants 0 to 2),
  // 7 Eternal, 8 Rifta, 12 stomach; any other kind keeps the one held.
  void Create(int kind, int variant);
  // Each does nothing while no background is held. An empty camera handle
  // leaves the background without one.
  void AttachCamera(const Handle<Camera>& camera);
  void Update();
  void Draw();

  std::int32_t step = 0;
  Handle<Background> background;
};
