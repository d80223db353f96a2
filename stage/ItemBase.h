#pragma once
// The interface of the objects in an area map's item list: the player's shots
// and the power-up items. The stage updates and draws the list every play
// frame and drops an item once its dead flag is set.
#include <cstdint>

class Player;

class ItemBase {
 public:
  virtual ~ItemBase() = default;
  // A place given as a cell (the block an item comes out of).
  virtual void Init(int column, int row) = 0;
  virtual void Update() = 0;
  virtual void Draw() = 0;

  Player* player = nullptr;  // set by the maker after Init
  std::uint8_t dead = 0;
};
