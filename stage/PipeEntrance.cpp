/*
 * Turns a pipe mouth into a trigger. SetPosition derives an inner span and a crossing line from
 * the cell. TouchPlayer checks the player's next box against them and, while the pipe's direction
 * is held, fills GameState's warp fields, which PipeWarp copies.
 */
#include "stage/PipeEntrance.h"

#include "stage/GameState.h"

PipeEntrance::PipeEntrance(int up, int linkId) : linkId(linkId), up(static_cast<std::uint8_t>(up)) {
  state = kActorActive;
}

void PipeEntrance::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  // For column 10 the span is 10.125 to 11.875, so the 0.75-wide body must sit well inside the two
  // cells.
  left = static_cast<float>(column) + 0.125f;
  right = static_cast<float>(column) + 1.875f;
  // A floor pipe's line lies just above its top, where a standing player's
  // feet are.
  lineY = up != 0 ? static_cast<float>(row) : static_cast<float>(row) + 1.03125f;
}

bool PipeEntrance::TouchPlayer(Player& player) {
  const float movedLeft = player.left + player.vx;
  const float movedRight = player.right + player.vx;
  const float movedBottom = player.bottom + player.vy;
  const float movedTop = player.top + player.vy;
  // The test uses the box after this frame's velocity is added.
  if (!(movedLeft > left && movedRight < right && movedBottom <= lineY && lineY <= movedTop)) return false;
  if (!player.input || !player.input->IsDown(up != 0 ? kButtonUp : kButtonDown)) return false;
  gGameState->warpRequest = linkId;
  gGameState->warpColumn = x;
  gGameState->warpRow = y;
  gGameState->warpUp = up;
  return false;
}
