/*
 * Implements the stream over a QdvContainer. In read mode, Open loads and decodes the whole file
 * into payload_, and reads walk it by position_. In write mode, values are appended to written_,
 * and Commit encodes them and passes them to WriteHostFileAtomically. The destructor commits, so
 * an uncommitted write stream is still written once.
 */
#include "engine/DataFile.h"

#include <cstring>

#include "engine/HostFiles.h"
#include "engine/PathRules.h"
#include "engine/QdvContainer.h"

// Any mode other than 1 opens the stream for writing.
DataFile::DataFile(const std::string& path, int mode) { Open(path, mode == 1); }

DataFile::~DataFile() {
  if (CanWrite()) Commit();
}

int DataFile::Open(const std::string& path, bool read) {
  if (open_) return 1;
  readMode_ = read;
  path_ = DiskPathOf(path);
  if (!read) {
    open_ = true;
    return 0;
  }
  // Only the header and the stored bytes are read: a trailer behind them is
  // not ours. The header's lengths are checked before anything is allocated.
  HostFile file;
  std::vector<std::uint8_t> bytes(kQdvHeaderSize);
  QdvHeader header;
  // The 64-bit sum keeps a stored length near 4 GiB from wrapping past the check.
  if (!file.OpenRead(path_) || file.Read(bytes.data(), bytes.size()) != bytes.size() ||
      !ReadQdvHeader(bytes.data(), bytes.size(), header) ||
      kQdvHeaderSize + static_cast<std::uint64_t>(header.storedLength) > file.Size())
    return -1;
  bytes.resize(kQdvHeaderSize + header.storedLength);
  if (file.Read(bytes.data() + kQdvHeaderSize, header.storedLength) != header.storedLength ||
      !DecodeQdvContainer(bytes.data(), bytes.size(), payload_)) {
    // On a failed read or decode, no partial payload remains and open_ stays false.
    payload_.clear();
    return -1;
  }
  end_ = static_cast<std::uint32_t>(payload_.size());
  position_ = 0;
  open_ = true;
  return 0;
}

template <class T> int DataFile::ReadLittleEndian(T& value) {
  if (!CanRead()) return 0;
  int inside = 0;
  value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    // Bytes past end_ read as 0, but position_ still moves the full width: a U32 read with 2 bytes
    // left returns 2 and ends 2 past end_.
    if (position_ + i < end_) {
      value = static_cast<T>(value | (static_cast<T>(payload_[position_ + i]) << (8 * i)));
      ++inside;
    }
  }
  position_ += sizeof(T);
  return inside;
}

int DataFile::ReadU32(std::uint32_t& value) { return ReadLittleEndian(value); }
int DataFile::ReadU16(std::uint16_t& value) { return ReadLittleEndian(value); }
int DataFile::ReadU8(std::uint8_t& value) { return ReadLittleEndian(value); }

std::uint32_t DataFile::ReadString(std::string& out) {
  std::uint32_t count = 0;
  while (CanRead()) {
    // CanRead guarantees position_ < end_, so this byte lies inside payload_.
    char c = static_cast<char>(payload_[position_++]);
    if (c == '\0') break;
    out.push_back(c);
    ++count;
  }
  return count;
}

std::uint32_t DataFile::ReadBytes(void* buffer, std::uint32_t count) {
  if (!CanRead()) return 0;
  // Clamps to what remains: with 10 bytes left, a count of 16 copies 10.
  std::uint32_t take = end_ - position_ < count ? end_ - position_ : count;
  std::memcpy(buffer, payload_.data() + position_, take);
  position_ += take;
  return take;
}

template <class T> void DataFile::WriteLittleEndian(T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) WriteU8(static_cast<std::uint8_t>(value >> (8 * i)));
}

void DataFile::WriteU32(std::uint32_t value) { WriteLittleEndian(value); }
void DataFile::WriteU16(std::uint16_t value) { WriteLittleEndian(value); }

void DataFile::WriteU8(std::uint8_t value) {
  if (CanWrite()) written_.push_back(value);
}

void DataFile::WriteString(const std::string& text) {
  // The size + 1 takes in the NUL that c_str supplies.
  WriteBytes(text.c_str(), static_cast<std::uint32_t>(text.size() + 1));
}

void DataFile::WriteBytes(const void* bytes, std::uint32_t count) {
  if (CanWrite())
    written_.insert(written_.end(), static_cast<const std::uint8_t*>(bytes),
                    static_cast<const std::uint8_t*>(bytes) + count);
}

bool DataFile::Commit() {
  if (!CanWrite()) return false;
  // Closing first means a second Commit, or the destructor, writes nothing more.
  open_ = false;
  if (written_.empty()) return true;
  std::vector<std::uint8_t> file = EncodeQdvContainer(written_.data(), written_.size());
  // written_ is cleared whether or not the write then succeeds.
  written_.clear();
  return WriteHostFileAtomically(path_, file.data(), file.size());
}
