/*
 * Draws the village backdrop from back to front: a sky strip whose texture drifts with the frame
 * count, a far mountain, then three field and grass planes from farthest to nearest. Vertical
 * scroll lowers the mountain and ground by 16 pixels per unit of cy, and horizontal scroll slides
 * their textures at rates that grow toward the front.
 */
#include "stage/VillageBackground.h"

VillageBackground::VillageBackground() {
  LoadTexture(sky_, "Img\\Back\\Village\\Sky.png", 1, 0);
  LoadTexture(mountain_, "Img\\Back\\Village\\Mountain.png", 1, 0);
  LoadTexture(field_, "Img\\Back\\Village\\Field.png", 1, 0);
  LoadTexture(grass_, "Img\\Back\\Village\\Grass.png", 1, 0);
  skySprite_.SetRect(-192.0f, 480.0f, 832.0f, 32.0f);
  skySprite_.texRect = TexRect{0.0f, 0.0f, 2.0f, 1.0f};
}

void VillageBackground::Draw() {
  const ScrollView view = Scroll();
  const float a = 16.0f * view.cy;
  const float b = view.cx / 20.0f;
  Sprite sky;
  sky.CopyFrom(skySprite_);
  ShiftTexture(sky, static_cast<float>(frameCount) / 8192.0f);
  sky_.Draw(sky, 0, 0);

  Sprite mountain(-960.0f, 768.0f - a, 1600.0f, -a);
  mountain.SetDepth(2400.0f);
  mountain.texRect = TexRect{b / 16.0f, 0.0f, b / 16.0f + 1.0f, 1.0f};
  mountain_.Draw(mountain, 0, 0);

  const float repeats[4] = {0.0f, 4.0f, 6.0f, 8.0f};
  // Counting down draws the farthest plane first; n = 3 spans depth 2400 to 1600, and n = 1 spans
  // 800 to 0.
  for (int n = 3; n >= 1; --n) {
    const float f = static_cast<float>(n);
    const float far = 800.0f * f;
    const float near = 800.0f * (f - 1.0f);
    // A ground plane from its far edge to its near edge.
    Sprite field(-320.0f * f, 32.0f - a, 640.0f + 320.0f * f, -a);
    field.SetDepths(far, far, near, near);
    field.texRect = TexRect{b / 4.0f, 0.0f, (f + 1.0f) / 2.0f + b / 4.0f, 1.0f};
    field_.Draw(field, 0, 0);
    Sprite grass(-320.0f * f, 80.0f - a, 640.0f + 320.0f * f, -a);
    grass.SetDepth(near);
    grass.texRect = TexRect{b, 0.0f, b + repeats[n], 1.0f};
    grass_.Draw(grass, 0, 0);
  }
}
