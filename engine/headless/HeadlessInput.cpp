/*
 * Test input devices whose creation follows test flags and whose reads copy the states the test
 * set; the newest instance registers as Current.
 */
#include "engine/headless/HeadlessInput.h"

#include <cstring>

namespace {
HeadlessInputDevices* gCurrentDevices = nullptr;
}

std::unique_ptr<InputDevices> CreateInputDevices() { return std::make_unique<HeadlessInputDevices>(); }

HeadlessInputDevices::HeadlessInputDevices() { gCurrentDevices = this; }

HeadlessInputDevices::~HeadlessInputDevices() {
  if (gCurrentDevices == this) gCurrentDevices = nullptr;
}

HeadlessInputDevices* HeadlessInputDevices::Current() { return gCurrentDevices; }

bool HeadlessInputDevices::CreateDirectInput(void*) { return directInput_ = directInputWorks; }

// The keyboard and the joystick both need CreateDirectInput to have succeeded first; called before
// it, they fail even when attached.
bool HeadlessInputDevices::CreateKeyboard(void*) { return keyboard_ = directInput_ && keyboardAttached; }

bool HeadlessInputDevices::CreateJoystick(void*) { return joystick_ = directInput_ && joystickAttached; }

bool HeadlessInputDevices::HasDevice(InputDevice device) const {
  // Any device that is not the keyboard answers for the joystick.
  return device == InputDevice::kKeyboard ? keyboard_ : joystick_;
}

void HeadlessInputDevices::Acquire(InputDevice device) {
  ++(device == InputDevice::kKeyboard ? keyboardAcquires : joystickAcquires);
}

DeviceRead HeadlessInputDevices::ReadKeyboard(std::uint8_t* out) {
  if (!keyboard_) return DeviceRead::kFailed;
  // On any result but kOk the caller's array is left as it was.
  if (keyboardRead == DeviceRead::kOk) std::memcpy(out, keys, sizeof keys);
  return keyboardRead;
}

DeviceRead HeadlessInputDevices::ReadJoystick(JoystickState& state) {
  if (!joystick_) return DeviceRead::kFailed;
  if (joystickRead == DeviceRead::kOk) state = joystick;
  return joystickRead;
}

// Only the high bit, 0x80, marks a key as down.
void HeadlessInputDevices::SetKey(std::uint8_t code, bool down) { keys[code] = down ? 0x80 : 0; }

void HeadlessInputDevices::SetJoystickButton(int button, bool down) { joystick.rgbButtons[button] = down ? 0x80 : 0; }
