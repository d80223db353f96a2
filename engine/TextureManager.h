#pragma once
// Turns image paths into shared textures: each image is read once (from the
// archives or a loose file) and kept by its path until Clear. A missing image
// is fatal. Also copies the screen into new, uncached textures. Embedded in
// the GraphicsDevice and published in gTextureManager.
#include <map>
#include <string>

#include "engine/Handle.h"
#include "engine/RenderDevice.h"
#include "engine/Texture.h"

class TextureManager {
 public:
  // Publishes gTextureManager and mounts "Img.dat".
  TextureManager();
  TextureManager(const TextureManager&) = delete;
  TextureManager& operator=(const TextureManager&) = delete;
  virtual ~TextureManager();

  // The texture of an image path (keys compare byte by byte), loaded on
  // first use. A missing file shows "<path>が見つかりません" captioned
  // "Texture error" and throws the C string "Texture error".
  Handle<Texture> Get(const std::string& path);
  // Forgets every cached texture; holders elsewhere keep theirs.
  void Clear();
  // A copy of the frame last shown; with tint set, its brightness in one hue
  // (hue in degrees, percent the saturation).
  Handle<Texture> CaptureScreen(int hue, int percent, bool tint);

  std::size_t CachedCount() const { return cache_.size(); }

 private:
  std::map<std::string, Handle<Texture>> cache_;
  SurfaceCopy capture_;  // reused, so repeated captures do not reallocate
};

extern TextureManager* gTextureManager;
