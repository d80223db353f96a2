#pragma once
// Input devices for tests: the keyboard and joystick states are whatever the
// test sets, and the calls made are counted. The one that the running
// InputManager uses is reachable through Current().
#include <cstdint>

#include "engine/InputDevices.h"

class HeadlessInputDevices : public InputDevices {
 public:
  HeadlessInputDevices();
  ~HeadlessInputDevices() override;
  // The devices made last and still alive (null when none).
  static HeadlessInputDevices* Current();

  bool CreateDirectInput(void* instance) override;
  bool CreateKeyboard(void* window) override;
  bool CreateJoystick(void* window) override;
  bool HasDevice(InputDevice device) const override;
  void Acquire(InputDevice device) override;
  DeviceRead ReadKeyboard(std::uint8_t* keys) override;
  DeviceRead ReadJoystick(JoystickState& state) override;

  // Holds or lets go of a key by DirectInput key code.
  void SetKey(std::uint8_t code, bool down);
  void SetJoystickButton(int button, bool down);

  // What the test sets.
  bool directInputWorks = true;
  bool keyboardAttached = true;
  bool joystickAttached = false;
  DeviceRead keyboardRead = DeviceRead::kOk;  // the result of every read
  DeviceRead joystickRead = DeviceRead::kOk;
  std::uint8_t keys[kKeyStateSize] = {};
  JoystickState joystick = {};

  // What the test checks.
  int keyboardAcquires = 0;
  int joystickAcquires = 0;

 private:
  bool directInput_ = false;
  bool keyboard_ = false;
  bool joystick_ = false;
};
