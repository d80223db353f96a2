/*
 * Converts UTF-8 to CP932 with one iconv call, throwing when the host lacks the conversion.
 */
#include "tools/datagen/Cp932Text.h"

#include <iconv.h>

#include <stdexcept>
#include <vector>

std::string Cp932Of(const std::string& utf8) {
  iconv_t converter = iconv_open("CP932", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no UTF-8 to CP932 conversion here");
  std::vector<char> in(utf8.begin(), utf8.end());
  std::vector<char> out(utf8.size() * 2 + 1);
  char* inAt = in.data();
  std::size_t inLeft = in.size();
  char* outAt = out.data();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(converter, &inAt, &inLeft, &outAt, &outLeft);
  iconv_close(converter);
  // On failure inAt has stopped at the first byte left unconverted, so its offset names it.
  if (result == static_cast<std::size_t>(-1))
    throw std::runtime_error("no CP932 for the text at byte " + std::to_string(inAt - in.data()));
  return std::string(out.data(), outAt);
}
