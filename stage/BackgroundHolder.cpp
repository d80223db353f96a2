#include "stage/BackgroundHolder.h"

#include <array>

namespace {

using Maker = Background* (*)();

template <class T> Background* Make() { return new T; }

// The background of each kind.
constexpr std::array<Maker, 13> kMakers = {
    Make<ForestBackground>,    // 0
    Make<LakeBackground>,      // 1
    Make<NightSkyBackground>,  // 2
    Make<VillageBackground>,   // 3
    Make<VolcanoBackground>,   // 4
    Make<CrimorBackground>,    // 5
    Make<HeavenBackground>,    // 6
    Make<EternalBackground>,   // 7
    Make<RiftaBackground>,     // 8
    nullptr,                   // 9
    nullptr,                   // 10
    nullptr,                   // 11
    Make<StomachBackground>,   // 12
};

}  // namespace

void BackgroundHolder::Create(int kind, int /*variant*/) {
  const auto index = static_cast<unsigned>(kind);  // negative kinds are far above 12
  if (index >= kMakers.size() || kMakers[index] == nullptr) return;
  background.Reset(kMakers[index]());
}

void BackgroundHolder::AttachCamera(const Handle<Camera>& camera) {
  if (background) background->camera = camera;
}

void BackgroundHolder::Update() {
  if (!background) return;
  background->Update();
  background->scrollCounter += step;
}

void BackgroundHolder::Draw() {
  if (background) background->Draw();
}
