#pragma once
// What the viewer and its plug-ins learn about files on disk.
#include <windows.h>

#include <cstdint>
#include <string>

#include "viewer/util/RefBuffer.h"

// 0 for a missing path, a folder, an unreadable file or an empty one.
std::uint32_t FileSizeOf(const char* path);
std::uint64_t FileSize64(const char* path);

enum FileTimeKind { kCreationTime = 0, kAccessTime = 1, kWriteTime = 2 };

// A file's size and its three times as the file system keeps them, learnt
// without opening the file (which costs far more, under Wine above all).
struct FileStamp {
  std::uint64_t size = 0;
  FILETIME times[3] = {};  // by FileTimeKind
};

// False, with stamp unchanged, for a missing path or a folder.
bool ReadFileStamp(const char* path, FileStamp& stamp);

// "YYYY/MM/DD hh:mm:ss" in local time (either part alone when asked so);
// empty when the file cannot be opened.
std::string FileTimeText(const char* path, FileTimeKind which, bool withDate, bool withTime);
std::string FileTimeToText(const FILETIME& time, bool alreadyLocal, bool withDate, bool withTime);

// Reads the whole file (max 0) or its first max bytes into buffer. With
// strict, a file shorter than max fails. False, with the buffer unchanged,
// when the file is missing, empty, unreadable or shorter than it claimed.
bool ReadFileToRefBuffer(const char* path, RefBuffer& buffer, std::uint32_t max, bool strict);
