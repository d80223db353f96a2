// The product's device: Direct3D 9 with the D3DX9 texture and surface
// functions. Textures are in the managed pool and vertices in memory, so a
// reset needs no reloading.
#include <windows.h>

#include <d3d9.h>
#include <d3dx9.h>

#include <cstring>
#include <vector>

#include "engine/ComPtr.h"
#include "engine/RenderDevice.h"
#include "engine/StateCache.h"

// The portable state numbers are Direct3D's own.
static_assert(rs::kZEnable == D3DRS_ZENABLE && rs::kAlphaTestEnable == D3DRS_ALPHATESTENABLE &&
              rs::kSrcBlend == D3DRS_SRCBLEND && rs::kDestBlend == D3DRS_DESTBLEND && rs::kCullMode == D3DRS_CULLMODE &&
              rs::kDitherEnable == D3DRS_DITHERENABLE && rs::kAlphaBlendEnable == D3DRS_ALPHABLENDENABLE &&
              rs::kLighting == D3DRS_LIGHTING && rs::kCullNone == D3DCULL_NONE && rs::kBlendOne == D3DBLEND_ONE &&
              rs::kBlendSrcAlpha == D3DBLEND_SRCALPHA && rs::kBlendInvSrcAlpha == D3DBLEND_INVSRCALPHA);
// Stage and sampler numbers are checked the same way, so the setters below can cast them to
// Direct3D's types without a table.
static_assert(tss::kColorOp == D3DTSS_COLOROP && tss::kColorArg1 == D3DTSS_COLORARG1 &&
              tss::kColorArg2 == D3DTSS_COLORARG2 && tss::kAlphaOp == D3DTSS_ALPHAOP &&
              tss::kArgDiffuse == D3DTA_DIFFUSE && tss::kArgTexture == D3DTA_TEXTURE &&
              tss::kOpSelectArg1 == D3DTOP_SELECTARG1 && tss::kOpModulate == D3DTOP_MODULATE &&
              tss::kOpAdd == D3DTOP_ADD);
static_assert(samp::kAddressU == D3DSAMP_ADDRESSU && samp::kAddressV == D3DSAMP_ADDRESSV &&
              samp::kBorderColor == D3DSAMP_BORDERCOLOR && samp::kWrap == D3DTADDRESS_WRAP &&
              samp::kMirror == D3DTADDRESS_MIRROR && samp::kBorder == D3DTADDRESS_BORDER);
// The vertex format must describe Vertex exactly (pretransformed position, diffuse colour, one
// texture coordinate set), because vertices reach Direct3D as raw memory.
static_assert(kVertexFormat == (D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1));
// PixelFormat values are cast to D3DFORMAT when textures are made and cast back when the back
// buffer is copied.
static_assert(static_cast<D3DFORMAT>(PixelFormat::kA8R8G8B8) == D3DFMT_A8R8G8B8 &&
              static_cast<D3DFORMAT>(PixelFormat::kX8R8G8B8) == D3DFMT_X8R8G8B8 &&
              static_cast<D3DFORMAT>(PixelFormat::kR5G6B5) == D3DFMT_R5G6B5 &&
              static_cast<D3DFORMAT>(PixelFormat::kX1R5G5B5) == D3DFMT_X1R5G5B5 &&
              static_cast<D3DFORMAT>(PixelFormat::kA1R5G5B5) == D3DFMT_A1R5G5B5);

