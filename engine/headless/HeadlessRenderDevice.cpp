/*
 * Render device that draws nothing but records each draw: the bound texture's label, the colour
 * and blend modes matched from the current states, the sampler addressing, and a copy of the
 * vertices appended to one log. BeginScene empties the record, so it holds the current frame's
 * draws only. Textures are labels, and only blank ones own texels that can be locked. The test
 * sets the device state, and Reset returns to ready and to the default states.
 */
#include "engine/headless/HeadlessRenderDevice.h"

#include <algorithm>
#include <cstdio>

#include "engine/CaptureBitmap.h"

namespace {

class HeadlessTexture : public DeviceTexture {
 public:
  explicit HeadlessTexture(const std::string* label) : label(label) {}
  const std::string* label;
  int width = 0;
  int height = 0;
  // Blank textures only; written through a lock like a device's memory.
  mutable std::vector<std::uint8_t> texels;
};

class HeadlessVertexBuffer : public VertexBuffer {
 public:
  explicit HeadlessVertexBuffer(std::uint32_t count) : vertices(count) {}
  bool Fill(const Vertex* source, std::uint32_t count) override {
    // Copies at most the buffer's size; extra vertices are dropped and the fill still reports
    // success.
    std::copy(source, source + std::min<std::size_t>(count, vertices.size()), vertices.begin());
    return true;
  }
  std::vector<Vertex> vertices;
};

class HeadlessIndexBuffer : public IndexBuffer {
 public:
  explicit HeadlessIndexBuffer(std::uint32_t count) : indices(count) {}
  bool Fill(const std::uint16_t* source, std::uint32_t count) override {
    std::copy(source, source + std::min<std::size_t>(count, indices.size()), indices.begin());
    return true;
  }
  std::vector<std::uint16_t> indices;
};

bool IsPng(const std::uint8_t* b, std::uint32_t size) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The 8-byte PNG signature, then "IHDR" as the first chunk type at bytes 12 to 15; 24 bytes
  // reach through that chunk's width and height fields.
  return size >= 24 && std::equal(kSignature, kSignature + 8, b) && std::equal(b + 12, b + 16, "IHDR");
}

bool IsBmp(const std::uint8_t* b, std::uint32_t size) { return size >= 26 && b[0] == 'B' && b[1] == 'M'; }

int ColourModeOf(std::uint32_t arg1, std::uint32_t arg2, std::uint32_t alphaOp, std::uint32_t colourOp) {
  for (int mode = 0; mode < 3; ++mode) {
    const ColourModeStates& s = kColourModeStates[mode];
    // Gives the index of the first table entry with these arguments and alpha op, only under a
    // modulating colour op; -1 when none matches.
    if (colourOp == tss::kOpModulate && s.colorArg1 == arg1 && s.colorArg2 == arg2 && s.alphaOp == alphaOp) return mode;
  }
  return -1;
}

int BlendModeOf(std::uint32_t enabled, std::uint32_t source, std::uint32_t destination) {
  for (int mode = 0; mode < 3; ++mode) {
    const BlendModeStates& s = kBlendModeStates[mode];
    // A disabled entry matches whatever the blend factors are; an enabled one must match both.
    if ((enabled != 0) == s.enabled && (!s.enabled || (s.source == source && s.destination == destination)))
      return mode;
  }
  return -1;
}

}  // namespace

HeadlessRenderDevice::HeadlessRenderDevice(const DeviceSetup& setup) : setup_(setup) { SetDefaultStates(); }

