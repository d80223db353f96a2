#pragma once
// The live controller: 12 logical buttons read from the keyboard and the
// first joystick that the InputManager polled, and, between Begin and End,
// one PadFrame recorded per update.
#include <cstdint>
#include <vector>

#include "engine/ButtonController.h"
#include "engine/ByteBuffer.h"

class Pad : public ButtonController {
 public:
  // Joystick codes: 0-31 a button, then the stick directions.
  static constexpr std::uint8_t kStickRight = 32;
  static constexpr std::uint8_t kStickLeft = 33;
  static constexpr std::uint8_t kStickDown = 34;
  static constexpr std::uint8_t kStickUp = 35;

  Pad(int xThreshold, int yThreshold);

  void Bind(int button, bool keyboard, std::uint8_t code);

  // Reads the devices' states from gInputManager as it was when the pad was
  // made; records while recording.
  void Update() override;
  // Starts an empty recording. Until the next update every button reads as
  // released, as on a ReplayPad that has not played a frame yet, so that a
  // button held at the start of play is pressed in the first frame of the
  // live game and of its replay alike.
  void Begin() override;
  void End() override;  // the recorded bytes are kept

  bool IsRecording() const { return recording_; }
  ByteBuffer GetRecording() const;

 private:
  struct Binding {
    bool bound = false;
    bool keyboard = false;
    std::uint8_t code = 0;
  };

  Binding bindings_[kButtonCount];
  int xThreshold_;
  int yThreshold_;
  bool recording_ = false;
  std::vector<std::uint8_t> recorded_;
};
