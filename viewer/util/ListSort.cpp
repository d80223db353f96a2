/*
 * Turns a cell text into a key of one type chosen by the sort mode, then compares two keys with
 * the same mode. Text modes keep the string, while the numeric modes keep only the parsed number.
 */
#include "viewer/util/ListSort.h"

#include <cmath>
#include <cstdlib>

#include "viewer/util/TextUtil.h"

SortKey MakeSortKey(const char* text, ListSort mode) {
  SortKey key;
  switch (mode) {
    case kSortInteger: key.integer = ParseInt64(text, false); break;
    case kSortIntegerCommas: key.integer = ParseInt64(text, true); break;
    // Passing false means blanks are not skipped, so hex parsing stops at the first blank after
    // any leading ones.
    case kSortHex: key.integer = ParseHex8(text, false); break;
    case kSortReal:
      // Text that does not start with a number parses as 0.
      key.real = std::strtod(text, nullptr);
      if (std::isnan(key.real)) key.real = 0;  // NaN would break the sort's order
      break;
    case kSortLocaleText:
    case kSortBytes: key.text = text; break;
  }
  return key;
}

int CompareSortKeys(const SortKey& a, const SortKey& b, ListSort mode, int (*compareText)(const char*, const char*)) {
  switch (mode) {
    case kSortLocaleText: return compareText(a.text.c_str(), b.text.c_str());
    case kSortBytes: return a.text.compare(b.text);
    // Comparing instead of subtracting avoids overflow and int truncation of large differences.
    case kSortReal: return (a.real > b.real) - (a.real < b.real);
    default: return (a.integer > b.integer) - (a.integer < b.integer);
  }
}
