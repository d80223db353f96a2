#pragma once
// Read-only stream over one game file: taken from the mounted archives when
// one holds an entry of its path, otherwise from the loose file on disk.
#include <cstdint>
#include <string>

#include "engine/ByteBuffer.h"
#include "engine/FileAccess.h"
#include "engine/Handle.h"
#include "engine/HostFiles.h"
#include "engine/MersenneTwister.h"

struct DatArchiveEntry;

class FileReader : public FileAccess {
 public:
  enum Mode { kClosed = 0, kMemory = 1, kArchiveStream = 2, kDisk = 3 };

  FileReader() = default;
  ~FileReader() override = default;

  // 0 opened; -1 not found (or a damaged archive entry): the reader stays
  // closed; 1 the reader was already open (nothing changes).
  int Open(const std::string& path);

  // Read results: 0 bytes were read and more remain; 1 bytes were read and
  // the end is reached; 2 nothing was read (closed, or at the end). Near the
  // end only the bytes that remain are delivered (into the low-order bytes of
  // a fixed-width value).
  int Read(void* buffer, std::uint32_t count);
  int ReadU32(std::uint32_t& value);
  int ReadU16(std::uint16_t& value);
  int ReadU8(std::uint8_t& value);

  // The whole file from its first byte, whatever has been read; the read
  // position is not moved.
  ByteBuffer GetData();

  // Text tokens (see TextTokens.h): 0 ended at the delimiter, 1 the file
  // ended first.
  int ReadInt(int& out, char delimiter);
  int ReadString(std::string& out, char delimiter, bool quoted);

  Mode GetMode() const { return mode_; }
  std::uint32_t Size() const { return end_; }
  std::uint32_t Position() const { return position_; }

 private:
  int OpenArchiveEntry(const DatArchiveEntry& entry);
  int Finish(std::uint32_t delivered);
  template <class T> int ReadLittleEndian(T& value);

  Mode mode_ = kClosed;
  std::uint32_t end_ = 0;
  std::uint32_t position_ = 0;
  HostFile file_;
  ByteBuffer data_;
  Handle<MersenneTwister> keystream_;
  std::uint64_t entryOffset_ = 0;
  std::uint32_t seed_ = 0;
};