namespace {

constexpr UINT kSdkVersion = 31;

// Owns the texture through a COM pointer, so destroying the wrapper releases it.
class D3D9Texture : public DeviceTexture {
 public:
  ComPtr<IDirect3DTexture9> texture;
};

// Vertex and index blocks in the drawables' own memory, drawn with the UP
// calls: locking a small device buffer before every quad makes the driver
// wait for the GPU each time (about half a millisecond a quad under Wine),
// while the runtime streams UP vertices through a buffer of its own. Memory
// blocks also survive a reset.
template <class T> class MemoryBlock {
 public:
  explicit MemoryBlock(std::uint32_t count) : items(count) {}
  // Copies count items from the start and leaves later items as they were; a count above the
  // block's size fails without copying.
  bool Fill(const T* source, std::uint32_t count) {
    if (count > items.size()) return false;
    std::memcpy(items.data(), source, sizeof(T) * count);
    return true;
  }
  // Sized once at construction; Fill never grows it.
  std::vector<T> items;
};

class D3D9VertexBuffer : public VertexBuffer {
 public:
  explicit D3D9VertexBuffer(std::uint32_t count) : block(count) {}
  bool Fill(const Vertex* vertices, std::uint32_t count) override { return block.Fill(vertices, count); }
  MemoryBlock<Vertex> block;
};

class D3D9IndexBuffer : public IndexBuffer {
 public:
  explicit D3D9IndexBuffer(std::uint32_t count) : block(count) {}
  bool Fill(const std::uint16_t* indices, std::uint32_t count) override { return block.Fill(indices, count); }
  MemoryBlock<std::uint16_t> block;
};

// Null maps to null, which SetTexture uses to unbind stage 0. The static cast requires every
// DeviceTexture passed here to have come from this device.
IDirect3DTexture9* NativeTexture(const DeviceTexture* texture) {
  return texture != nullptr ? static_cast<const D3D9Texture*>(texture)->texture.Get() : nullptr;
}

class D3D9RenderDevice : public RenderDevice {
 public:
  bool Create(const DeviceSetup& setup);

  // Each state, the vertex format and the texture go to the device only
  // when they change.
  void SetRenderState(std::uint32_t state, std::uint32_t value) override {
    if (sent_.Changes(StateCache::kRender, 0, state, value))
      device_->SetRenderState(static_cast<D3DRENDERSTATETYPE>(state), value);
  }
  void SetTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value) override {
    if (sent_.Changes(StateCache::kStage, stage, type, value))
      device_->SetTextureStageState(stage, static_cast<D3DTEXTURESTAGESTATETYPE>(type), value);
  }
  void SetSamplerState(std::uint32_t sampler, std::uint32_t type, std::uint32_t value) override {
    if (sent_.Changes(StateCache::kSampler, sampler, type, value))
      device_->SetSamplerState(sampler, static_cast<D3DSAMPLERSTATETYPE>(type), value);
  }

  std::unique_ptr<VertexBuffer> CreateVertexBuffer(std::uint32_t vertexCount) override;
  std::unique_ptr<IndexBuffer> CreateIndexBuffer(std::uint32_t indexCount) override;
  std::unique_ptr<DeviceTexture> CreateTextureFromFile(const void* bytes, std::uint32_t size, PixelFormat format,
                                                       const std::string& label) override;
  std::unique_ptr<DeviceTexture> CreateBlankTexture(int width, int height, PixelFormat format,
                                                    const std::string& label) override;
  bool LockTexture(const DeviceTexture& texture, TexelLock& lock) override;
  void UnlockTexture(const DeviceTexture& texture) override;

  void SetTexture(const DeviceTexture* texture) override {
    IDirect3DTexture9* native = NativeTexture(texture);
    if (sent_.TextureChanges(native)) device_->SetTexture(0, native);
  }
  bool DrawQuad(const VertexBuffer& quad) override;
  bool DrawGrid(const VertexBuffer& vertices, const IndexBuffer& indices, std::uint32_t vertexCount,
                std::uint32_t triangleCount) override;

