#pragma once
// The headless engine's device: draws nothing and records everything a test
// may ask about: each draw call with its vertices, the path of its texture
// and the colour, blend and address modes in force; every state; textures
// made; frames presented. Images are decoded only as far as their size, so a
// file that is not a PNG or BMP still makes no texture.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/RenderDevice.h"

struct DrawCall {
  enum class Kind { kQuad, kGrid };
  Kind kind;
  const std::string* texture;  // path of the bound texture; null when none
  int colourMode;              // -1 when stage 0's states match no mode
  int blendMode;               // -1 likewise
  std::uint32_t addressU;
  std::uint32_t addressV;
  std::size_t firstVertex;  // into the frame's vertex log
  std::uint32_t vertexCount;
  std::uint32_t triangleCount;
};

class HeadlessRenderDevice : public RenderDevice {
 public:
  static constexpr std::size_t kStateSlots = 256;

  explicit HeadlessRenderDevice(const DeviceSetup& setup);

  void SetRenderState(std::uint32_t state, std::uint32_t value) override;
  void SetTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value) override;
  void SetSamplerState(std::uint32_t sampler, std::uint32_t type, std::uint32_t value) override;

  std::unique_ptr<VertexBuffer> CreateVertexBuffer(std::uint32_t vertexCount) override;
  std::unique_ptr<IndexBuffer> CreateIndexBuffer(std::uint32_t indexCount) override;
  std::unique_ptr<DeviceTexture> CreateTextureFromFile(const void* bytes, std::uint32_t size, PixelFormat format,
                                                       const std::string& label) override;
  // Texels kept in memory, 32 bits each whatever the format.
  std::unique_ptr<DeviceTexture> CreateBlankTexture(int width, int height, PixelFormat format,
                                                    const std::string& label) override;
  bool LockTexture(const DeviceTexture& texture, TexelLock& lock) override;
  void UnlockTexture(const DeviceTexture&) override {}

  void SetTexture(const DeviceTexture* texture) override;
  bool DrawQuad(const VertexBuffer& quad) override;
  bool DrawGrid(const VertexBuffer& vertices, const IndexBuffer& indices, std::uint32_t vertexCount,
                std::uint32_t triangleCount) override;

  bool Clear(std::uint32_t colour, float depth) override;
  bool BeginScene() override;
  void EndScene() override;
  bool Present() override;
  DeviceState TestCooperativeLevel() override;
  bool Reset() override;

  // A black back buffer of the created size and format.
  bool CopyBackBuffer(SurfaceCopy& copy) override;
  // Writes that black frame as a BMP file.
  bool SaveBackBufferBmp(const std::string& path) override;

  // The draw calls since the last BeginScene, with their vertices.
  const std::vector<DrawCall>& Draws() const { return draws_; }
  const Vertex* VerticesOf(const DrawCall& call) const { return vertexLog_.data() + call.firstVertex; }
  static std::string TextureOf(const DrawCall& call) { return call.texture != nullptr ? *call.texture : ""; }

  std::uint32_t RenderState(std::uint32_t state) const { return renderStates_.at(state); }
  std::uint32_t StageState(std::uint32_t type) const { return stageStates_.at(type); }
  std::uint32_t SamplerState(std::uint32_t type) const { return samplerStates_.at(type); }
  // Calls of SetTexture (bindings that were not skipped).
  int TextureBinds() const { return textureBinds_; }
  // The label of every texture made, in order (one per successful decode).
  const std::deque<std::string>& TexturesMade() const { return labels_; }
  const std::vector<std::string>& SavedBitmaps() const { return savedBitmaps_; }
  int FramesPresented() const { return framesPresented_; }
  int Resets() const { return resets_; }
  const DeviceSetup& Setup() const { return setup_; }

  // Loses the device: presents fail until it has been reset. AllowReset
  // makes the next Reset possible.
  void LoseDevice() { state_ = DeviceState::kLost; }
  void AllowReset() { state_ = DeviceState::kNeedsReset; }

 private:
  void SetDefaultStates();
  void Record(DrawCall::Kind kind, const VertexBuffer& vertices, std::uint32_t vertexCount,
              std::uint32_t triangleCount);

  DeviceSetup setup_;
  DeviceState state_ = DeviceState::kReady;
  std::array<std::uint32_t, kStateSlots> renderStates_{};
  std::array<std::uint32_t, kStateSlots> stageStates_{};
  std::array<std::uint32_t, kStateSlots> samplerStates_{};
  const DeviceTexture* boundTexture_ = nullptr;
  int textureBinds_ = 0;
  std::deque<std::string> labels_;
  std::vector<DrawCall> draws_;
  std::vector<Vertex> vertexLog_;
  std::vector<std::string> savedBitmaps_;
  int framesPresented_ = 0;
  int resets_ = 0;
};
