#pragma once
// The endless hall that the Eternal and Heaven backgrounds share: square
// pillars every 800 pixels, beams, a ceiling and a floor plane, a lower wall
// and wall panels repeating with the pillars, and a black cap above.
#include <cstdint>
#include <string>

#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/Background.h"

class CorridorHall {
 public:
  // The colour of the pillar's front face and of the ceiling plane differs
  // between the two halls.
  explicit CorridorHall(std::uint32_t lightColour);

  // The pillar, beam and wall images of a folder such as "Img\Back\Eternal\".
  void LoadImages(const std::string& folder);

  // The horizontal offsets of the three panel positions for a view at sx.
  static void PanelOffsets(float sx, float (&offsets)[3]);
  // The panel (coloured by the caller) through the three positions.
  void DrawPanels(Drawable& image, const Sprite& panel, const ScrollView& view);
  void DrawBlackCap(const ScrollView& view);
  // The ceiling plane and then the floor plane, slid by k.
  void DrawPlanes(const ScrollView& view, float k);
  // The lower wall when the floor is in view, then the pillars.
  void DrawWallAndPillars(const ScrollView& view);
  // The top beam and then the bottom beam, slid by k.
  void DrawBeams(const ScrollView& view, float k);

  Sprite panel;

 private:
  void DrawPillar(float dx, float dy);
  void DrawSlid(Drawable& image, const Sprite& piece, const ScrollView& view, float k);

  Drawable pillar_;
  Drawable beam_;
  Drawable wall_;
  Drawable cap_;
  Sprite pillarLeft_;
  Sprite pillarRight_;
  Sprite pillarFront_;
  Sprite topBeam_;
  Sprite ceiling_;
  Sprite bottomBeam_;
  Sprite floor_;
  Sprite lowerWall_;
  Sprite capSprite_;
};
