#pragma once
// The slot bodies of the actors the player can carry (the white and cyan
// kedamas, and boss-side carriables): thrown up when let go with up held,
// held beside the carrier, and striking the bodies they meet while thrown
// or carried. Boxes in tiles, y up.
#include <cstdint>

class Actor;

enum CarriableMode : int { kCarriableFree = 0, kCarriableStunned = 1, kCarriableThrown = 2 };

// Thrown: mode 2, rising at half a tile a frame; vx and the box stay.
void CarriableThrowUp(int& mode, float& vy);

// While state is active: the box on the carrier's side it faces, its bottom
// half a tile above the carrier's bottom; the speed is how far it moved.
void CarriableFollowCarrier(int state, float centreX, float carrierBottom, std::uint8_t facing, float width,
                            float height, float& left, float& top, float& right, float& bottom, float& vx, float& vy);

// While self is active, every other body overlapping the box, in list
// order: with bounce, the bounce off it; then, thrown or carried, the first
// body that a defeat fells takes self with it (+100) and the walk ends.
void CarriableInteract(Actor& self, int mode, bool bounce, float left, float top, float right, float bottom, float& vx);
