/*
 * Routes the manager's calls to its InputDevices and keeps copies of the last key and joystick
 * states, which Poll refreshes. A read that fails or finds the device lost clears the copy. The
 * Pad is built from a key table and updated after each poll. Every device call checks devices_
 * first, so a manager without devices only updates its Pad.
 */
#include "engine/InputManager.h"

#include <cstring>
#include <initializer_list>

InputManager::InputManager(std::unique_ptr<InputDevices> devices) : devices_(std::move(devices)) {
  gInputManager = this;
}

InputManager::~InputManager() {
  pad_.Release();
  devices_.reset();
  // The global is cleared only while it still points here, so a newer manager stays published.
  if (gInputManager == this) gInputManager = nullptr;
}

bool InputManager::CreateDirectInput(void* instance) { return devices_ && devices_->CreateDirectInput(instance); }

bool InputManager::CreateKeyboard(void* window) {
  std::memset(keys_, 0, sizeof keys_);
  return devices_ && devices_->CreateKeyboard(window);
}

bool InputManager::CreateJoystick(void* window) {
  joystick_ = JoystickState{};
  return devices_ && devices_->CreateJoystick(window);
}

void InputManager::Acquire() {
  if (!devices_) return;
  for (InputDevice device : {InputDevice::kKeyboard, InputDevice::kJoystick})
    if (devices_->HasDevice(device)) devices_->Acquire(device);
}

void InputManager::Poll() {
  if (devices_) {
    DeviceRead keyboard = devices_->ReadKeyboard(keys_);
    // A lost or failed read zeroes every key, so no key stays held after input goes away.
    if (keyboard != DeviceRead::kOk) std::memset(keys_, 0, sizeof keys_);
    if (keyboard == DeviceRead::kLost) devices_->Acquire(InputDevice::kKeyboard);
    // Without a joystick, joystick_ keeps the zeroed state set by CreateJoystick.
    if (devices_->HasDevice(InputDevice::kJoystick)) {
      DeviceRead joystick = devices_->ReadJoystick(joystick_);
      if (joystick != DeviceRead::kOk) joystick_ = JoystickState{};
      if (joystick == DeviceRead::kLost) devices_->Acquire(InputDevice::kJoystick);
    }
  }
  if (pad_) pad_->Update();
}

void InputManager::SetupPad(const std::uint8_t* keyTable, int xThreshold, int yThreshold, int count) {
  Pad* pad = new Pad(xThreshold, yThreshold);
  // Pairs past count or past Controller::kButtonCount are ignored. Pair i binds button i: its
  // first byte picks the device (0 means the keyboard), and the second is the code.
  for (int i = 0; i < count && i < Controller::kButtonCount; ++i)
    pad->Bind(i, keyTable[2 * i] == 0, keyTable[2 * i + 1]);
  // The old Pad is released only after the new one is fully bound.
  pad_.Reset(pad);
}
