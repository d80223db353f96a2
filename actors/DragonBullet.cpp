/*
 * Stores an anchor with a length and thickness, grows the head distance by the growth speed each
 * update and checks the player against the segment from tail to head. Draw lays an 8-pixel-tall
 * strip along +x in screen pixels, then turns it about the anchor by the heading.
 */
#include "actors/DragonBullet.h"

#include <algorithm>

#include "engine/SinTable.h"
#include "engine/Sprite.h"
#include "engine/Transform2D.h"
#include "stage/Player.h"

namespace {

// The drawn strip is 8 pixels tall whatever thickness SetAnchor stored.
constexpr float kHalfThickness = 4.0f;  // pixels

}  // namespace

void DragonBullet::SetAnchor(float x, float y, float length, float thickness) {
  anchorX = x;
  anchorY = y;
  width = length;
  height = thickness;
}

void DragonBullet::SetMode(float speed, int angle) {
  growthSpeed = speed;
  heading = angle;
}

void DragonBullet::AimAtPlayer(float speed, int offset) {
  const float dx = player->CentreX() - anchorX;
  const float dy = player->CentreY() - anchorY;
  // With the player's centre on the anchor the direction is undefined, so it falls back to heading
  // 0.
  heading = (dx == 0.0f && dy == 0.0f ? 0 : gSinTable->Atan2(dy, dx)) + offset;
  growthSpeed = speed;
}

void DragonBullet::SetImage(const std::string& fileName) { BindImage(picture, fileName); }

void DragonBullet::Update() {
  extent += growthSpeed;
  if (extent > kReach) dead = 1;
}

// The tail stays at the anchor until the head is one length out. Example: length 5, extent 3 gives
// tail 0; extent 8 gives tail 3.
float DragonBullet::TailDistance() const { return std::max(0.0f, extent - width); }

void DragonBullet::HitPlayer() {
  const float c = gSinTable->Cos(heading);
  const float s = gSinTable->Sin(heading);
  const float tail = TailDistance();
  HitPlayerAlong(anchorX + tail * c, anchorY + tail * s, anchorX + extent * c, anchorY + extent * s);
}

void DragonBullet::Draw() {
  const float x = (anchorX - ViewX()) * 32.0f;
  const float y = (anchorY - ViewY()) * 32.0f;
  Sprite strip;
  strip.SetRect(x + TailDistance() * 32.0f, y + kHalfThickness, x + extent * 32.0f, y - kHalfThickness);
  // While the line is shorter than its length, only the head part of the picture shows. Example:
  // length 4, extent 1 starts the texture at 0.75, its last quarter.
  if (extent < width) strip.texRect.left = (width - extent) / width;  // the head end of the picture
  Transform2D turn;
  // Turns the strip about the anchor's screen point, the same point the tail and head distances
  // are measured from.
  turn.SetRotation(heading, x, y);
  turn.ApplyInPlace(strip);
  picture.Draw(strip, 0, 1);
}
