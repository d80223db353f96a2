/*
 * Builds the LocalAlloc blocks that a plug-in returns to the viewer: column tables, list cell
 * blocks and text blocks. LPTR zero-fills each block, so end records, unwritten cells and the
 * text's trailing NUL need no writes of their own.
 */
#include "plugins/shared/PluginBlocks.h"

#include <cstdio>
#include <cstring>

#include "viewer/util/Cp932.h"

PluginResult CopyColumnTable(const ColumnInfo* table, int count, ColumnInfo** out) {
  // One record more than count is allocated, and it ends the table. For example, count 3 takes 4 ×
  // 128 = 512 bytes.
  auto* block = static_cast<ColumnInfo*>(LocalAlloc(LPTR, sizeof(ColumnInfo) * (count + 1)));
  *out = block;
  if (!block) return kNoMemory;
  std::memcpy(block, table, sizeof(ColumnInfo) * count);
  return kOk;
}

char* AllocCellBlock(int columns) { return static_cast<char*>(LocalAlloc(LPTR, kColumnCellSize * columns)); }

void SetCell(char* cells, int index, const char* text) {
  CopyText(cells + kColumnCellSize * index, kColumnCellSize, text);
}

void SetPictureSizeCells(char* cells, const BITMAPINFOHEADER& header) {
  // The values are listed in cell order, so index i goes to cell 1 + i.
  const unsigned values[] = {static_cast<unsigned>(header.biWidth), static_cast<unsigned>(header.biHeight),
                             header.biBitCount};
  for (int i = 0; i < 3; ++i) {
    char text[16];
    // 16 bytes are enough for any 32-bit unsigned decimal (at most 10 digits) and its NUL.
    std::snprintf(text, sizeof text, "%u", values[i]);
    SetCell(cells, 1 + i, text);
  }
}

char* AllocTextBlock(const char* text, std::size_t length) {
  auto* block = static_cast<char*>(LocalAlloc(LPTR, length + 1));
  // Only length bytes are copied. The NUL at block[length] comes from the LPTR zero fill.
  if (block) std::memcpy(block, text, length);
  return block;
}
