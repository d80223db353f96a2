#include "bosses/BlackoutScene.h"

#include "engine/MusicManager.h"
#include "stage/AreaMap.h"
#include "stage/Player.h"

void BlackoutScene::Update() {
  ++frameCounter;
  if (frameCounter == 2) gMusicManager->Stop();
  if (frameCounter == kFormChangeFrame) {
    if (flag != 0) {
      player->savedForm = player->form;
      player->form = kFormDark;
      player->darkTimer = 715;
    } else {
      player->form = player->savedForm;
      player->invincibility = 60;
    }
  }
  if (frameCounter < kEndFrame) return;
  gMusicManager->Play(flag != 0 ? "Music\\qdvDuskel.ogg" : areaMap->musicPath);
  finished = 1;
}
