#pragma once
// Pipes between the maps of a stage: the entrance actor and the passage to
// the exit of the same link. Stand-ins until the pipe warps take this file
// over with the same names: the passage answers a warp request at once,
// leaving the player where it is.
#include <cstdint>

#include "stage/Actor.h"
#include "stage/GameState.h"

class PipeWarp {
 public:
  explicit PipeWarp(GameState* gameState) : gameState(gameState) {}
  virtual ~PipeWarp() = default;

  void Update() {
    gameState->warpRequest = 0;
    done = 1;
  }
  void Draw() {}

  GameState* gameState;
  std::uint8_t done = 0;
};

// The entrance of a pipe (up: in a ceiling). Stand-in like the warp: it
// never asks for a warp.
class PipeEntrance : public AreaActor {
 public:
  PipeEntrance(int up, int linkId) : up(static_cast<std::uint8_t>(up)), linkId(linkId) { state = kActorActive; }

  std::uint8_t up;
  int linkId;
};
