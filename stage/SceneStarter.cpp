/*
 * StartSceneIfFree refuses while the slot is taken; otherwise it builds the scene with the stage's
 * controller. InstallScene replaces the slot's scene and links the new one to the map, the player
 * and the camera.
 */
#include "stage/SceneStarter.h"

#include "stage/GameState.h"

const Handle<Controller>& StageController(const Player& player) {
  return player.savedInput ? player.savedInput : player.input;
}

bool StartSceneIfFree(const SceneMaker& make) {
  if (gGameState->CurrentArea()->sceneSlot) return false;
  InstallScene(make(StageController(gGameState->player)));
  return true;
}

void InstallScene(EventScene* scene) {
  AreaMap* map = gGameState->CurrentArea();
  map->sceneSlot.Reset(scene);
  scene->areaMap = map;
  scene->player = &gGameState->player;
  scene->camera = gGameState->camera.Get();
}
