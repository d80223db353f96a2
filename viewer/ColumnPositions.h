#pragma once
// The ini form of a plug-in tab's column order: a comma list whose entry i is
// the display position of column i, -1 for a hidden column.
#include <cstddef>
#include <cstdint>
#include <vector>

// One position per column: the leading signed number of each non-empty piece,
// -1 for the columns beyond the last piece; identity for an empty text.
std::vector<std::int32_t> ParseColumnPositions(const char* text, std::size_t columnCount);
// "%d," for each position without the last ','; positions that would not fit
// whole in size bytes with the NUL are left out (they read back as hidden).
void FormatColumnPositions(const std::vector<std::int32_t>& positions, char* text, std::size_t size);
