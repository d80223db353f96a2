#pragma once
// How list columns compare their cell texts. A sort reads every cell's key
// once and then compares keys, so that large lists sort in n log n.
#include <cstdint>
#include <string>

enum ListSort {
  kSortLocaleText = 0,     // the system's locale-aware order (given by the caller)
  kSortInteger = 1,        // leading signed decimal number
  kSortReal = 2,           // leading real number
  kSortHex = 3,            // hexadecimal from the first 8 bytes
  kSortIntegerCommas = 4,  // decimal with ',' between digits skipped
  kSortBytes = 5,          // unsigned bytes, the shorter first on a common start
};

struct SortKey {
  std::string text;
  std::int64_t integer = 0;
  double real = 0;
};

SortKey MakeSortKey(const char* text, ListSort mode);

// Negative, zero or positive; compareText is the text order of mode 0.
int CompareSortKeys(const SortKey& a, const SortKey& b, ListSort mode, int (*compareText)(const char*, const char*));
