#pragma once
// The flying stage's one circular track: the rim of a small moon, 24 tiles
// around. x runs along the track in tiles and wraps from 24 back to 0; y
// counts tiles above the moon's centre line, whose surface (the floor) is
// at y 4. A thing at track x is drawn in the screen's centre column with
// its feet 32 y pixels above the screen centre, turned about the centre by
// -x/24 of a turn; the whole picture is then turned back by the player's x
// (the world turn), so that the player always stands on top of the moon.
class Sprite;
class Transform2D;

struct TrackBox {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
};

constexpr float kTrackLength = 24.0f;
constexpr float kMoonFloor = 4.0f;
constexpr float kScreenCentreX = 320.0f;
constexpr float kScreenCentreY = 240.0f;
constexpr int kFullTurn = 4096;

// x back onto the track: past its length it loses one length, below 0 it
// gains one.
float WrapOnTrack(float x);
// The turn of a thing at track x about the screen centre, in 4096ths of a
// turn: trunc(x x -4096/24), the factor a float.
int TrackTurn(float x);
// The world turn that brings the player's x to the top of the moon.
Transform2D WorldTurn(float playerX);
// A turn about the screen centre by angle (4096ths).
Transform2D CentreTurn(int angle);
// Turns the sprite about the screen centre by angle, then through the world
// transform, in place.
void PlaceOnMoon(Sprite& sprite, int angle, const Transform2D& world);
// Whether two boxes on the track overlap: heights strictly, and across
// either in place or one track length apart (edges that only touch do not
// overlap).
bool TrackBoxesOverlap(const TrackBox& a, const TrackBox& b);
