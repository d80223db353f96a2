/*
 * Moves an event scene and its player into another area of the running stage, and finds which area
 * holds a pipe link's exit.
 */
#include "bosses/AreaMove.h"

#include "stage/GameState.h"

int PipeExitArea(int link) { return gGameState->pipeExits[link].area; }

void MoveSceneToArea(EventScene& scene, int area, float centreX, float bottom) {
  GameState& state = *gGameState;
  AreaMap& from = *scene.areaMap;
  AreaMap& to = state.areas[static_cast<std::uint32_t>(area)];
  state.currentArea = area;
  // The slot is handed over only between different maps: with the same map, the release after the
  // copy would leave the scene unheld.
  if (&to != &from) {
    to.sceneSlot = from.sceneSlot;
    from.sceneSlot.Release();
  }
  scene.areaMap = &to;

  Player& player = *scene.player;
  player.DropCarried();
  player.left = centreX - player.width * 0.5f;
  player.right = player.left + player.width;
  player.bottom = bottom;
  player.top = bottom + player.height;
  player.vx = 0.0f;
  player.vy = 0.0f;
  player.facing = 0;
  scene.camera->MoveTo(0.0f, 0.0f, 1);
  scene.camera->FollowPlayer();
}
