#pragma once
// The owner of an area map's background, which it builds by kind and
// scrolls by its step.
// Stand-in: the backgrounds are of the right class but draw nothing.
#include <cstdint>

#include "engine/Handle.h"
#include "stage/Camera.h"

class Background {
 public:
  virtual ~Background() = default;
  virtual void Update() {}
  virtual void Draw() {}

  std::int32_t scrollCounter = 0;
  Handle<Camera> camera;
  std::int32_t frameCount = 0;
};

class ForestBackground : public Background {};
class LakeBackground : public Background {};
class NightSkyBackground : public Background {};
class VillageBackground : public Background {};
class VolcanoBackground : public Background {};
class CrimorBackground : public Background {};
class HeavenBackground : public Background {};
class EternalBackground : public Background {};
class RiftaBackground : public Background {};
class StomachBackground : public Background {};

class BackgroundHolder {
 public:
  virtual ~BackgroundHolder() = default;

  // The background of that kind, 0 to 8 or 12; any other kind keeps the one
  // held.
  void Create(int kind, int variant);
  // Each does nothing while no background is held.
  void AttachCamera(const Handle<Camera>& camera);
  void Update();
  void Draw();

  std::int32_t step = 0;
  Handle<Background> background;
};