// Direct3D's defaults for the states the engine touches.
void HeadlessRenderDevice::SetDefaultStates() {
  // Zeroing first makes every state not set below read 0.
  renderStates_.fill(0);
  stageStates_.fill(0);
  samplerStates_.fill(0);
  renderStates_[rs::kZEnable] = 1;
  renderStates_[rs::kCullMode] = 3;  // counter-clockwise faces culled
  renderStates_[rs::kLighting] = 1;
  renderStates_[rs::kSrcBlend] = rs::kBlendOne;
  renderStates_[rs::kDestBlend] = 1;  // zero
  stageStates_[tss::kColorOp] = tss::kOpModulate;
  stageStates_[tss::kColorArg1] = tss::kArgTexture;
  stageStates_[tss::kColorArg2] = 1;  // current
  stageStates_[tss::kAlphaOp] = tss::kOpSelectArg1;
  samplerStates_[samp::kAddressU] = samp::kWrap;
  samplerStates_[samp::kAddressV] = samp::kWrap;
  boundTexture_ = nullptr;
}

// at throws std::out_of_range for a state outside the array.
void HeadlessRenderDevice::SetRenderState(std::uint32_t state, std::uint32_t value) { renderStates_.at(state) = value; }

void HeadlessRenderDevice::SetTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value) {
  // States of other stages are dropped.
  if (stage == 0) stageStates_.at(type) = value;
}

void HeadlessRenderDevice::SetSamplerState(std::uint32_t sampler, std::uint32_t type, std::uint32_t value) {
  if (sampler == 0) samplerStates_.at(type) = value;
}

std::unique_ptr<VertexBuffer> HeadlessRenderDevice::CreateVertexBuffer(std::uint32_t vertexCount) {
  return std::make_unique<HeadlessVertexBuffer>(vertexCount);
}

std::unique_ptr<IndexBuffer> HeadlessRenderDevice::CreateIndexBuffer(std::uint32_t indexCount) {
  return std::make_unique<HeadlessIndexBuffer>(indexCount);
}

std::unique_ptr<DeviceTexture> HeadlessRenderDevice::CreateTextureFromFile(const void* bytes, std::uint32_t size,
                                                                           PixelFormat, const std::string& label) {
  const auto* b = static_cast<const std::uint8_t*>(bytes);
  // Only the signature is checked and nothing is decoded, so the texture has no size and no texels
  // and cannot be locked.
  if (b == nullptr || !(IsPng(b, size) || IsBmp(b, size))) return nullptr;
  labels_.push_back(label);
  return std::make_unique<HeadlessTexture>(&labels_.back());
}

std::unique_ptr<DeviceTexture> HeadlessRenderDevice::CreateBlankTexture(int width, int height, PixelFormat,
                                                                        const std::string& label) {
  if (width <= 0 || height <= 0) return nullptr;
  labels_.push_back(label);
  auto made = std::make_unique<HeadlessTexture>(&labels_.back());
  made->width = width;
  made->height = height;
  // Four bytes a texel, all 0: a 16 x 8 texture holds 512 bytes.
  made->texels.assign(static_cast<std::size_t>(width) * height * 4, 0);
  return made;
}

bool HeadlessRenderDevice::LockTexture(const DeviceTexture& texture, TexelLock& lock) {
  const auto& made = static_cast<const HeadlessTexture&>(texture);
  if (made.texels.empty()) return false;
  lock.bits = made.texels.data();
  // Rows are packed: a 256-texel row has pitch 1024.
  lock.pitch = made.width * 4;
  lock.width = made.width;
  lock.height = made.height;
  return true;
}

void HeadlessRenderDevice::SetTexture(const DeviceTexture* texture) {
  boundTexture_ = texture;
  // Binding null also counts; a later draw then records no texture.
  ++textureBinds_;
}

