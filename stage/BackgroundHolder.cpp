#include "stage/BackgroundHolder.h"

#include <array>

namespace {

using Maker = Background* (*)();

template <class T> Background* Make() { return new T; }

// By kind; 9 to 11 make nothing.
constexpr std::array<Maker, 13> kMakers = {
    Make<ForestBackground>,   Make<LakeBackground>,  Make<NightSkyBackground>, Make<VillageBackground>,
    Make<VolcanoBackground>,  Make<CrimorBackground>, Make<HeavenBackground>,  Make<EternalBackground>,
    Make<RiftaBackground>,    nullptr,                nullptr,                 nullptr,
    Make<StomachBackground>};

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
