#pragma once
// Owner of the input devices and of the live Pad (gInputManager): polls the
// keyboard and the first joystick once per logic update, before the task
// pass, and then updates the Pad from what was read.
#include <cstdint>
#include <memory>

#include "engine/Handle.h"
#include "engine/InputDevices.h"
#include "engine/Pad.h"

class InputManager {
 public:
  // Publishes gInputManager. No device exists until the Create calls.
  explicit InputManager(std::unique_ptr<InputDevices> devices = CreateInputDevices());
  InputManager(const InputManager&) = delete;
  InputManager& operator=(const InputManager&) = delete;
  // Releases the devices and the Pad, then clears gInputManager.
  virtual ~InputManager();

  bool CreateDirectInput(void* instance);
  bool CreateKeyboard(void* window);
  bool CreateJoystick(void* window);

  // Window activation: both devices are acquired again.
  void Acquire();
  // Reads both devices (a failed read leaves nothing held), then Pad::Update.
  void Poll();

  // A new Pad replaces any earlier one. keyTable holds count pairs of bytes
  // (device, code): device 0 is the keyboard, any other the joystick.
  void SetupPad(const std::uint8_t* keyTable, int xThreshold, int yThreshold, int count);
  const Handle<Pad>& GetPad() const { return pad_; }

  const std::uint8_t* KeyState() const { return keys_; }
  const JoystickState& Joystick() const { return joystick_; }

 private:
  std::unique_ptr<InputDevices> devices_;
  std::uint8_t keys_[kKeyStateSize] = {};
  JoystickState joystick_ = {};
  Handle<Pad> pad_;
};
