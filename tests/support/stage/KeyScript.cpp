/*
 * Turns a hand-written key script into a replay recording. Each line's frame count and held
 * buttons append that many identical pad frames. Any bad line throws with the source name and its
 * line number.
 */
#include "tests/support/stage/KeyScript.h"

#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/PadFrame.h"

namespace {

const char* const kButtonNames[] = {"up", "down", "left", "right", "ok", "cancel", "b6", "b7"};
// One hour at 60 frames a second: 216000 frames.
constexpr long long kMostFrames = 60LL * 60 * 60;

int ButtonNamed(const std::string& name) {
  for (int button = 0; button < static_cast<int>(std::size(kButtonNames)); ++button)
    if (name == kButtonNames[button]) return button;
  return -1;
}

}  // namespace

ByteBuffer ReadKeyScript(const std::string& text, const std::string& sourceName) {
  std::vector<std::uint8_t> recording;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const auto fail = [&](const std::string& what) {
      return std::runtime_error(sourceName + ":" + std::to_string(number) + ": " + what);
    };
    // Drops everything from '#' on. When there is no '#', find gives npos and the whole line
    // stays.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string count;
    // Blank and comment-only lines are skipped, but they still advance the line number used in
    // errors.
    if (!(words >> count)) continue;
    // Digits only and at most nine of them, so a sign is refused and stoll cannot overflow. "0"
    // passes this check and is refused by the next one.
    if (count.find_first_not_of("0123456789") != std::string::npos || count.size() > 9)
      throw fail("expected a number of frames, got \"" + count + "\"");
    const long long frames = std::stoll(count);
    if (frames <= 0) throw fail("a step holds at least one frame");
    PadFrame held = 0;
    for (std::string name; words >> name;) {
      const int button = ButtonNamed(name);
      if (button < 0) throw fail("no button named \"" + name + "\" (up down left right ok cancel b6 b7)");
      // One bit per button index: "left ok" sets bits 2 and 4, giving 0x14.
      held = static_cast<PadFrame>(held | 1u << button);
    }
    // Checks the frames so far plus this step before appending anything, so an overlong script
    // stops at its offending line.
    if (static_cast<long long>(recording.size() / kPadFrameBytes) + frames > kMostFrames)
      throw fail("the script holds more than an hour of play");
    for (long long i = 0; i < frames; ++i) AppendPadFrame(recording, held);
  }
  return ByteBuffer::CopyOf(recording.data(), static_cast<std::uint32_t>(recording.size()));
}
