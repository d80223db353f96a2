#pragma once
// The base of every scene that takes an area map's scene slot: while the
// slot holds a scene the stage runs it instead of play, until the scene sets
// its finished byte. Its starter installs it and sets the three pointers with
// StartSceneIfFree (stage/SceneStarter.h).
#include <cstdint>

class AreaMap;
class Camera;
class Player;

class EventScene {
 public:
  virtual ~EventScene() = default;
  virtual void Update() {}
  virtual void Draw() {}

  AreaMap* areaMap = nullptr;
  Player* player = nullptr;
  Camera* camera = nullptr;
  std::uint8_t finished = 0;
};
