/*
 * Tests the Pad that InputManager builds over headless keyboard and joystick devices. It covers
 * per-button down, pressed and released edges, joystick buttons and stick directions past a
 * threshold, and recording two bytes of button bits per poll. It checks that ReplayPad gives, from
 * a recording, the same answers live play gave. Failed and lost device reads are covered, as is a
 * manager whose devices cannot be created. Each Poll reads the devices and updates the pad, so
 * every test sets device state, polls, then queries.
 */
#include "engine/Pad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InputManager.h"
#include "engine/ReplayPad.h"
#include "engine/headless/HeadlessInput.h"

namespace {

// Keyboard codes that the key tables bind.
constexpr std::uint8_t kUp = 200, kZ = 44, kX = 45;

// An input manager over headless devices, with buttons 0-7 bound as the
// key table says (by default: 0 up, 4 Z, 5 X, 6 joystick button 3, 7 stick
// right; the rest unbound).
class PadTest : public testing::Test {
 protected:
  void SetUp() override {
    auto devices = std::make_unique<HeadlessInputDevices>();
    devices_ = devices.get();
    devices_->joystickAttached = true;
    input_ = std::make_unique<InputManager>(std::move(devices));
    input_->CreateDirectInput(nullptr);
    input_->CreateKeyboard(nullptr);
    input_->CreateJoystick(nullptr);
    // One pair per button: the device (0 keyboard, 1 joystick) and its code; keyboard code 0
    // leaves the button unbound.
    const std::uint8_t keyTable[] = {0, kUp, 0, 0, 0, 0, 0, 0, 0, kZ, 0, kX, 1, 3, 1, Pad::kStickRight};
    // The two 500s are the stick thresholds for x and y, and 8 is the number of buttons the table
    // sets up.
    input_->SetupPad(keyTable, 500, 500, 8);
  }

  Pad& GetPad() { return *input_->GetPad(); }

