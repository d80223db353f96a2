#pragma once
// The scene that starts (flag 1) or ends (flag 0) the player's dark form.
// Stand-in until the event scenes take this file over with the same names:
// it changes the form at once and finishes in its first update.
#include <cstdint>

#include "engine/Controller.h"
#include "engine/Handle.h"
#include "stage/EventScene.h"
#include "stage/Player.h"

class BlackoutScene : public EventScene {
 public:
  BlackoutScene(const Handle<Controller>& input, std::uint8_t flag) : input(input), flag(flag) {}

  void Update() override {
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

  Handle<Controller> input;
  std::uint8_t flag;
};
