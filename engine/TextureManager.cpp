/*
 * Turns image paths into device textures through FileReader and keeps each handle by path, and
 * builds uncached textures from copies of the back buffer. Get checks the cache first, then reads
 * the file and creates the texture under the device lock. With no device, or an image that does
 * not decode, a Texture without a device texture is still cached, so that path is not read again.
 */
#include "engine/TextureManager.h"

#include <memory>

#include "engine/ArchiveTable.h"
#include "engine/CaptureBitmap.h"
#include "engine/DeviceLock.h"
#include "engine/FileReader.h"
#include "engine/GraphicsDevice.h"
#include "engine/MessageBox.h"

TextureManager* gTextureManager = nullptr;

TextureManager::TextureManager() {
  gTextureManager = this;
  MountDatArchive("Img.dat");
}

TextureManager::~TextureManager() {
  Clear();
  gTextureManager = nullptr;
}

Handle<Texture> TextureManager::Get(const std::string& path) {
  auto cached = cache_.find(path);
  if (cached != cache_.end()) return cached->second;

  FileReader reader;
  if (reader.Open(path) == -1) {
    ShowMessageBox(path + "が見つかりません", "Texture error", MessageButtons::kOk);
    // The throw comes before anything is cached, so a later call for the same path tries the file
    // again.
    throw "Texture error";
  }
  ByteBuffer bytes = reader.GetData();

  DeviceLockScope lock(gDeviceLock);
  std::unique_ptr<DeviceTexture> made;
  if (RenderDevice* device = CurrentRenderDevice())
    made = device->CreateTextureFromFile(bytes.Data(), bytes.Size(), PixelFormat::kA8R8G8B8, path);
  Handle<Texture> texture(new Texture(std::move(made)));
  cache_[path] = texture;
  return texture;
}

void TextureManager::Clear() { cache_.clear(); }

// The capture_ surface is reused from call to call, and the result is never cached.
Handle<Texture> TextureManager::CaptureScreen(int hue, int percent, bool tint) {
  std::unique_ptr<DeviceTexture> made;
  RenderDevice* device = CurrentRenderDevice();
  if (device != nullptr && device->CopyBackBuffer(capture_)) {
    std::vector<std::uint8_t> bitmap = BuildCaptureBitmap(capture_, hue, percent, tint);
    made = device->CreateTextureFromFile(bitmap.data(), static_cast<std::uint32_t>(bitmap.size()),
                                         PixelFormat::kX8R8G8B8, "<screen capture>");
  }
  return Handle<Texture>(new Texture(std::move(made)));
}
