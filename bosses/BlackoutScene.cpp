#include "bosses/BlackoutScene.h"

#include "stage/Player.h"

void BlackoutScene::Update() {
  if (flag != 0) {
    player->savedForm = player->form;
    player->form = kFormDark;
    player->darkTimer = 715;
  } else {
    player->form = player->savedForm;
    player->invincibility = 60;
  }
  finished = 1;
}
