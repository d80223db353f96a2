/*
 * Reads and writes the ini comma list of column positions; missing entries read as hidden, and
 * entries that do not fit are left off.
 */
#include "viewer/ColumnPositions.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "viewer/util/TextUtil.h"

std::vector<std::int32_t> ParseColumnPositions(const char* text, std::size_t columnCount) {
  std::vector<std::int32_t> positions(columnCount, -1);
  if (text[0] == '\0') {
    for (std::size_t i = 0; i < columnCount; ++i) positions[i] = static_cast<std::int32_t>(i);
    return positions;
  }
  std::vector<std::string> pieces;
  SplitText(text, pieces, ',', 0);
  // Pieces beyond columnCount are ignored.
  for (std::size_t i = 0; i < columnCount && i < pieces.size(); ++i) {
    positions[i] = static_cast<std::int32_t>(ParseInt64(pieces[i].c_str(), false));
  }
  return positions;
}

void FormatColumnPositions(const std::vector<std::int32_t>& positions, char* text, std::size_t size) {
  if (size == 0) return;
  text[0] = '\0';
  std::size_t used = 0;
  for (std::int32_t position : positions) {
    char piece[16];
    int length = std::snprintf(piece, sizeof piece, used == 0 ? "%d" : ",%d", static_cast<int>(position));
    // Stops at the first piece that would not fit with its NUL. Example: {0, 1, -1} into 5 bytes
    // writes "0" and ",1"; ",-1" would need 3 + 3 = 6 >= 5, so the text is "0,1".
    if (used + static_cast<std::size_t>(length) >= size) break;
    std::memcpy(text + used, piece, static_cast<std::size_t>(length) + 1);
    used += static_cast<std::size_t>(length);
  }
}
