#pragma once
// The keyboard and the first joystick as the input manager sees them: in the
// product DirectInput 8 (engine/win32), in tests a device whose states the
// test sets (engine/headless). The linked platform defines
// CreateInputDevices.
#include <cstdint>
#include <memory>

constexpr int kKeyStateSize = 256;  // one byte per DirectInput key code

// DirectInput's DIJOYSTATE: axes in -1000..1000 once the joystick is set up;
// a button is held when bit 7 of its byte is set.
struct JoystickState {
  std::int32_t lX;
  std::int32_t lY;
  std::int32_t lZ;
  std::int32_t lRx;
  std::int32_t lRy;
  std::int32_t lRz;
  std::int32_t rglSlider[2];
  std::uint32_t rgdwPOV[4];
  std::uint8_t rgbButtons[32];
};

enum class InputDevice { kKeyboard, kJoystick };

enum class DeviceRead {
  kOk,
  kLost,    // the device must be acquired again (input lost, or not acquired)
  kFailed,  // no state this time (no device, or any other error)
};

class InputDevices {
 public:
  virtual ~InputDevices() = default;

  // Each returns false when a step fails; a device made before the failing
  // step is kept (an acquire that fails now may succeed on activation).
  virtual bool CreateDirectInput(void* instance) = 0;
  // Foreground, non-exclusive; acquired at once.
  virtual bool CreateKeyboard(void* window) = 0;
  // The first attached game controller that takes the joystick data format,
  // its axes ranged -1000..1000.
  virtual bool CreateJoystick(void* window) = 0;
  virtual bool HasDevice(InputDevice device) const = 0;

  virtual void Acquire(InputDevice device) = 0;
  // keys: kKeyStateSize bytes. The joystick is polled before it is read.
  virtual DeviceRead ReadKeyboard(std::uint8_t* keys) = 0;
  virtual DeviceRead ReadJoystick(JoystickState& state) = 0;
};

std::unique_ptr<InputDevices> CreateInputDevices();
