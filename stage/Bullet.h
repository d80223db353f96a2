#pragma once
// The base of the hostile projectiles. Bullets are not actors: they live in
// an area map's bullet list, pass through blocks and actors, and only ever
// hurt the player. Each play frame the stage calls Update, then the hit test
// HitPlayer, and drops the bullet once its dead flag is set. Units: tiles,
// y up; the view of the camera is 20 x 15 tiles.
#include <cstdint>
#include <string>

#include "engine/Drawable.h"

class Camera;
class Player;

class Bullet {
 public:
  Bullet(Player* player, Camera* camera) : player(player), camera(camera) {}
  Bullet(const Bullet&) = delete;
  Bullet& operator=(const Bullet&) = delete;
  virtual ~Bullet() = default;

  // The hit box: w x h tiles centred on (cx, cy).
  virtual void SetBox(float cx, float cy, float w, float h);
  virtual void Update() = 0;
  virtual void Draw() = 0;
  // Box bullets: on overlap (edges touching do not count) a hip-dropping
  // player scores 10 per star collected (10 with none) and an invincible
  // one is spared; otherwise the player is hit. The bullet dies either way.
  virtual void HitPlayer();

  float CentreX() const { return (left + right) * 0.5f; }
  float CentreY() const { return (top + bottom) * 0.5f; }

  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  Player* player;
  Camera* camera;
  std::uint8_t dead = 0;

 protected:
  // Dead once the box is more than 3 tiles outside the view.
  void KillIfOffView();
  // The box moved by (dx, dy).
  void MoveBy(float dx, float dy) {
    left += dx;
    bottom += dy;
    right = left + width;
    top = bottom + height;
  }
  // Segment bullets: the player is hit when the segment crosses its box,
  // unless it is hip-dropping or invincible; the bullet lives on.
  void HitPlayerAlong(float x0, float y0, float x1, float y1) const;
  // A quad of the draw size centred on the box centre, mirrored left-right
  // with flip, turned in place by angle, drawn in one colour.
  void DrawCentred(Drawable& picture, float drawWidth, float drawHeight, std::uint8_t flip, std::uint32_t colour,
                   int angle, int blend);
  float ViewX() const;
  float ViewY() const;
  // The unit vector from the box centre to the player's box centre; (1, 0)
  // when the two centres coincide.
  void TowardPlayer(float& ux, float& uy) const;
  // Binds the picture of that name in the folder Img\Object\Danmaku.
  static void BindImage(Drawable& picture, const std::string& fileName);
};

// (x, y) turned counter-clockwise by angle (4096ths of a turn).
void TurnVector(float& x, float& y, int angle);
