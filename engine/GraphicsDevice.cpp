/*
 * Owns the render device and publishes itself in gGraphicsDevice, through which
 * CurrentRenderDevice reaches the device; until Create succeeds that returns null. Create builds
 * the device, applies the creation states and resets the view and shake. Each update UpdateShake
 * moves the view rectangle that sprites project through, and EndFrame clears, runs the task
 * manager's draw pass under the device lock and presents. A failed present resets a device that
 * reports it needs a reset, then reapplies states and forgets the bound texture.
 */
#include "engine/GraphicsDevice.h"

#include <cmath>

#include "engine/DeviceLock.h"
#include "engine/Drawable.h"
#include "engine/TaskManager.h"

GraphicsDevice* gGraphicsDevice = nullptr;

namespace {
constexpr ViewRect kRestingView = {0, 480, 640, 0};
}

RenderDevice* CurrentRenderDevice() {
  return gGraphicsDevice != nullptr && gGraphicsDevice->HasDevice() ? &gGraphicsDevice->Device() : nullptr;
}

GraphicsDevice::GraphicsDevice() { gGraphicsDevice = this; }

GraphicsDevice::~GraphicsDevice() {
  // Textures and the bound-texture handle go before the device, so none outlives the device it was
  // made on.
  textures_.Clear();
  gBoundTexture.Release();
  device_.reset();
  gGraphicsDevice = nullptr;
}

bool GraphicsDevice::Create(void* window, bool fullScreen, bool smallScreen, bool colour32) {
  DeviceSetup setup;
  setup.window = window;
  setup.fullScreen = fullScreen;
  setup.width = smallScreen ? 640 : 800;
  setup.height = smallScreen ? 480 : 600;
  setup.displayFormat = colour32;
  // The back buffer size is recorded even if device creation then fails.
  backBufferWidth_ = static_cast<float>(setup.width);
  backBufferHeight_ = static_cast<float>(setup.height);
  device_ = CreateRenderDevice(setup);
  if (device_ == nullptr) return false;
  ApplyCreationStates(*device_);
  view_ = kRestingView;
  shakeX_ = shakeY_ = shakeFrames_ = 0;
  return true;
}

void GraphicsDevice::StartShake(int amplitudeX, int amplitudeY, int frames) {
  shakeX_ = amplitudeX;
  shakeY_ = amplitudeY;
  shakeFrames_ = frames;
}

void GraphicsDevice::UpdateShake() {
  if (shakeFrames_ > 0) {
    --shakeFrames_;
    // The remaining frame count is the angle: with 3 frames left and amplitudes 10, the angle is
    // 2, dx = int(sin 2 * 10) = 9 and dy = int(cos 2 * 10) = -4.
    float angle = static_cast<float>(shakeFrames_);  // radians
    int dx = static_cast<int>(std::sin(angle) * static_cast<float>(shakeX_));
    int dy = static_cast<int>(std::cos(angle) * static_cast<float>(shakeY_));
    // Both edges move by the same offset, keeping the 640 x 480 view size.
    view_ = {dx, 480 + dy, 640 + dx, dy};
  } else {
    // Once the frames run out the view snaps back and the amplitudes are zeroed.
    view_ = kRestingView;
    shakeX_ = shakeY_ = 0;
  }
}

void GraphicsDevice::EndFrame() {
  // A failed Clear skips the whole frame, Present included.
  if (device_ == nullptr || !device_->Clear(kClearColour, 1.0f)) return;
  // The lock is held through Present, so buffer creation cannot run inside the frame.
  DeviceLockScope lock(gDeviceLock);
  if (device_->BeginScene()) {
    if (gTaskManager != nullptr) gTaskManager->Draw();
    device_->EndScene();
  }
  if (!device_->Present()) RecoverAfterFailedPresent();
}

// A reset returns every state to its default and unbinds the texture, so the
// creation states are set again and the bound-texture cache forgotten
// (otherwise culling would come back and hide mirrored quads).
void GraphicsDevice::RecoverAfterFailedPresent() {
  // States are reapplied only when the device reports kNeedsReset and the reset succeeds.
  if (device_->TestCooperativeLevel() != DeviceState::kNeedsReset || !device_->Reset()) return;
  ApplyCreationStates(*device_);
  gBoundTexture.Release();
}