  HeadlessInputDevices* devices_ = nullptr;
  std::unique_ptr<InputManager> input_;
};

TEST_F(PadTest, PressHoldRelease) {
  struct Frame {
    bool held, down, pressed, released;
  };
  // Pressed holds only in the first held frame and released only in the first frame after letting
  // go.
  const Frame frames[] = {
      {false, false, false, false}, {true, true, true, false},   {true, true, false, false},
      {true, true, false, false},   {false, false, false, true}, {false, false, false, false},
  };
  for (const Frame& f : frames) {
    devices_->SetKey(kZ, f.held);
    input_->Poll();
    EXPECT_EQ(GetPad().IsDown(4), f.down);
    EXPECT_EQ(GetPad().IsPressed(4), f.pressed);
    EXPECT_EQ(GetPad().IsReleased(4), f.released);
    EXPECT_EQ(GetPad().IsAnyDown(), f.down);
  }
}

TEST_F(PadTest, JoystickButtonsAndStickThresholds) {
  struct Case {
    std::int32_t x, y;
    std::uint8_t code;
    bool held;
  };
  // A stick direction holds only strictly past 500 on its axis and on its own side; -501 is not
  // right.
  const Case cases[] = {
      {500, 0, Pad::kStickRight, false}, {501, 0, Pad::kStickRight, true}, {-501, 0, Pad::kStickRight, false},
      {-500, 0, Pad::kStickLeft, false}, {-501, 0, Pad::kStickLeft, true}, {0, 500, Pad::kStickDown, false},
      {0, 501, Pad::kStickDown, true},   {0, -501, Pad::kStickUp, true},   {0, -500, Pad::kStickUp, false},
  };
  for (const Case& c : cases) {
    const std::uint8_t keyTable[] = {1, c.code};
    input_->SetupPad(keyTable, 500, 500, 1);
    devices_->joystick.lX = c.x;
    devices_->joystick.lY = c.y;
    input_->Poll();
    EXPECT_EQ(GetPad().IsDown(0), c.held) << int(c.code) << " " << c.x << "," << c.y;
  }
  // Button 0 is joystick button 3 and button 1 a joystick code of 99.
  input_->SetupPad(std::vector<std::uint8_t>{1, 3, 1, 99}.data(), 500, 500, 2);
  devices_->joystick = JoystickState{};
  devices_->SetJoystickButton(3, true);
  input_->Poll();
  EXPECT_TRUE(GetPad().IsDown(0));
  EXPECT_FALSE(GetPad().IsDown(1));  // a code past the stick binds nothing
}

TEST_F(PadTest, UnboundButtonsNeverHold) {
  for (int code = 0; code < kKeyStateSize; ++code) devices_->SetKey(static_cast<std::uint8_t>(code), true);
  for (int i = 0; i < 32; ++i) devices_->SetJoystickButton(i, true);
  input_->Poll();
  // Buttons 8 to 11 got no binding and stay up with every key and joystick button held; -1 and 12
  // read as not down.
  for (int button = 8; button < 12; ++button) EXPECT_FALSE(GetPad().IsDown(button)) << button;
  EXPECT_FALSE(GetPad().IsDown(-1));
  EXPECT_FALSE(GetPad().IsDown(12));
}

TEST_F(PadTest, RecordsTwoLittleEndianBytesPerUpdate) {
  input_->Poll();  // not recording yet
  GetPad().Begin();
  devices_->SetKey(kUp, true);
  input_->Poll();  // button 0
  devices_->SetKey(kUp, false);
  devices_->SetJoystickButton(3, true);
  devices_->joystick.lX = 900;
  input_->Poll();  // buttons 6 and 7
  devices_->SetKey(kZ, true);
  input_->Poll();  // buttons 4, 6 and 7
  GetPad().End();
  input_->Poll();
  ByteBuffer recording = GetPad().GetRecording();
  // Each poll between Begin and End appends the button bits low byte first: 0x0001 is button 0,
  // 0x00C0 buttons 6 and 7, and 0x00D0 buttons 4, 6 and 7. The polls before Begin and after End
  // add nothing.
  EXPECT_EQ(std::vector<std::uint8_t>(recording.Data(), recording.Data() + recording.Size()),
            (std::vector<std::uint8_t>{0x01, 0x00, 0xC0, 0x00, 0xD0, 0x00}));

  GetPad().Begin();  // a new recording starts empty
  input_->Poll();
  // Begin drops the old recording, so one poll gives exactly 2 bytes.
  EXPECT_EQ(GetPad().GetRecording().Size(), 2u);
}

// A stage's view of its controller: every query, every frame.
std::string Answers(const Controller& c) {
  // Three characters per button (down, pressed, released) and a final one for any button down, so
  // two frames match only if every query matches.
  std::string s;
  for (int i = 0; i < Controller::kButtonCount; ++i)
    s += std::string(c.IsDown(i) ? "d" : "-") + (c.IsPressed(i) ? "p" : "-") + (c.IsReleased(i) ? "r" : "-");
  return s + (c.IsAnyDown() ? "A" : "-");
}

// The game calls Begin inside the stage's first update; live, the pad was
// polled before that update, in a replay the ReplayPad is updated after it.
TEST_F(PadTest, ReplayAnswersAsLivePlayDidFrameForFrame) {
  // Z and up are held when play begins; the others come and go.
  const std::vector<std::vector<std::uint8_t>> held = {
      {kZ, kUp}, {kZ, kUp}, {kZ}, {}, {kX}, {kX, kZ}, {kZ}, {}, {kUp}, {kUp, kX}, {}, {kZ},
  };
  std::vector<std::string> live;
  for (std::size_t frame = 0; frame < held.size(); ++frame) {
    // Every key is released first, so only the frame's listed keys are held.
    for (int code = 0; code < kKeyStateSize; ++code) devices_->SetKey(static_cast<std::uint8_t>(code), false);
    for (std::uint8_t code : held[frame]) devices_->SetKey(code, true);
    input_->Poll();
    if (frame == 0) GetPad().Begin();
    live.push_back(Answers(GetPad()));
    if (frame + 1 == held.size()) GetPad().End();
  }
  ByteBuffer recording = GetPad().GetRecording();
  // Frame 0 was polled before Begin, so its state is not in the recording: 11 frames of 2 bytes.
  EXPECT_EQ(recording.Size(), 2 * (held.size() - 1));

  ReplayPad replay;
  replay.SetFrames(recording);
  std::vector<std::string> played;
  for (std::size_t frame = 0; frame < held.size(); ++frame) {
    // Begin comes before the first read and Update after each frame, the reverse of the live
    // order.
    if (frame == 0) replay.Begin();
    played.push_back(Answers(replay));
    if (frame + 1 == held.size()) replay.End();
    replay.Update();
  }
  EXPECT_EQ(played, live);
  EXPECT_TRUE(live[1].find("dp-") == 0) << "up held at the start is pressed in the first frame: " << live[1];
}

TEST(ReplayPad, LastCompleteFrameHoldsWhenFramesRunOut) {
  const std::uint8_t bytes[] = {0x10, 0x00, 0x01, 0x00, 0x20};  // OK; up; half a frame
  ReplayPad replay;
  replay.SetFrames(ByteBuffer::CopyOf(bytes, sizeof bytes));
  replay.Update();  // not playing: nothing moves
  EXPECT_EQ(replay.Position(), 0u);
  replay.Begin();
  replay.Update();
  EXPECT_TRUE(replay.IsPressed(4));
  replay.Update();
  EXPECT_TRUE(replay.IsPressed(0));
  EXPECT_TRUE(replay.IsReleased(4));
  for (int i = 0; i < 3; ++i) {
    replay.Update();
    EXPECT_TRUE(replay.IsDown(0));
    EXPECT_FALSE(replay.IsPressed(0));
    EXPECT_FALSE(replay.IsReleased(4));
    EXPECT_FALSE(replay.IsDown(5));
  }
  // Position counts bytes: the two complete frames are read, the half frame never is, and extra
  // updates repeat the last complete frame with no new edges.
  EXPECT_EQ(replay.Position(), 4u);
  replay.End();
  replay.Begin();  // the read position stays
  EXPECT_EQ(replay.Position(), 4u);
}

TEST_F(PadTest, FailedReadsLeaveNothingHeldAndLostDevicesAreAcquiredAgain) {
  devices_->SetKey(kZ, true);
  devices_->SetJoystickButton(3, true);
  input_->Poll();
  ASSERT_TRUE(GetPad().IsDown(4));
  ASSERT_TRUE(GetPad().IsDown(6));
  const int keyboardAcquires = devices_->keyboardAcquires;
  const int joystickAcquires = devices_->joystickAcquires;

  devices_->keyboardRead = DeviceRead::kFailed;  // the window is not in front
  devices_->joystickRead = DeviceRead::kLost;
  // A failed read and a lost read both leave nothing held. Only the lost joystick is acquired
  // again; the keyboard read that merely failed is not.
  input_->Poll();
  EXPECT_FALSE(GetPad().IsDown(4));
  EXPECT_FALSE(GetPad().IsDown(6));
  EXPECT_TRUE(GetPad().IsReleased(4));
  EXPECT_EQ(devices_->keyboardAcquires, keyboardAcquires);
  EXPECT_EQ(devices_->joystickAcquires, joystickAcquires + 1);

  devices_->keyboardRead = DeviceRead::kLost;
  devices_->joystickRead = DeviceRead::kOk;
  input_->Poll();
  EXPECT_EQ(devices_->keyboardAcquires, keyboardAcquires + 1);
  EXPECT_FALSE(GetPad().IsDown(4));
  EXPECT_TRUE(GetPad().IsDown(6));

  input_->Acquire();  // activation acquires both
  EXPECT_EQ(devices_->keyboardAcquires, keyboardAcquires + 2);
  EXPECT_EQ(devices_->joystickAcquires, joystickAcquires + 2);
}

TEST(InputManager, WithoutDevicesEveryButtonReadsReleased) {
  auto devices = std::make_unique<HeadlessInputDevices>();
  HeadlessInputDevices* headless = devices.get();
  // DirectInput fails, so all three creations fail. Poll with no pad does nothing, the bound key
  // and joystick button never read as down, and Acquire touches no device.
  headless->directInputWorks = false;
  headless->joystickAttached = true;
  headless->SetKey(kZ, true);
  headless->SetJoystickButton(0, true);
  InputManager input(std::move(devices));
  EXPECT_EQ(gInputManager, &input);
  EXPECT_FALSE(input.CreateDirectInput(nullptr));
  EXPECT_FALSE(input.CreateKeyboard(nullptr));
  EXPECT_FALSE(input.CreateJoystick(nullptr));
  input.Poll();  // no pad yet
  const std::uint8_t keyTable[] = {0, kZ, 1, 0};
  input.SetupPad(keyTable, 500, 500, 2);
  input.Poll();
  EXPECT_FALSE(input.GetPad()->IsAnyDown());
  input.Acquire();
  EXPECT_EQ(headless->keyboardAcquires + headless->joystickAcquires, 0);
}

}  // namespace
