#pragma once
// Where the trick bosses draw their bodies: a square picture in view pixels,
// centred horizontally on the body and standing on its bottom, relative to
// the camera's view origin (none: the map's origin).
#include "engine/Sprite.h"

class Camera;

// size x size pixels; mirrored flips it left to right.
Sprite StandingQuad(const Camera* camera, float centreX, float bottom, float size, bool mirrored);

// The same square centred on (centreX, centreY) in tiles.
Sprite CentredQuad(const Camera* camera, float centreX, float centreY, float size, bool mirrored);
