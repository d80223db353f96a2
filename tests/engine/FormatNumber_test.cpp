/*
 * Checks that FormatNumber left-pads the decimal text with pad up to digits, never truncates, and
 * puts the minus sign before zero padding but after space padding.
 */
#include "engine/FormatNumber.h"

#include <gtest/gtest.h>

#include <climits>

TEST(FormatNumber, PadsToDigitsAndNeverCuts) {
  const struct {
    int value;
    int digits;
    char pad;
    const char* text;
  } cases[] = {
      {42, 5, ' ', "   42"},
      {0, 3, '0', "000"},
      {0, 0, '0', "0"},
      {12345, 3, '0', "12345"},
      {7, 1, ' ', "7"},
      {-7, 3, '0', "-007"},
      {-7, 3, ' ', "  -7"},
      {INT_MIN, 0, ' ', "-2147483648"},
      {2147483647, 12, '0', "002147483647"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, FormatNumber(c.value, c.digits, c.pad)) << c.value << "/" << c.digits;
}
