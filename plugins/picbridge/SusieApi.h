#pragma once
// The published Susie plug-in API as picbridge.zpx calls it: the picture
// record and the entry points of an image plug-in (stdcall, plain names).
#include <windows.h>

#include <cstdint>

// What GetPictureInfo fills, byte-packed as the API defines it.
#pragma pack(push, 1)
struct SusiePictureInfo {
  std::int32_t left;
  std::int32_t top;
  std::int32_t width;
  std::int32_t height;
  std::uint16_t xDensity;
  std::uint16_t yDensity;
  std::int16_t colourDepth;
  HLOCAL infoText;  // a NUL-terminated text, or NULL
};
#pragma pack(pop)

// IsSupported gets at least this many bytes of the file's start, or an open
// file handle (a value with no bits above the low 16).
constexpr std::uint32_t kSusieHeadSize = 2048;
// The flag of GetPictureInfo and GetPicture for a file held in memory.
constexpr unsigned kSusieFromMemory = 1;

using SusieGetPluginInfoProc = int(WINAPI*)(int infoNo, char* buffer, int length);
using SusieIsSupportedProc = int(WINAPI*)(const char* name, const void* headOrFile);
using SusieGetPictureInfoProc = int(WINAPI*)(const void* bytes, LONG_PTR size, unsigned flag, SusiePictureInfo* info);
using SusieGetPictureProc = int(WINAPI*)(const void* bytes, LONG_PTR size, unsigned flag, HLOCAL* info, HLOCAL* bits,
                                         FARPROC progress, LONG_PTR data);
using SusieConfigurationDlgProc = int(WINAPI*)(HWND parent, int function);
