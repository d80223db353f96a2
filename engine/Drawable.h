#pragma once
// The one drawing call of the game: a Drawable owns a 4-vertex device buffer
// and the texture bound to it; Draw copies a built Sprite into the buffer and
// draws it with a colour mode and a blend mode (see RenderStates.h). Nothing
// on this path allocates.
#include <cstdint>
#include <memory>

#include "engine/Handle.h"
#include "engine/RenderDevice.h"
#include "engine/Texture.h"

class Sprite;
class SpriteGrid;

// The texture last bound to stage 0 by any drawable: binding it again is
// skipped. Forgotten when the device is reset or destroyed.
extern Handle<Texture> gBoundTexture;

class Drawable {
 public:
  // With noBuffer set the drawable only carries a texture and its addressing
  // for RenderGrid. Without a device it gets no buffer either.
  explicit Drawable(bool noBuffer = false);
  Drawable(const Drawable&) = delete;
  Drawable& operator=(const Drawable&) = delete;
  virtual ~Drawable();

  // wrap: repeat instead of a transparent border; mirror (with wrap): mirrored.
  void SetTexture(const Handle<Texture>& texture, std::uint8_t wrap, std::uint8_t mirror);
  const Handle<Texture>& GetTexture() const { return texture_; }

  // Colour modes: 0 texture x colour, 1 alpha added, 2 colour in the
  // texture's alpha. Blend modes: 0 alpha, 1 additive, 2 opaque. Other
  // values keep the previous draw's states.
  void Draw(Sprite& sprite, int colourMode, int blendMode);
  // The copy of Draw without the drawing.
  void Upload(Sprite& sprite);
  bool Render(int colourMode, int blendMode);
  // The grid with this drawable's texture and addressing.
  bool RenderGrid(SpriteGrid& grid, int colourMode, int blendMode);

 private:
  // Texture, colour, blend and addressing states; the device, or null
  // while there is none.
  RenderDevice* ApplyStates(int colourMode, int blendMode);

  std::unique_ptr<VertexBuffer> buffer_;
  Handle<Texture> texture_;
  std::uint8_t wrap_ = 1;
  std::uint8_t mirror_ = 0;
};
