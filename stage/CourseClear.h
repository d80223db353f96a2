#pragma once
// The sequence that ends a cleared stage: the walk into the goal, the tally
// of the bonuses and the final score. Stand-in until the course clear takes
// this file over with the same names: it is done after its first update.
#include <cstdint>

#include "engine/Controller.h"
#include "engine/Handle.h"
#include "engine/Texture.h"

class GameState;

class CourseClear {
 public:
  CourseClear(GameState* gameState, const Handle<Controller>& input, std::uint8_t noWalk, std::uint8_t keepMapPicture)
      : gameState(gameState), input(input), noWalk(noWalk), keepMapPicture(keepMapPicture) {}
  virtual ~CourseClear() = default;

  void Update() { done = 1; }
  void Draw() {}
  void SetScreenTextures(const Handle<Texture>& first, const Handle<Texture>& second) {
    screenCapture1 = first;
    screenCapture2 = second;
  }

  GameState* gameState;
  Handle<Controller> input;
  std::uint8_t noWalk;
  std::uint8_t keepMapPicture;
  Handle<Texture> screenCapture1;
  Handle<Texture> screenCapture2;
  std::uint8_t done = 0;
};
