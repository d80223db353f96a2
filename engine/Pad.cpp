/*
 * Turns keyboard and joystick states into the ButtonController's logical buttons through
 * per-button bindings. While recording, each Update appends one packed PadFrame.
 */
#include "engine/Pad.h"

#include "engine/InputManager.h"

namespace {
// The high bit of a key or joystick button byte is set while it is held.
constexpr std::uint8_t kHeldBit = 0x80;
}

Pad::Pad(int xThreshold, int yThreshold) : xThreshold_(xThreshold), yThreshold_(yThreshold) {}

void Pad::Bind(int button, bool keyboard, std::uint8_t code) {
  // Binds only where IsButton accepts the index; any other index changes nothing.
  if (IsButton(button)) bindings_[button] = Binding{true, keyboard, code};
}

void Pad::Update() {
  // Runs before the devices are read, so the previous state is the last update's.
  KeepPrevious();
  if (inputManager != nullptr) {
    const std::uint8_t* keys = inputManager->KeyState();
    const JoystickState& stick = inputManager->Joystick();
    for (int i = 0; i < kButtonCount; ++i) {
      const Binding& b = bindings_[i];
      if (!b.bound) continue;
      if (b.keyboard)
        current_[i] = (keys[b.code] & kHeldBit) != 0;
      else if (b.code < kStickRight)
        current_[i] = (stick.rgbButtons[b.code] & kHeldBit) != 0;
      else if (b.code == kStickRight)
        current_[i] = stick.lX > xThreshold_;
      else if (b.code == kStickLeft)
        current_[i] = stick.lX < -xThreshold_;
      else if (b.code == kStickDown)
        current_[i] = stick.lY > yThreshold_;
      else if (b.code == kStickUp)
        current_[i] = stick.lY < -yThreshold_;
      // other joystick codes leave the button as it was
    }
  }
  // A frame is recorded even without inputManager, so the recording keeps one frame per update.
  if (recording_) AppendPadFrame(recorded_, PackPadFrame(current_));
}

void Pad::Begin() {
  recording_ = true;
  recorded_.clear();
  ReleaseAll();
}

void Pad::End() { recording_ = false; }

ByteBuffer Pad::GetRecording() const {
  return ByteBuffer::CopyOf(recorded_.data(), static_cast<std::uint32_t>(recorded_.size()));
}
