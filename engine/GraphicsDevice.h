#pragma once
// The Direct3D device of the game window (through RenderDevice), the logical
// view through which every quad is projected, the screen shake that moves
// that view, and the end of each drawn frame. Published in gGraphicsDevice.
#include <cstdint>
#include <memory>

#include "engine/RenderDevice.h"
#include "engine/TextureManager.h"

// The logical 640 x 480 screen in view units: origin bottom left, y up.
struct ViewRect {
  int left;
  int top;
  int right;
  int bottom;
};

class GraphicsDevice {
 public:
  static constexpr std::uint32_t kClearColour = 0xFF000000;

  // Publishes gGraphicsDevice; the embedded TextureManager mounts "Img.dat".
  GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;
  // Textures go before the device they were made on.
  virtual ~GraphicsDevice();

  // 640 x 480 (small screen) or 800 x 600; false when no device can be made.
  bool Create(void* window, bool fullScreen, bool smallScreen, bool colour32);

  // A new shake replaces a running one.
  void StartShake(int amplitudeX, int amplitudeY, int frames);
  // One step of the shake, once per logic update.
  void UpdateShake();
  // Clear, the main task list's draw pass, present; a lost device is reset.
  void EndFrame();

  bool HasDevice() const { return device_ != nullptr; }
  RenderDevice& Device() { return *device_; }
  float BackBufferWidth() const { return backBufferWidth_; }
  float BackBufferHeight() const { return backBufferHeight_; }
  // Sprites keep this address and read the rectangle whenever they project.
  const ViewRect& View() const { return view_; }
  TextureManager& Textures() { return textures_; }

 private:
  void RecoverAfterFailedPresent();

  float backBufferWidth_ = 640.0f;
  float backBufferHeight_ = 480.0f;
  ViewRect view_ = {0, 480, 640, 0};
  int shakeX_ = 0;
  int shakeY_ = 0;
  int shakeFrames_ = 0;
  std::unique_ptr<RenderDevice> device_;
  TextureManager textures_;
};

extern GraphicsDevice* gGraphicsDevice;

// The device of gGraphicsDevice, or null while there is none.
RenderDevice* CurrentRenderDevice();
