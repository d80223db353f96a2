/*
 * Checks the key script reader: that each step holds its buttons for its count of frames, giving a
 * whole number of frames, and that each bad line throws an error naming the source and line.
 */
#include "tests/support/stage/KeyScript.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/PadFrame.h"

namespace {

// Frame i is read at byte offset 2 * i, one PadFrame per kPadFrameBytes of the recording.
std::vector<PadFrame> Frames(const ByteBuffer& recording) {
  std::vector<PadFrame> frames(recording.Size() / kPadFrameBytes);
  for (std::size_t i = 0; i < frames.size(); ++i) ReadPadFrame(recording.Data(), recording.Size(), 2 * i, frames[i]);
  return frames;
}

TEST(KeyScript, StepsHoldTheirButtonsForTheirFrames) {
  const ByteBuffer recording =
      ReadKeyScript("# a comment line\n2 right ok   # run and jump\n\n1\r\n1 up down left cancel b6 b7\n", "keys");
  // The blank line adds no frame, and the line ending in "\r\n" still reads as one frame with
  // nothing held.
  EXPECT_EQ(Frames(recording), (std::vector<PadFrame>{0x18, 0x18, 0x00, 0xE7}));
  EXPECT_EQ(recording.Size() % 2, 0u);
}

TEST(KeyScript, BadLinesNameTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"3 right\n2 jump\n", "keys:2: no button named \"jump\""},
      {"0 right\n", "keys:1: a step holds at least one frame"},
      {"right 3\n", "keys:1: expected a number of frames"},
      {"-4\n", "keys:1: expected a number of frames"},
      {"216000 ok\n1\n", "keys:2: the script holds more than an hour"},
  };
  // Each text must throw, and its message must contain the expected text with the source name and
  // line, e.g. "keys:2:".
  for (const auto& [text, message] : cases) {
    try {
      ReadKeyScript(text, "keys");
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
