#pragma once
// The quad of a boss's (or its helper's) picture standing on its box.
#include "engine/Sprite.h"

class Camera;

// size x size view pixels, centred on centreX with its bottom on bottom
// (area tiles), placed by the camera's view (none: the view at the map's
// origin).
Sprite BodySprite(const Camera* camera, float centreX, float bottom, float size = 64.0f);
