#pragma once
// The local memory blocks a plug-in hands to the viewer, which frees them
// with LocalFree.
#include <windows.h>

#include "plugins/shared/PluginTypes.h"

// A zero-filled copy of a column table of count records and its all-zero end
// record; kNoMemory (and *out NULL) when LocalAlloc fails.
PluginResult CopyColumnTable(const ColumnInfo* table, int count, ColumnInfo** out);

template <int N>
PluginResult CopyColumnTable(const ColumnInfo (&table)[N], ColumnInfo** out) {
  return CopyColumnTable(table, N, out);
}

// A zero-filled cell block of columns cells; NULL when LocalAlloc fails.
char* AllocCellBlock(int columns);

// Writes text into cell index, cut to fit its 511 bytes and NUL.
void SetCell(char* cells, int index, const char* text);
