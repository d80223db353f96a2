/*
 * Gives the two laser kedamas their shared picture, drawing and laser. The picture is bound from
 * the texture manager, DrawLaserKedama places it in view pixels each frame, and FireKedamaLaser
 * fills in a LaserBeam launched through LaunchBullet.
 */
#include "bosses/SelunaiLasers.h"

#include "actors/LaserBeam.h"
#include "actors/LaunchBullet.h"
#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/Camera.h"

void BindLaserKedamaPicture(Drawable& picture) {
  picture.SetTexture(gTextureManager->Get("Img\\Object\\k-white\\kedamaG1.png"), 0, 0);
}

void DrawLaserKedama(Drawable& picture, const Camera& camera, float x, float y, float shift, int turn) {
  // x and y are already in pixels, so only the view origin is scaled by 32.
  const float x0 = x - camera.viewX * 32.0f;
  const float y0 = y - camera.viewY * 32.0f;
  Sprite quad(x0, y0 + 64.0f, x0 + 64.0f, y0);
  // The shift and the turn are applied only when non-zero.
  if (shift != 0.0f) quad.Translated(quad, shift, 0.0f, true);
  if (turn != 0) quad.Rotated(quad, turn, true);
  quad.SetAlpha(128);
  picture.Draw(quad, 0, 0);
}

void FireKedamaLaser(const char* picture, float x, float y, float startOffset, int angle, int activeTo) {
  LaunchBullet<LaserBeam>([&](LaserBeam& laser) {
    laser.SetImage(picture, 8.0f);
    laser.SetOrigin(x, y, 0.0f, 0.0f);
    laser.SetActiveWindow(40, activeTo);
    laser.startOffset = startOffset;
    laser.SetAngle(angle);
    laser.additive = 1;
  });
}
