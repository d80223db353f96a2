#pragma once
// The scene that starts (flag 1) or ends (flag 0) the player's dark form:
// the music stops, the form changes in its 67th update, and from its 136th
// the music plays again (the dark form's own, or the map's) and the scene
// is finished.
// Stand-in: the timeline only; it draws nothing of its own.
#include <cstdint>

#include "engine/Controller.h"
#include "engine/Handle.h"
#include "stage/EventScene.h"

class BlackoutScene : public EventScene {
 public:
  static constexpr int kFormChangeFrame = 67;
  static constexpr int kEndFrame = 136;

  BlackoutScene(const Handle<Controller>& input, std::uint8_t flag) : input(input), flag(flag) {}

  void Update() override;

  Handle<Controller> input;
  std::uint8_t flag;
  int frameCounter = 0;
};
