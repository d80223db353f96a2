#pragma once
// The scene that starts (flag 1) or ends (flag 0) the player's dark form.
// Stand-in: it changes the form at once and finishes in its first update.
#include <cstdint>

#include "engine/Controller.h"
#include "engine/Handle.h"
#include "stage/EventScene.h"

class BlackoutScene : public EventScene {
 public:
  BlackoutScene(const Handle<Controller>& input, std::uint8_t flag) : input(input), flag(flag) {}

  void Update() override;

  Handle<Controller> input;
  std::uint8_t flag;
};
