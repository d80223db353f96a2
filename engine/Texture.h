#pragma once
// One texture of the device, shared through Handle<Texture>. It is made only
// by the TextureManager; it may hold no device texture (an image that did not
// decode), and drawing with it then binds none.
#include <memory>

#include "engine/RenderDevice.h"

class Texture {
 public:
  explicit Texture(std::unique_ptr<DeviceTexture> texture) : texture_(std::move(texture)) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const DeviceTexture* Get() const { return texture_.get(); }

 private:
  std::unique_ptr<DeviceTexture> texture_;
};
