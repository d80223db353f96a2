#include "engine/Drawable.h"

#include "engine/DeviceLock.h"
#include "engine/GraphicsDevice.h"
#include "engine/Sprite.h"
#include "engine/SpriteGrid.h"

Handle<Texture> gBoundTexture;

namespace {

RenderDevice* CurrentDevice() {
  return gGraphicsDevice != nullptr && gGraphicsDevice->HasDevice() ? &gGraphicsDevice->Device()
                                                                      : nullptr;
}

}  // namespace

Drawable::Drawable(bool noBuffer) {
  RenderDevice* device = CurrentDevice();
  if (noBuffer || device == nullptr)
    return;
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
  if (buffer_ != nullptr)
    buffer_->Fill(vertices, Sprite::kCorners);
}

bool Drawable::ApplyStates(int colourMode, int blendMode) {
  RenderDevice* device = CurrentDevice();
  if (device == nullptr)
    return false;
  if (texture_.Get() != gBoundTexture.Get()) {
    gBoundTexture.Assign(texture_);
    device->SetTexture(texture_ ? texture_->Get() : nullptr);
  }
  ApplyColourMode(*device, colourMode);
  ApplyBlendMode(*device, blendMode);
  ApplyAddressing(*device, wrap_ != 0, mirror_ != 0);
  return true;
}

bool Drawable::Render(int colourMode, int blendMode) {
  if (buffer_ == nullptr || !ApplyStates(colourMode, blendMode))
    return false;
  return gGraphicsDevice->Device().DrawQuad(*buffer_);
}

bool Drawable::RenderGrid(SpriteGrid& grid, int colourMode, int blendMode) {
  if (!ApplyStates(colourMode, blendMode))
    return false;
  grid.BuildVertices();
  if (grid.vertexBuffer == nullptr || grid.indexBuffer == nullptr)
    return false;
  return gGraphicsDevice->Device().DrawGrid(*grid.vertexBuffer, *grid.indexBuffer, grid.PointCount(),
                                            grid.TriangleCount());
}
