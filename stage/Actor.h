#pragma once
// The root of every moving object of a stage, as far as the area loader and
// the blocks place actors. Stand-in until the actor base with its full table
// of operations takes this file over with the same names.
#include <cstdint>

#include "engine/Handle.h"
#include "stage/Camera.h"

class AreaMap;
class Player;

class Actor {
 public:
  Actor();
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;
  virtual ~Actor() = default;

  virtual void SetPosition(int column, int row) {
    x = column;
    y = row;
  }
  virtual void Update() {}
  virtual void Draw() {}
  virtual void Reset() {}

  int x = 0;
  int y = 0;
  int state = 0;
  std::uint8_t carried = 0;
  WeakHandle<Actor> self;
  AreaMap* areaMap = nullptr;
  Player* player = nullptr;
  Handle<Camera> camera;
};

// A new actor for a map cell's object code, or null.
Actor* CreateActor(std::uint8_t code);