void HeadlessRenderDevice::Record(DrawCall::Kind kind, const VertexBuffer& vertices, std::uint32_t vertexCount,
                                  std::uint32_t triangleCount) {
  const auto& source = static_cast<const HeadlessVertexBuffer&>(vertices).vertices;
  DrawCall call;
  call.kind = kind;
  call.texture = boundTexture_ != nullptr ? static_cast<const HeadlessTexture*>(boundTexture_)->label : nullptr;
  call.colourMode = ColourModeOf(stageStates_[tss::kColorArg1], stageStates_[tss::kColorArg2],
                                 stageStates_[tss::kAlphaOp], stageStates_[tss::kColorOp]);
  call.blendMode =
      BlendModeOf(renderStates_[rs::kAlphaBlendEnable], renderStates_[rs::kSrcBlend], renderStates_[rs::kDestBlend]);
  call.addressU = samplerStates_[samp::kAddressU];
  call.addressV = samplerStates_[samp::kAddressV];
  // The offset of this call's vertices in vertexLog_, which holds every call of the frame in
  // order.
  call.firstVertex = vertexLog_.size();
  // A count above the buffer's size is cut to it; the triangle count is kept as given.
  call.vertexCount = std::min<std::uint32_t>(vertexCount, static_cast<std::uint32_t>(source.size()));
  call.triangleCount = triangleCount;
  vertexLog_.insert(vertexLog_.end(), source.begin(), source.begin() + call.vertexCount);
  draws_.push_back(call);
}

bool HeadlessRenderDevice::DrawQuad(const VertexBuffer& quad) {
  // A quad is always four vertices as two triangles.
  Record(DrawCall::Kind::kQuad, quad, 4, 2);
  return true;
}

bool HeadlessRenderDevice::DrawGrid(const VertexBuffer& vertices, const IndexBuffer&, std::uint32_t vertexCount,
                                    std::uint32_t triangleCount) {
  Record(DrawCall::Kind::kGrid, vertices, vertexCount, triangleCount);
  return true;
}

bool HeadlessRenderDevice::Clear(std::uint32_t, float) { return true; }

bool HeadlessRenderDevice::BeginScene() {
  draws_.clear();
  vertexLog_.clear();
  return true;
}

void HeadlessRenderDevice::EndScene() {}

bool HeadlessRenderDevice::Present() {
  // While the test keeps the device lost, frames are not presented or counted.
  if (state_ != DeviceState::kReady) return false;
  ++framesPresented_;
  return true;
}

DeviceState HeadlessRenderDevice::TestCooperativeLevel() { return state_; }

bool HeadlessRenderDevice::Reset() {
  // Only a device that needs a reset can be reset, and it also loses every state set before.
  if (state_ != DeviceState::kNeedsReset) return false;
  state_ = DeviceState::kReady;
  SetDefaultStates();
  ++resets_;
  return true;
}

bool HeadlessRenderDevice::CopyBackBuffer(SurfaceCopy& copy) {
  copy.width = setup_.width;
  copy.height = setup_.height;
  // A non-zero displayFormat means 32-bit pixels, else 16-bit: 640 wide gives pitch 2560 or 1280.
  copy.format = setup_.displayFormat ? PixelFormat::kX8R8G8B8 : PixelFormat::kR5G6B5;
  copy.pitch = copy.width * (setup_.displayFormat ? 4 : 2);
  // Every byte is 0, so the saved picture is black at the device's size.
  copy.bits.assign(static_cast<std::size_t>(copy.pitch) * static_cast<std::size_t>(copy.height), 0);
  return true;
}

bool HeadlessRenderDevice::SaveBackBufferBmp(const std::string& path) {
  SurfaceCopy frame;
  CopyBackBuffer(frame);
  std::vector<std::uint8_t> bmp = BuildCaptureBitmap(frame, 0, 0, false);
  std::string hostPath = path;
  // Backslashes become slashes for opening the file, while savedBitmaps_ keeps the path as given.
  std::replace(hostPath.begin(), hostPath.end(), '\\', '/');
  std::FILE* file = std::fopen(hostPath.c_str(), "wb");
  if (file == nullptr) return false;
  bool written = std::fwrite(bmp.data(), 1, bmp.size(), file) == bmp.size();
  // A failed close also fails the save, and the path is recorded only when both write and close
  // succeeded.
  written = std::fclose(file) == 0 && written;
  if (written) savedBitmaps_.push_back(path);
  return written;
}

std::unique_ptr<RenderDevice> CreateRenderDevice(const DeviceSetup& setup) {
  return std::make_unique<HeadlessRenderDevice>(setup);
}