  bool Clear(std::uint32_t colour, float depth) override {
    // Clears colour and depth together; the depth buffer exists because EnableAutoDepthStencil is
    // set.
    return SUCCEEDED(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, colour, depth, 0));
  }
  bool BeginScene() override { return SUCCEEDED(device_->BeginScene()); }
  void EndScene() override { device_->EndScene(); }
  // A failed present, as when the device is lost, returns false; TestCooperativeLevel then tells
  // whether Reset can be tried.
  bool Present() override { return SUCCEEDED(device_->Present(nullptr, nullptr, nullptr, nullptr)); }
  DeviceState TestCooperativeLevel() override;
  bool Reset() override;

  bool CopyBackBuffer(SurfaceCopy& copy) override;
  bool SaveBackBufferBmp(const std::string& path) override;

 private:
  // Called by each draw rather than once, because Reset makes the cache forget, so the format has
  // to be sent again.
  void SetVertexFormat() {
    if (sent_.Changes(StateCache::kVertexFormat, 0, 0, kVertexFormat)) device_->SetFVF(kVertexFormat);
  }

  ComPtr<IDirect3D9> d3d_;  // released after the device
  ComPtr<IDirect3DDevice9> device_;
  // Kept from Create, with any fields the runtime filled in, so Reset can reuse them.
  D3DPRESENT_PARAMETERS presentParameters_ = {};
  // What was last sent to the device, by state kind, stage and type.
  StateCache sent_;
};

bool D3D9RenderDevice::Create(const DeviceSetup& setup) {
  *d3d_.Out() = Direct3DCreate9(kSdkVersion);
  D3DDISPLAYMODE mode;
  if (d3d_.Get() == nullptr || FAILED(d3d_->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode))) return false;

  D3DPRESENT_PARAMETERS& p = presentParameters_;
  p = D3DPRESENT_PARAMETERS{};
  p.BackBufferCount = 1;
  // A copying present leaves the back buffer as shown, so screenshots and
  // screen captures taken between frames get the frame last shown (after a
  // flip its contents would be undefined).
  p.SwapEffect = D3DSWAPEFFECT_COPY;
  p.EnableAutoDepthStencil = TRUE;
  p.AutoDepthStencilFormat = D3DFMT_D16;
  // displayFormat picks the default adapter's current display format; otherwise the back buffer is
  // 16-bit R5G6B5.
  p.BackBufferFormat = setup.displayFormat ? mode.Format : D3DFMT_R5G6B5;
  p.Windowed = setup.fullScreen ? FALSE : TRUE;
  // Windowed mode leaves width and height at 0, so the back buffer takes the window's client size.
  if (setup.fullScreen) {
    p.BackBufferWidth = static_cast<UINT>(setup.width);
    p.BackBufferHeight = static_cast<UINT>(setup.height);
  }

  HWND window = static_cast<HWND>(setup.window);
  // Tried in order: hardware vertex processing, then software vertex processing on the HAL, then
  // the reference rasteriser.
  const struct {
    D3DDEVTYPE type;
    DWORD vertexProcessing;
  } kAttempts[] = {{D3DDEVTYPE_HAL, D3DCREATE_HARDWARE_VERTEXPROCESSING},
                   {D3DDEVTYPE_HAL, D3DCREATE_SOFTWARE_VERTEXPROCESSING},
                   {D3DDEVTYPE_REF, D3DCREATE_SOFTWARE_VERTEXPROCESSING}};
  for (const auto& attempt : kAttempts) {
    // Each attempt gets a fresh copy because CreateDevice may write to the parameters; only the
    // successful attempt's values are kept for Reset.
    D3DPRESENT_PARAMETERS parameters = presentParameters_;
    if (SUCCEEDED(d3d_->CreateDevice(D3DADAPTER_DEFAULT, attempt.type, window, attempt.vertexProcessing, &parameters,
                                     device_.Out()))) {
      presentParameters_ = parameters;
      return true;
    }
  }
  // When all three attempts fail, CreateRenderDevice returns null.
  return false;
}

std::unique_ptr<VertexBuffer> D3D9RenderDevice::CreateVertexBuffer(std::uint32_t vertexCount) {
  return std::make_unique<D3D9VertexBuffer>(vertexCount);
}

