#pragma once
// The records and codes that cross between the viewer and its plug-ins.
// Plain data only, so both sides and the portable tests share them.
#include <cstdint>

// One column of a plug-in's list: 128 bytes, little-endian, no padding.
struct ColumnInfo {
  char title[116];          // CP932, NUL-terminated and NUL-padded; empty ends a table
  std::uint32_t alignment;  // 0 left, 1 right, 2 centre
  std::uint32_t sortKind;   // 0 text, 1 integer, 2 real number
  std::uint32_t hostField;  // 0 plug-in cell, else a HostField the viewer fills
};
static_assert(sizeof(ColumnInfo) == 128, "ColumnInfo is a 128-byte record");

// Bytes of one text cell in a GetFileInfoList block (cell i at 512 * i).
constexpr std::uint32_t kColumnCellSize = 512;

// The highest revision the viewer binds; from it on the image exports count.
constexpr std::uint32_t kImageRevision = 2;

enum PluginResult : int {
  kOk = 0,
  kNotSupported = 1,
  kReadError = 2,
  kNoMemory = 4,
  kCancelled = 6,
};

// Cells that the viewer fills itself.
enum HostField : std::uint32_t {
  kPluginCell = 0,
  FullPath = 1,
  Directory = 2,
  FileName = 3,
  Extension = 4,
  CreationTime = 5,
  AccessTime = 6,
  WriteTime = 7,
  FileSize = 8,
};

// GetPluginInfo numbers: 0 about text, 1 display name, then pattern pairs.
enum PluginInfoNo : int {
  kInfoAbout = 0,
  kInfoDisplayName = 1,
  kInfoFirstPattern = 2,
};
