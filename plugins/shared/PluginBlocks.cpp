#include "plugins/shared/PluginBlocks.h"

#include <cstring>

#include "viewer/util/Cp932.h"

PluginResult CopyColumnTable(const ColumnInfo* table, int count, ColumnInfo** out) {
  auto* block = static_cast<ColumnInfo*>(LocalAlloc(LPTR, sizeof(ColumnInfo) * (count + 1)));
  *out = block;
  if (!block) return kNoMemory;
  std::memcpy(block, table, sizeof(ColumnInfo) * count);
  return kOk;
}

char* AllocCellBlock(int columns) {
  return static_cast<char*>(LocalAlloc(LPTR, kColumnCellSize * columns));
}

void SetCell(char* cells, int index, const char* text) {
  CopyText(cells + kColumnCellSize * index, kColumnCellSize, text);
}
