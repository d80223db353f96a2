#pragma once
// How a boss, and the knife enemy that fights as one, meets the player, for
// its player-contact slot. The box is the boss's (left, top, right, bottom in
// tiles, y upward) and its speeds are the boss's own for this frame.
class Player;

// The side of the boss's box that the player ran into (SweptBoxSide: 0
// none, 1 left, 2 top, that is a stomp from above, 3 right, 4 bottom, 5
// undecided), judged from the player's motion in its last update against
// the boss's speeds.
int PlayerContactSide(const Player& player, float left, float top, float right, float bottom, float vx, float vy);

// A harmful contact: the stage's death flag with death kind 0, unless the
// player's protection counter is running.
void HurtPlayer(const Player& player);

// The player that stomped the boss bounces off its top: in the air (state
// 4), a rise of 22 frames at 0.28125 tiles a frame upward, the box standing
// on top, and out of a hip drop (mode 0).
void StompBounce(Player& player, float top);

// A broom ram: the player in the broom form with its dash active, its box
// overlapping the boss's vertically, and its box shifted one tile toward its
// facing overlapping the boss's horizontally.
bool BroomRams(const Player& player, float left, float top, float right, float bottom);
