/*
 * Prepares each headless-engine test. The constructor moves the process's current folder into the
 * base folder, resets the headless messages and sets the clock to 1000 ms. The destructor drops
 * the engine and then restores the previous folder. StartEngine replaces any running engine with a
 * new one. PngHeader builds the signature and the start of the IHDR chunk.
 */
#include "tests/support/EngineFixture.h"

#include "engine/Sprite.h"
#include "engine/headless/HeadlessClock.h"
#include "engine/headless/HeadlessMessages.h"

EngineTest::EngineTest() : previousFolder_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder.Path());
  HeadlessMessages::Reset();
  HeadlessClock::Set(1000);
}

EngineTest::~EngineTest() {
  // The engine goes before the folder change, so its teardown still runs inside the test folder.
  engine.reset();
  std::filesystem::current_path(previousFolder_);
}

void EngineTest::StartEngine(const HeadlessEngine::Options& options) {
  engine.reset();
  gPerspectiveFocus = 0.0f;  // the next sprite takes this back buffer's centre
  engine = std::make_unique<HeadlessEngine>(options);
}

std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
  // The 13 is the IHDR data length. Width and height follow as big-endian 32-bit values, so 640
  // gives 00 00 02 80.
  std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  return bytes;
}
