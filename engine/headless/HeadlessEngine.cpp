/*
 * Starts the real App on the headless platform and turns the platform's window and device back
 * into their headless types.
 */
#include "engine/headless/HeadlessEngine.h"

#include <stdexcept>

HeadlessEngine::HeadlessEngine(const Options& options) : app_(new App) {
  if (!app_->Init(options.fullScreen, nullptr, 0, options.smallScreen, options.colour32))
    throw std::runtime_error("the headless engine did not start");
}

HeadlessEngine::~HeadlessEngine() = default;

// Valid only because the headless platform made the device behind gGraphicsDevice.
HeadlessRenderDevice& HeadlessEngine::Device() { return static_cast<HeadlessRenderDevice&>(gGraphicsDevice->Device()); }

HeadlessWindow& HeadlessEngine::Window() { return static_cast<HeadlessWindow&>(*app_->Window()); }

void HeadlessEngine::Update(int count) {
  for (int i = 0; i < count; ++i) app_->Update();
}