std::unique_ptr<IndexBuffer> D3D9RenderDevice::CreateIndexBuffer(std::uint32_t indexCount) {
  return std::make_unique<D3D9IndexBuffer>(indexCount);
}

std::unique_ptr<DeviceTexture> D3D9RenderDevice::CreateTextureFromFile(const void* bytes, std::uint32_t size,
                                                                       PixelFormat format, const std::string&) {
  // The label is not used by this device. D3DX_DEFAULT_NONPOW2 keeps the image's own size instead
  // of rounding to a power of two, and D3DX_DEFAULT for mip levels builds a full chain.
  auto made = std::make_unique<D3D9Texture>();
  // A null byte pointer fails before D3DX is called; on failure the unique_ptr frees the empty
  // wrapper.
  if (bytes == nullptr ||
      FAILED(D3DXCreateTextureFromFileInMemoryEx(device_.Get(), bytes, size, D3DX_DEFAULT_NONPOW2, D3DX_DEFAULT_NONPOW2,
                                                 D3DX_DEFAULT, 0, static_cast<D3DFORMAT>(format), D3DPOOL_MANAGED,
                                                 D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, made->texture.Out())))
    return nullptr;
  return made;
}

std::unique_ptr<DeviceTexture> D3D9RenderDevice::CreateBlankTexture(int width, int height, PixelFormat format,
                                                                    const std::string&) {
  auto made = std::make_unique<D3D9Texture>();
  // Non-positive sizes fail up front, because the cast to UINT would turn them into huge sizes. A
  // mip level count of 0 asks for a full chain.
  if (width <= 0 || height <= 0 ||
      FAILED(D3DXCreateTexture(device_.Get(), static_cast<UINT>(width), static_cast<UINT>(height), 0, 0,
                               static_cast<D3DFORMAT>(format), D3DPOOL_MANAGED, made->texture.Out())))
    return nullptr;
  return made;
}

bool D3D9RenderDevice::LockTexture(const DeviceTexture& texture, TexelLock& lock) {
  IDirect3DTexture9* native = NativeTexture(&texture);
  D3DSURFACE_DESC description;
  D3DLOCKED_RECT locked;
  // Only level 0 is described and locked; the lock holds until UnlockTexture.
  if (native == nullptr || FAILED(native->GetLevelDesc(0, &description)) ||
      FAILED(native->LockRect(0, &locked, nullptr, 0)))
    return false;
  // Pitch is the row stride in bytes and can be larger than width times texel size.
  lock.bits = static_cast<std::uint8_t*>(locked.pBits);
  lock.pitch = locked.Pitch;
  lock.width = static_cast<int>(description.Width);
  lock.height = static_cast<int>(description.Height);
  return true;
}

void D3D9RenderDevice::UnlockTexture(const DeviceTexture& texture) {
  IDirect3DTexture9* native = NativeTexture(&texture);
  // Must follow a successful LockTexture of the same texture. After level 0 is written,
  // D3DXFilterTexture rebuilds the smaller mip levels from it, so a texture drawn small shows the
  // new texels.
  native->UnlockRect(0);
  D3DXFilterTexture(native, nullptr, 0, D3DX_DEFAULT);
}

bool D3D9RenderDevice::DrawQuad(const VertexBuffer& quad) {
  // Draws the block's first four vertices as a strip of two triangles, so they must be in strip
  // order.
  const std::vector<Vertex>& vertices = static_cast<const D3D9VertexBuffer&>(quad).block.items;
  // A buffer with fewer than four vertices is refused instead of being read past its end.
  if (vertices.size() < 4) return false;
  SetVertexFormat();
  return SUCCEEDED(device_->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices.data(), sizeof(Vertex)));
}

