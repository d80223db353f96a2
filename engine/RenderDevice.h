#pragma once
// The Direct3D 9 device as the engine's portable code sees it.
//
// The engine's platform parts each sit behind a small abstract interface like
// this one, with exactly one implementation per program, chosen at link time:
//   engine/win32/     the product (Direct3D 9 and D3DX9 for real), OBJECT
//                     library qdv_engine_win32;
//   engine/headless/  tests only (records every draw and state, reads the
//                     real files, draws nothing), OBJECT library
//                     qdv_engine_headless.
// Each interface header declares the factory that its platform defines
// (here CreateRenderDevice). Portable code never includes a Windows header.
//
// State numbers, formats and results are Direct3D's own; see RenderStates.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/RenderStates.h"
#include "engine/Vertex.h"

// Pixel formats of textures and back buffers (Direct3D's numbers).
enum class PixelFormat : std::uint32_t {
  kUnknown = 0,
  kA8R8G8B8 = 21,
  kX8R8G8B8 = 22,
  kR5G6B5 = 23,
  kX1R5G5B5 = 24,
  kA1R5G5B5 = 25,
};

// A texture made by the device. Only the device that made it reads it.
class DeviceTexture {
 public:
  virtual ~DeviceTexture() = default;
};

// A drawable's own vertices or indices, filled before it is drawn; they
// survive a device reset.
class VertexBuffer {
 public:
  virtual ~VertexBuffer() = default;
  // Replaces the first count vertices; false when they do not fit.
  virtual bool Fill(const Vertex* vertices, std::uint32_t count) = 0;
};

class IndexBuffer {
 public:
  virtual ~IndexBuffer() = default;
  virtual bool Fill(const std::uint16_t* indices, std::uint32_t count) = 0;
};

// Level 0 of a texture as the processor writes it: rows top first, pitch
// bytes apart, in the texture's format.
struct TexelLock {
  std::uint8_t* bits = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};

// A copy of the back buffer in system memory: rows top first, pitch bytes
// apart, in the back buffer's own format.
struct SurfaceCopy {
  int width = 0;
  int height = 0;
  int pitch = 0;
  PixelFormat format = PixelFormat::kUnknown;
  std::vector<std::uint8_t> bits;
};

enum class DeviceState {
  kReady,
  kLost,        // not yet resettable: try again after the next failed present
  kNeedsReset,  // Reset may now succeed
};

struct DeviceSetup {
  void* window = nullptr;  // focus window
  bool fullScreen = false;
  int width = 640;  // back buffer; in a window the client area gives it
  int height = 480;
  bool displayFormat = true;  // false: 16-bit R5G6B5
};

class RenderDevice : public StateSink {
 public:
  // Resources; creation is serialised by gDeviceLock at the callers.
  virtual std::unique_ptr<VertexBuffer> CreateVertexBuffer(std::uint32_t vertexCount) = 0;
  virtual std::unique_ptr<IndexBuffer> CreateIndexBuffer(std::uint32_t indexCount) = 0;
  // A texture with a full mipmap chain from the bytes of an image file (PNG
  // or BMP), sized by the image; null when the bytes do not decode. The label
  // (the image's path) names it in recordings.
  virtual std::unique_ptr<DeviceTexture> CreateTextureFromFile(const void* bytes, std::uint32_t size,
                                                               PixelFormat format, const std::string& label) = 0;
  // A blank texture with a full mipmap chain whose top level the processor
  // fills (text); the device may round the size up. Null on failure.
  virtual std::unique_ptr<DeviceTexture> CreateBlankTexture(int width, int height, PixelFormat format,
                                                            const std::string& label) = 0;
  // Level 0 of a texture made by CreateBlankTexture, for writing; false when
  // it cannot be locked. UnlockTexture ends the write and fills the lower
  // levels from level 0.
  virtual bool LockTexture(const DeviceTexture& texture, TexelLock& lock) = 0;
  virtual void UnlockTexture(const DeviceTexture& texture) = 0;

  // Drawing on texture stage 0 and stream 0.
  virtual void SetTexture(const DeviceTexture* texture) = 0;
  // A triangle strip of two triangles over the buffer's first four vertices.
  virtual bool DrawQuad(const VertexBuffer& quad) = 0;
  // An indexed triangle list from vertex 0 and index 0.
  virtual bool DrawGrid(const VertexBuffer& vertices, const IndexBuffer& indices, std::uint32_t vertexCount,
                        std::uint32_t triangleCount) = 0;

  // The frame.
  virtual bool Clear(std::uint32_t colour, float depth) = 0;
  virtual bool BeginScene() = 0;
  virtual void EndScene() = 0;
  virtual bool Present() = 0;
  virtual DeviceState TestCooperativeLevel() = 0;
  // With the present parameters of creation; every state returns to its
  // default and no texture stays bound.
  virtual bool Reset() = 0;

  // The back buffer, which between frames holds the frame last shown.
  virtual bool CopyBackBuffer(SurfaceCopy& copy) = 0;
  virtual bool SaveBackBufferBmp(const std::string& path) = 0;
};

// Made by the linked platform; null when no device can be made.
std::unique_ptr<RenderDevice> CreateRenderDevice(const DeviceSetup& setup);
