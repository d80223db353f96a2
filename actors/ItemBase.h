#pragma once
// The interface of the objects in an area map's item list (player shots and
// power-up items). Stand-in until the items take this file over with the same
// names.
#include <cstdint>

class Player;

class ItemBase {
 public:
  virtual ~ItemBase() = default;
  virtual void Init(int column, int row) = 0;
  virtual void Update() {}
  virtual void Draw() {}

  Player* player = nullptr;
  std::uint8_t dead = 0;
};
