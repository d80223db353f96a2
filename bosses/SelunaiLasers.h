#pragma once
// What Selunai's laser kedamas (LaserTurretKedama, LaserKedama) share: the
// white kedama's picture, half seen through, and their lasers.
class Camera;
class Drawable;

void BindLaserKedamaPicture(Drawable& picture);
// The 64 x 64 picture with its lower left corner at (x, y) area pixels,
// moved right by shift pixels and turned by turn (4096ths of a turn).
void DrawLaserKedama(Drawable& picture, const Camera& camera, float x, float y, float shift, int turn);
// A laser 8 pixels thick, blended additively, from (x, y) along angle
// starting startOffset tiles out, hurting from its 40th update to activeTo.
void FireKedamaLaser(const char* picture, float x, float y, float startOffset, int angle, int activeTo);
