#pragma once
// The common archiver DLLs' API as the viewer calls it: every entry point is
// stdcall and exported as the DLL's prefix followed by the name below (the
// command entry is the prefix alone). Shared by the viewer and the test
// archivers.
#include <windows.h>

#include <cstddef>
#include <cstdint>

// An open archive; NULL when opening failed.
using ArchiveHandle = HGLOBAL;

// Mode of OpenArchive that keeps the DLL from showing its own messages.
constexpr DWORD kArchiveQuietMode = 0x800000;
// FindFirst and FindNext: 0 a member found, -1 no more.
constexpr int kArchiveFound = 0;
constexpr int kArchiveNoMore = -1;
// The plain time entries' answer for "no time".
constexpr DWORD kArchiveNoTime = 0xFFFFFFFF;

// The member record that FindFirst and FindNext fill (558 bytes).
#pragma pack(push, 1)
struct ArchiverEntryInfo {
  std::uint32_t originalSize;  // the extracted member's size
  std::uint32_t compressedSize;
  std::uint32_t crc;
  std::uint32_t flag;
  std::uint32_t osType;
  std::uint16_t ratio;
  std::uint16_t dosDate;  // local time, as in a FAT directory entry
  std::uint16_t dosTime;
  char fileName[513];  // CP932; a careless DLL may fill all 513 bytes
  char reserved[3];
  char attribute[8];
  char mode[8];
};
#pragma pack(pop)
static_assert(sizeof(ArchiverEntryInfo) == 558, "the API's member record");
static_assert(offsetof(ArchiverEntryInfo, fileName) == 26, "the API's member record");

using ArchiverGetVersionProc = WORD(WINAPI*)();
using ArchiverGetSubVersionProc = WORD(WINAPI*)();
// The prefix alone: runs a command line, its output into a buffer.
using ArchiverCommandProc = int(WINAPI*)(HWND owner, LPCSTR commandLine, LPSTR output, DWORD outputSize);
using ArchiverCheckArchiveProc = BOOL(WINAPI*)(LPCSTR path, int mode);
// 0 when the member named on the command line was extracted into buffer.
using ArchiverExtractMemProc = int(WINAPI*)(HWND owner, LPCSTR commandLine, LPBYTE buffer, DWORD size, DWORD* time,
                                            LPWORD attributes, LPDWORD written);
using ArchiverOpenArchiveProc = ArchiveHandle(WINAPI*)(HWND owner, LPCSTR path, DWORD mode);
using ArchiverCloseArchiveProc = int(WINAPI*)(ArchiveHandle archive);
using ArchiverFindFirstProc = int(WINAPI*)(ArchiveHandle archive, LPCSTR pattern, ArchiverEntryInfo* info);
using ArchiverFindNextProc = int(WINAPI*)(ArchiveHandle archive, ArchiverEntryInfo* info);
using ArchiverSetCursorModeProc = BOOL(WINAPI*)(BOOL mode);
// The last found member's time in seconds since 1970, kArchiveNoTime for none.
using ArchiverGetTimeProc = DWORD(WINAPI*)(ArchiveHandle archive);
// The last found member's time; FALSE for none.
using ArchiverGetTimeExProc = BOOL(WINAPI*)(ArchiveHandle archive, FILETIME* time);
