/*
 * Implements the per-quad draw path. The constructor gets a four-corner vertex buffer from the
 * current device, Upload fills it from a sprite's built vertices, and Render applies texture,
 * colour, blend and addressing states before drawing the quad. Texture binds go through the shared
 * gBoundTexture, so a draw rebinds only when its texture differs from the last one bound by any
 * drawable. RenderGrid uses the same state setup with a SpriteGrid's own buffers.
 */
#include "engine/Drawable.h"

#include "engine/DeviceLock.h"
#include "engine/GraphicsDevice.h"
#include "engine/Sprite.h"
#include "engine/SpriteGrid.h"

Handle<Texture> gBoundTexture;

Drawable::Drawable(bool noBuffer) {
  RenderDevice* device = CurrentRenderDevice();
  if (noBuffer || device == nullptr) return;
  // Buffer creation holds the device lock so it cannot interleave with a frame being drawn.
  DeviceLockScope lock(gDeviceLock);
  buffer_ = device->CreateVertexBuffer(Sprite::kCorners);
}

Drawable::~Drawable() {
  texture_.Release();
  buffer_.reset();
}

void Drawable::SetTexture(const Handle<Texture>& texture, std::uint8_t wrap, std::uint8_t mirror) {
  texture_.Assign(texture);
  wrap_ = wrap;
  mirror_ = mirror;
}

void Drawable::Draw(Sprite& sprite, int colourMode, int blendMode) {
  Upload(sprite);
  Render(colourMode, blendMode);
}

void Drawable::Upload(Sprite& sprite) {
  const Vertex* vertices = sprite.BuildVertices();
  if (buffer_ != nullptr) buffer_->Fill(vertices, Sprite::kCorners);
}

RenderDevice* Drawable::ApplyStates(int colourMode, int blendMode) {
  RenderDevice* device = CurrentRenderDevice();
  if (device == nullptr) return nullptr;
  // A matching texture skips the bind; a null texture unbinds stage 0 and is cached like any
  // other.
  if (texture_.Get() != gBoundTexture.Get()) {
    gBoundTexture.Assign(texture_);
    device->SetTexture(texture_ ? texture_->Get() : nullptr);
  }
  ApplyColourMode(*device, colourMode);
  ApplyBlendMode(*device, blendMode);
  ApplyAddressing(*device, wrap_ != 0, mirror_ != 0);
  return device;
}

bool Drawable::Render(int colourMode, int blendMode) {
  // A buffer-less drawable skips ApplyStates, so device states and the bound-texture cache stay
  // untouched.
  RenderDevice* device = buffer_ != nullptr ? ApplyStates(colourMode, blendMode) : nullptr;
  return device != nullptr && device->DrawQuad(*buffer_);
}

bool Drawable::RenderGrid(SpriteGrid& grid, int colourMode, int blendMode) {
  RenderDevice* device = ApplyStates(colourMode, blendMode);
  // Grid vertices are rebuilt even when there is no device, before the null checks.
  grid.BuildVertices();
  return device != nullptr && grid.vertexBuffer != nullptr && grid.indexBuffer != nullptr &&
         device->DrawGrid(*grid.vertexBuffer, *grid.indexBuffer, grid.PointCount(), grid.TriangleCount());
}
