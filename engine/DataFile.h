#pragma once
// A stream of little-endian values over the payload of a QdvContainer file
// (save files and replays). A read-mode stream checks and decodes the whole
// file when it is opened. A write-mode stream collects values in memory and
// writes the file once, at Commit or, failing that, when it is destroyed; the
// old file is replaced only by a complete new one.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FileAccess.h"

class DataFile : public FileAccess {
 public:
  DataFile() = default;
  // mode 1 reads, 0 writes.
  DataFile(const std::string& path, int mode);
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile() override;  // commits a write-mode stream not yet committed

  // 0 opened; -1 missing or bad file (the stream stays closed); 1 already
  // open (nothing changes). Write mode only records the path.
  int Open(const std::string& path, bool read);

  // Each reads at the position and advances it by the value's width; the
  // result is how many of the value's bytes lay inside the payload (bytes
  // past its end read as 0). 0 and nothing written when the stream is not
  // open for reading or is at its end.
  int ReadU32(std::uint32_t& value);
  int ReadU16(std::uint16_t& value);
  int ReadU8(std::uint8_t& value);
  // Appends bytes to out up to a NUL (consumed) or the end; returns how many.
  std::uint32_t ReadString(std::string& out);
  // Copies up to count bytes, no more than remain; returns how many.
  std::uint32_t ReadBytes(void* buffer, std::uint32_t count);

  // Appends while the stream is open for writing; otherwise nothing.
  void WriteU32(std::uint32_t value);
  void WriteU16(std::uint16_t value);
  void WriteU8(std::uint8_t value);
  void WriteString(const std::string& text);  // the text and a NUL
  void WriteBytes(const void* bytes, std::uint32_t count);

  // Writes the container of a write-mode stream (nothing at all when nothing
  // was appended) and closes the stream. True when the file is safely on disk
  // or there was nothing to write; false when the stream was not open for
  // writing or the file could not be written (the old file is then intact).
  bool Commit();

  bool IsOpen() const { return open_; }
  std::uint32_t Size() const { return end_; }
  std::uint32_t Position() const { return position_; }

 private:
  bool CanRead() const { return open_ && readMode_ && position_ < end_; }
  bool CanWrite() const { return open_ && !readMode_; }
  template <class T> int ReadLittleEndian(T& value);
  template <class T> void WriteLittleEndian(T value);

  bool open_ = false;
  bool readMode_ = false;
  std::string path_;
  std::uint32_t end_ = 0;
  std::uint32_t position_ = 0;
  std::vector<std::uint8_t> payload_;  // read mode
  std::vector<std::uint8_t> written_;  // write mode
};
