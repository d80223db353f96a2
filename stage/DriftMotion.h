#pragma once
// The motion of a quad that drifts across the view at its own speed and with
// a share of the camera's movement, wrapping round to the other side as soon
// as it has left the view completely (clouds, petals, Rifta's eyes).
#include <cstdint>

// One axis: start + count x speed - camera x parallax x 32, brought back
// into view with a period of span + size (span: 640 or 480).
float DriftPosition(float start, float speed, std::int32_t count, float camera, float parallax, float size, float span);

class DriftMotion {
 public:
  void SetMotion(float speedX, float speedY, float parallaxX, float parallaxY);
  void Update() { count += 1; }
  // The quad's left and bottom edge for a camera origin in tiles.
  float Left(float cameraX) const { return DriftPosition(x, speedX, count, cameraX, parallaxX, width, 640.0f); }
  float Bottom(float cameraY) const { return DriftPosition(y, speedY, count, cameraY, parallaxY, height, 480.0f); }

  float x = 0.0f;  // start of the left and bottom edge (view pixels)
  float y = 0.0f;
  float height = 0.0f;
  float width = 0.0f;
  float parallaxX = 0.0f;
  float parallaxY = 0.0f;
  float speedX = 0.0f;
  float speedY = 0.0f;
  std::int32_t count = 0;
};
