// The keyboard and the first joystick through DirectInput 8.
#define DIRECTINPUT_VERSION 0x0800
#include <windows.h>

#include <dinput.h>

#include <cstring>
#include <initializer_list>

#include "engine/ComPtr.h"
#include "engine/InputDevices.h"

namespace {

// Every joystick axis is set to report from -1000 to 1000 by SetAxisRange.
constexpr LONG kAxisRange = 1000;

// The sizes must match because ReadJoystick hands a JoystickState straight to GetDeviceState as a
// DIJOYSTATE.
static_assert(sizeof(JoystickState) == sizeof(DIJOYSTATE), "JoystickState mirrors DIJOYSTATE");

// CreateDirectInput must succeed before CreateKeyboard or CreateJoystick, which return false while
// directInput_ is null. Read results come back as kOk, kLost (call Acquire and try again) or
// kFailed.
class DirectInputDevices : public InputDevices {
 public:
  // Unacquires each device that was created, before the ComPtr members let go of them.
  ~DirectInputDevices() override {
    for (ComPtr<IDirectInputDevice8A>* device : {&keyboard_, &joystick_})
      if (device->Get() != nullptr) (*device)->Unacquire();
  }

  bool CreateDirectInput(void* instance) override {
    return SUCCEEDED(DirectInput8Create(static_cast<HINSTANCE>(instance), DIRECTINPUT_VERSION, IID_IDirectInput8A,
                                        reinterpret_cast<void**>(directInput_.Out()), nullptr));
  }

  bool CreateKeyboard(void* window) override {
    if (directInput_.Get() == nullptr || FAILED(directInput_->CreateDevice(GUID_SysKeyboard, keyboard_.Out(), nullptr)))
      return false;
    return SUCCEEDED(keyboard_->SetDataFormat(&c_dfDIKeyboard)) &&
           SUCCEEDED(
               keyboard_->SetCooperativeLevel(static_cast<HWND>(window), DISCL_FOREGROUND | DISCL_NONEXCLUSIVE)) &&
           SUCCEEDED(keyboard_->Acquire());
  }

  bool CreateJoystick(void* window) override {
    if (directInput_.Get() == nullptr) return false;
    // TakeFirstJoystick stores into joystick_ the first attached game controller that accepts the
    // joystick data format. The enumeration's result is not checked; the null test below covers
    // the case where nothing matched.
    directInput_->EnumDevices(DI8DEVCLASS_GAMECTRL, &DirectInputDevices::TakeFirstJoystick, this, DIEDFL_ATTACHEDONLY);
    if (joystick_.Get() == nullptr) return false;
    joystick_->SetCooperativeLevel(static_cast<HWND>(window), DISCL_FOREGROUND | DISCL_NONEXCLUSIVE);
    // The joystick pointer is the context, so SetAxisRange can set each axis's range. On failure
    // the joystick is released, so HasDevice then reports none.
    if (FAILED(joystick_->EnumObjects(&DirectInputDevices::SetAxisRange, joystick_.Get(), DIDFT_AXIS))) {
      joystick_.Release();
      return false;
    }
    return SUCCEEDED(joystick_->Acquire());
  }

  bool HasDevice(InputDevice device) const override { return Device(device) != nullptr; }

  void Acquire(InputDevice device) override {
    if (IDirectInputDevice8A* d = Device(device)) d->Acquire();
  }

  DeviceRead ReadKeyboard(std::uint8_t* keys) override {
    if (keyboard_.Get() == nullptr) return DeviceRead::kFailed;
    return ResultOf(keyboard_->GetDeviceState(kKeyStateSize, keys));
  }

  DeviceRead ReadJoystick(JoystickState& state) override {
    if (joystick_.Get() == nullptr) return DeviceRead::kFailed;
    // Poll comes before GetDeviceState so that devices which need polling refresh their state
    // first.
    joystick_->Poll();
    return ResultOf(joystick_->GetDeviceState(sizeof(DIJOYSTATE), &state));
  }

 private:
  IDirectInputDevice8A* Device(InputDevice device) const {
    // Any value other than kKeyboard selects the joystick.
    return device == InputDevice::kKeyboard ? keyboard_.Get() : joystick_.Get();
  }

  // A device not acquired (the window was not in front when it was made or
  // activated) is tried again like a lost one; the acquire succeeds once the
  // window is in front.
  static DeviceRead ResultOf(HRESULT hr) {
    if (SUCCEEDED(hr)) return DeviceRead::kOk;
    if (hr == DIERR_INPUTLOST || hr == DIERR_NOTACQUIRED) return DeviceRead::kLost;
    return DeviceRead::kFailed;
  }

  // A device that refuses the joystick data format is let go and the next
  // one tried.
  static BOOL CALLBACK TakeFirstJoystick(LPCDIDEVICEINSTANCEA instance, LPVOID context) {
    auto* self = static_cast<DirectInputDevices*>(context);
    IDirectInputDevice8A* device = nullptr;
    // self->directInput_ is not null here, because CreateJoystick checks it before enumerating.
    if (FAILED(self->directInput_->CreateDevice(instance->guidInstance, &device, nullptr))) return DIENUM_CONTINUE;
    if (FAILED(device->SetDataFormat(&c_dfDIJoystick))) {
      device->Release();
      return DIENUM_CONTINUE;
    }
    *self->joystick_.Out() = device;
    return DIENUM_STOP;
  }

  static BOOL CALLBACK SetAxisRange(LPCDIDEVICEOBJECTINSTANCEA object, LPVOID context) {
    DIPROPRANGE range;
    range.diph.dwSize = sizeof(DIPROPRANGE);
    range.diph.dwHeaderSize = sizeof(DIPROPHEADER);
    range.diph.dwHow = DIPH_BYID;
    // With DIPH_BYID, dwObj set to the object's dwType picks this one axis.
    range.diph.dwObj = object->dwType;
    range.lMin = -kAxisRange;
    range.lMax = kAxisRange;
    auto* joystick = static_cast<IDirectInputDevice8A*>(context);
    // A failed SetProperty stops the enumeration, so the remaining axes keep their default range.
    return SUCCEEDED(joystick->SetProperty(DIPROP_RANGE, &range.diph)) ? DIENUM_CONTINUE : DIENUM_STOP;
  }

  ComPtr<IDirectInput8A> directInput_;
  ComPtr<IDirectInputDevice8A> keyboard_;
  ComPtr<IDirectInputDevice8A> joystick_;
};

}  // namespace

// The returned object has created nothing yet; the Create methods come next.
std::unique_ptr<InputDevices> CreateInputDevices() { return std::make_unique<DirectInputDevices>(); }
