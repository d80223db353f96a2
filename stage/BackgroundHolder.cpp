/*
 * Builds backgrounds from a table of makers indexed by kind and forwards the camera, the updates
 * and the draws to the one held. Create replaces the held background only when the kind has a
 * maker. Update runs the background's own update first and then adds step to its scroll counter,
 * so each Draw sees a counter that already includes that frame's step.
 */
#include "stage/BackgroundHolder.h"

#include <array>

#include "stage/CrimorBackground.h"
#include "stage/EternalBackground.h"
#include "stage/ForestBackground.h"
#include "stage/HeavenBackground.h"
#include "stage/LakeBackground.h"
#include "stage/NightSkyBackground.h"
#include "stage/RiftaBackground.h"
#include "stage/StomachBackground.h"
#include "stage/VillageBackground.h"
#include "stage/VolcanoBackground.h"

namespace {

using Maker = Background* (*)(int variant);

// Kinds without variants ignore the argument; MakeVariant passes it on to the constructor.
template <class T> Background* Make(int /*variant*/) { return new T; }
template <class T> Background* MakeVariant(int variant) { return new T(variant); }

// The background of each kind.
constexpr std::array<Maker, 13> kMakers = {
    Make<ForestBackground>,         // 0
    Make<LakeBackground>,           // 1
    Make<NightSkyBackground>,       // 2
    Make<VillageBackground>,        // 3
    Make<VolcanoBackground>,        // 4
    MakeVariant<CrimorBackground>,  // 5
    MakeVariant<HeavenBackground>,  // 6
    Make<EternalBackground>,        // 7
    Make<RiftaBackground>,          // 8
    nullptr,                        // 9
    nullptr,                        // 10
    nullptr,                        // 11
    Make<StomachBackground>,        // 12
};

}  // namespace

void BackgroundHolder::Create(int kind, int variant) {
  const auto index = static_cast<unsigned>(kind);  // negative kinds are far above 12
  // Out-of-range kinds and the empty slots 9 to 11 return before Reset, so the held background
  // stays. For example, kind -1 casts to a huge unsigned value and fails the size test.
  if (index >= kMakers.size() || kMakers[index] == nullptr) return;
  background.Reset(kMakers[index](variant));
}

void BackgroundHolder::AttachCamera(const Handle<Camera>& camera) {
  if (!background) return;
  // The old camera is released before the new handle is assigned.
  background->camera.Release();
  background->camera.Assign(camera);
}

void BackgroundHolder::Update() {
  if (!background) return;
  background->Update();
  background->scrollCounter += step;
}

void BackgroundHolder::Draw() {
  if (background) background->Draw();
}
