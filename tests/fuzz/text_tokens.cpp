// Game text files (time limits, event scripts, the music list). The first
// byte picks the reader and the delimiter; the rest is the file.
#include <string>

#include "engine/TextTokens.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t delimiters[4] = {';', ',', '\n', '"'};
  const int reader = data[0] % 3;
  const std::uint8_t delimiter = delimiters[(data[0] >> 2) % 4];
  MemoryByteSource source(data + 1, size - 1);
  int value = 0;
  std::string text;
  for (std::size_t tokens = 0; tokens <= size; ++tokens) {
    int result =
        reader == 0 ? ReadIntToken(source, value, delimiter) : ReadStringToken(source, text, delimiter, reader == 2);
    if (result != 0) break;
  }
  return 0;
}
