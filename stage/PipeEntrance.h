#pragma once
// The mouth of a pipe: an actor that asks the stage for a passage through
// its link when the player stands in it and holds the pipe's direction
// (down into a floor pipe, up into a ceiling pipe). It draws nothing: the
// pipe's look is its blocks.
#include <cstdint>

#include "stage/Actor.h"

class PipeEntrance : public AreaActor {
 public:
  // up: a ceiling pipe. linkId 1 to 16.
  PipeEntrance(int up, int linkId);

  // The left cell of the pipe's mouth row; the pipe is two cells wide.
  void SetPosition(int column, int row) override;
  // Writes the warp request into the running stage's GameState; never
  // reports a hit.
  bool TouchPlayer(Player& player) override;

  float left = 0.0f;  // the span the player must lie strictly inside
  float right = 0.0f;
  float lineY = 0.0f;  // the level the player must straddle
  int linkId;
  std::uint8_t up;
};
