// Event script files: every statement as the script reads it, taken apart
// with its arguments.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/TextTokens.h"
#include "stage/EventStatement.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryByteSource source(data, size);
  std::string statement;
  std::size_t sum = 0;
  for (std::size_t statements = 0; statements <= size; ++statements) {
    const int result = ReadStringToken(source, statement, ';', false);
    const EventStatement s = ParseEventStatement(statement);
    sum += static_cast<std::size_t>(s.op) + s.text.size() + static_cast<std::size_t>(s.frames) + s.colours[2];
    if (result != 0) break;
  }
  return sum == 1 ? 1 : 0;
}
