#pragma once
// A background on the headless engine with every stand-in picture: drawn
// alone as one frame, its draws read back by texture.
#include <string>
#include <vector>

#include "engine/TextureManager.h"
#include "stage/BackgroundHolder.h"
#include "tests/support/stage/StageFixture.h"

class BackgroundRig {
 public:
  BackgroundRig() : camera(stage.state->camera) {}

  // A fresh background of a kind and variant with the stage's camera (or
  // none), with the images it took.
  Background& Make(int kind, int variant, bool withCamera = true) {
    const std::size_t before = Device().TexturesMade().size();
    gTextureManager->Clear();
    holder.Create(kind, variant);
    holder.AttachCamera(withCamera ? camera : Handle<Camera>());
    const auto& made = Device().TexturesMade();
    loaded.assign(made.begin() + static_cast<std::ptrdiff_t>(before), made.end());
    return *holder.background;
  }
  void View(float x, float y) {
    camera->viewX = x;
    camera->viewY = y;
  }
  const std::vector<DrawCall>& Frame() {
    Device().BeginScene();
    holder.Draw();
    Device().EndScene();
    return Device().Draws();
  }
  // The draws of a frame with the texture of a path ("" for none).
  std::vector<DrawCall> DrawsOf(const std::string& path) {
    std::vector<DrawCall> found;
    for (const DrawCall& call : Frame())
      if (HeadlessRenderDevice::TextureOf(call) == path) found.push_back(call);
    return found;
  }
  const Vertex* Vertices(const DrawCall& call) { return Device().VerticesOf(call); }
  HeadlessRenderDevice& Device() { return stage.engine->Device(); }

  EngineStage stage;
  Handle<Camera> camera;
  BackgroundHolder holder;
  std::vector<std::string> loaded;
};