bool D3D9RenderDevice::DrawGrid(const VertexBuffer& vertices, const IndexBuffer& indices, std::uint32_t vertexCount,
                                std::uint32_t triangleCount) {
  const std::vector<Vertex>& points = static_cast<const D3D9VertexBuffer&>(vertices).block.items;
  const std::vector<std::uint16_t>& list = static_cast<const D3D9IndexBuffer&>(indices).block.items;
  // For example, a grid of 3 by 3 vertices with 8 triangles needs at least 9 vertices and 24
  // indices; smaller blocks are refused.
  if (points.size() < vertexCount || list.size() < triangleCount * 3u) return false;
  SetVertexFormat();
  // Minimum index 0 and vertexCount tell Direct3D which vertex range the indices may reference.
  return SUCCEEDED(device_->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, vertexCount, triangleCount, list.data(),
                                                   D3DFMT_INDEX16, points.data(), sizeof(Vertex)));
}

DeviceState D3D9RenderDevice::TestCooperativeLevel() {
  HRESULT level = device_->TestCooperativeLevel();
  // D3DERR_DEVICENOTRESET means the device can be reset now; any other failure means it is still
  // lost and should be tested again later.
  if (SUCCEEDED(level)) return DeviceState::kReady;
  return level == D3DERR_DEVICENOTRESET ? DeviceState::kNeedsReset : DeviceState::kLost;
}

bool D3D9RenderDevice::Reset() {
  // A copy, because Reset may write to the parameters and the stored ones must stay as created.
  D3DPRESENT_PARAMETERS parameters = presentParameters_;
  sent_.Forget();  // every state is back at its default
  return SUCCEEDED(device_->Reset(&parameters));
}

bool D3D9RenderDevice::CopyBackBuffer(SurfaceCopy& copy) {
  ComPtr<IDirect3DSurface9> backBuffer;
  ComPtr<IDirect3DSurface9> systemCopy;
  D3DSURFACE_DESC description;
  // GetRenderTargetData needs a system-memory surface of the same size and format, because the
  // back buffer was not created lockable.
  if (FAILED(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, backBuffer.Out())) ||
      FAILED(backBuffer->GetDesc(&description)) ||
      FAILED(device_->CreateOffscreenPlainSurface(description.Width, description.Height, description.Format,
                                                  D3DPOOL_SYSTEMMEM, systemCopy.Out(), nullptr)) ||
      FAILED(device_->GetRenderTargetData(backBuffer.Get(), systemCopy.Get())))
    return false;
  D3DLOCKED_RECT locked;
  // The ComPtrs release both surfaces on every return path.
  if (FAILED(systemCopy->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return false;
  // The surface's own size and pitch, whatever the back buffer was asked to be.
  copy.width = static_cast<int>(description.Width);
  copy.height = static_cast<int>(description.Height);
  copy.pitch = locked.Pitch;
  copy.format = static_cast<PixelFormat>(description.Format);
  const auto* bits = static_cast<const std::uint8_t*>(locked.pBits);
  // Copies pitch times height bytes, so row padding is included and rows must be stepped by
  // copy.pitch; for example, 640 wide at 32 bits with pitch 2560 gives 1,228,800 bytes for 480
  // rows.
  copy.bits.assign(bits, bits + static_cast<std::size_t>(locked.Pitch) * description.Height);
  systemCopy->UnlockRect();
  return true;
}

bool D3D9RenderDevice::SaveBackBufferBmp(const std::string& path) {
  ComPtr<IDirect3DSurface9> backBuffer;
  // No system-memory copy is made here; D3DXSaveSurfaceToFileA reads the surface and writes the
  // BMP itself.
  return SUCCEEDED(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, backBuffer.Out())) &&
         SUCCEEDED(D3DXSaveSurfaceToFileA(path.c_str(), D3DXIFF_BMP, backBuffer.Get(), nullptr, nullptr));
}

}  // namespace

std::unique_ptr<RenderDevice> CreateRenderDevice(const DeviceSetup& setup) {
  auto device = std::make_unique<D3D9RenderDevice>();
  // A failed Create destroys the half-made device, releasing whatever COM objects it got.
  if (!device->Create(setup)) return nullptr;
  return device;
}
