/*
 * Track positions become turns about the screen centre: a thing's own turn is negative in x and
 * the world turn positive, so the two cancel at the player.
 */
#include "bosses/MoonTrack.h"

#include "engine/Sprite.h"
#include "engine/Transform2D.h"

float WrapOnTrack(float x) {
  // Only one length is taken off or added, and x exactly 24 stays 24.
  if (x > kTrackLength) return x - kTrackLength;
  if (x < 0.0f) return x + kTrackLength;
  return x;
}

int TrackTurn(float x) { return static_cast<int>(x * -170.66667f); }

Transform2D WorldTurn(float playerX) {
  return CentreTurn(static_cast<int>(playerX / kTrackLength * static_cast<float>(kFullTurn)));
}

Transform2D CentreTurn(int angle) {
  Transform2D turn;
  turn.SetRotation(angle, kScreenCentreX, kScreenCentreY);
  return turn;
}

void PlaceOnMoon(Sprite& sprite, int angle, const Transform2D& world) {
  CentreTurn(angle).ApplyInPlace(sprite);
  world.ApplyInPlace(sprite);
}

bool TrackBoxesOverlap(const TrackBox& a, const TrackBox& b) {
  if (!(a.bottom < b.top && b.bottom < a.top)) return false;
  // Example: a from 23.5 to 25 and b from 0.5 to 1 overlap through the second test.
  return (a.left < b.right && b.left < a.right) ||
         (a.left < b.right + kTrackLength && a.right > b.left + kTrackLength) ||
         (b.right > a.left + kTrackLength && b.left < a.right + kTrackLength);
}
