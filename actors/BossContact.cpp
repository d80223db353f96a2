/*
 * Provides the helpers through which a boss meets the player: the side struck, judged from both
 * boxes' motion; a harmful touch; the bounce of a stomper off the top; and the broom ram test.
 */
#include "actors/BossContact.h"

#include "stage/Actor.h"
#include "stage/GameState.h"

int PlayerContactSide(const Player& player, float left, float top, float right, float bottom, float vx, float vy) {
  // The player's speed is taken as the change of its left and bottom since its previous position.
  return SweptBoxSide(player.left, player.top, player.right, player.bottom, player.left - player.prevLeft,
                      player.bottom - player.prevBottom, left, top, right, bottom, vx, vy);
}

void HurtPlayer(const Player& player) {
  if (player.invincibility != 0) return;
  gGameState->deathFlag = 1;
  gGameState->deathKind = 0;
}

void StompBounce(Player& player, float top) {
  player.state = kStateInAir;
  player.jumpHold = 22;
  player.vy = 0.28125f;
  player.bottom = top;
  player.top = top + player.height;
  player.mode = kModeAirborne;
}

bool BroomRams(const Player& player, float left, float top, float right, float bottom) {
  if (player.form != kFormBroom || player.attackActive == 0) return false;
  // Overlap is strict, so boxes that only touch at an edge never ram.
  if (!(player.bottom < top && bottom < player.top)) return false;
  const float reach = player.facing != 0 ? 1.0f : -1.0f;
  // For example, facing right with left 5 and right 6, the shifted box spans 6 to 7. It meets a
  // boss whose left is below 7 and whose right is above 6.
  return player.left + reach < right && player.right + reach > left;
}
