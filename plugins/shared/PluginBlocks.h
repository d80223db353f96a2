#pragma once
// The local memory blocks a plug-in hands to the viewer, which frees them
// with LocalFree.
#include <windows.h>

#include <cstddef>

#include "plugins/shared/PluginTypes.h"

// A zero-filled copy of a column table of count records and its all-zero end
// record; kNoMemory (and *out NULL) when LocalAlloc fails.
PluginResult CopyColumnTable(const ColumnInfo* table, int count, ColumnInfo** out);

template <int N> PluginResult CopyColumnTable(const ColumnInfo (&table)[N], ColumnInfo** out) {
  return CopyColumnTable(table, N, out);
}

// A zero-filled cell block of columns cells; NULL when LocalAlloc fails.
char* AllocCellBlock(int columns);

// Writes text into cell index, cut to fit its 511 bytes and NUL.
void SetCell(char* cells, int index, const char* text);
// Cells 1, 2 and 3 of the picture plug-ins: the width, height and bit count
// of the header, as plain unsigned decimals.
void SetPictureSizeCells(char* cells, const BITMAPINFOHEADER& header);

// A zero-filled block holding length bytes of text and a NUL; NULL when
// LocalAlloc fails.
char* AllocTextBlock(const char* text, std::size_t length);
