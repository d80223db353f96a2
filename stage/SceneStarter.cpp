#include "stage/SceneStarter.h"

#include "stage/GameState.h"

const Handle<Controller>& StageController(const Player& player) {
  return player.savedInput ? player.savedInput : player.input;
}

void InstallScene(EventScene* scene) {
  AreaMap* map = gGameState->CurrentArea();
  map->sceneSlot.Reset(scene);
  scene->areaMap = map;
  scene->player = &gGameState->player;
  scene->camera = gGameState->camera.Get();
}
