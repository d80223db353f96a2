/*
 * Builds decimal text from the least significant digit up, then pads to a digit count.
 */
#include "engine/FormatNumber.h"

std::string FormatNumber(int value, int digits, char pad) {
  // The magnitude in unsigned arithmetic, so INT_MIN has one too.
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  std::string number;
  do {
    number.insert(number.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  // Non-positive digits give no padding; e.g. 42 with digits 5 and pad '0' gets three pads,
  // "00042".
  std::string padding(number.size() < static_cast<std::size_t>(digits > 0 ? digits : 0)
                          ? static_cast<std::size_t>(digits) - number.size()
                          : 0,
                      pad);
  if (value >= 0) return padding + number;
  return pad == '0' ? "-" + padding + number : padding + "-" + number;
}
