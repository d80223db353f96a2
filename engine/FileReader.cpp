/*
 * Opens a game file from an archive entry listed in gArchiveEntries or, failing that, from disk,
 * then serves reads in one of three modes. kMemory copies from a decoded body held in data_,
 * kArchiveStream reads the archive and unscrambles bytes with a Mersenne Twister keystream seeded
 * per entry, and kDisk reads the loose file. Every read path ends in Finish, which advances
 * position_ and turns the byte count into the 0/1/2 result. GetData rereads the whole stream
 * without moving the read position, and the token readers pull single bytes through Read.
 */
#include "engine/FileReader.h"

#include <cstring>

#include "engine/ArchiveTable.h"
#include "engine/TextTokens.h"

int FileReader::Open(const std::string& path) {
  // Returns 1 before any lookup, so the open file and its position stay intact.
  if (mode_ != kClosed) return 1;
  auto found = gArchiveEntries.find(EntryKeyOf(path));
  if (found != gArchiveEntries.end()) return OpenArchiveEntry(found->second);
  if (!file_.OpenRead(DiskPathOf(path))) return -1;
  std::uint64_t size = file_.Size();
  // Sizes are clamped to 32 bits because position_ and end_ are 32-bit; bytes past that are never
  // read.
  end_ = size > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(size);
  position_ = 0;
  mode_ = kDisk;
  return 0;
}

int FileReader::OpenArchiveEntry(const DatArchiveEntry& entry) {
  auto header = gArchiveHeaderSizes.find(entry.archive);
  if (header == gArchiveHeaderSizes.end() || !file_.OpenRead(DiskPathOf(entry.archive))) return -1;
  // The entry offset counts from the end of the archive header, whose size is kept per archive in
  // gArchiveHeaderSizes.
  entryOffset_ = static_cast<std::uint64_t>(header->second) + entry.offset;
  // The archive may have changed since it was mounted.
  if (entryOffset_ + entry.storedSize > file_.Size() || !file_.Seek(entryOffset_)) {
    file_.Close();
    return -1;
  }
  seed_ = entry.seed;
  position_ = 0;
  if (entry.raw) {
    // Raw entries stay on disk and are unscrambled as they are read, so the file stays open.
    keystream_.Reset(new MersenneTwister(entry.seed));
    end_ = entry.storedSize;
    mode_ = kArchiveStream;
    return 0;
  }
  // A nonzero size that yields an empty buffer fails the open, as does a short read or a failed
  // DecodeDatBody.
  ByteBuffer stored = ByteBuffer::CopyOf(nullptr, entry.storedSize);
  ByteBuffer plain = ByteBuffer::CopyOf(nullptr, entry.plainSize);
  bool ok = (entry.storedSize == 0 || !stored.IsEmpty()) && (entry.plainSize == 0 || !plain.IsEmpty()) &&
            file_.Read(stored.Data(), entry.storedSize) == entry.storedSize &&
            DecodeDatBody(entry, stored.Data(), plain.Data());
  // Non-raw entries are decoded whole into memory, so the archive file is closed whether or not
  // that worked.
  file_.Close();
  if (!ok) return -1;
  data_ = plain;
  end_ = entry.plainSize;
  mode_ = kMemory;
  return 0;
}

int FileReader::Finish(std::uint32_t delivered) {
  // A zero delivery reports 2 even when end_ is not reached, as after a short disk read.
  if (delivered == 0) return 2;
  position_ += delivered;
  return position_ < end_ ? 0 : 1;
}

int FileReader::Read(void* buffer, std::uint32_t count) {
  if (mode_ == kClosed || position_ >= end_) return 2;
  // Example: with end_ 10, position_ 8 and count 4, only 2 bytes are taken and Finish returns 1.
  std::uint32_t take = end_ - position_ < count ? end_ - position_ : count;
  auto* out = static_cast<std::uint8_t*>(buffer);
  switch (mode_) {
    case kMemory: std::memcpy(out, data_.Data() + position_, take); return Finish(take);
    case kArchiveStream: {
      auto got = static_cast<std::uint32_t>(file_.Read(out, take));
      // Only the got bytes are unscrambled, not the requested take.
      keystream_->Scramble(out, got);
      return Finish(got);
    }
    default: return Finish(static_cast<std::uint32_t>(file_.Read(out, take)));
  }
}

template <class T> int FileReader::ReadLittleEndian(T& value) {
  std::uint8_t bytes[sizeof(T)] = {};
  int result = Read(bytes, sizeof(T));
  // On result 2 value keeps its old contents; after a short read the missing high bytes stay zero
  // from the initialiser.
  if (result != 2) {
    value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>(value | (static_cast<T>(bytes[i]) << (8 * i)));
  }
  return result;
}

int FileReader::ReadU32(std::uint32_t& value) { return ReadLittleEndian(value); }
int FileReader::ReadU16(std::uint16_t& value) { return ReadLittleEndian(value); }
int FileReader::ReadU8(std::uint8_t& value) { return ReadLittleEndian(value); }

ByteBuffer FileReader::GetData() {
  if (mode_ == kMemory || mode_ == kClosed) return data_;
  ByteBuffer whole = ByteBuffer::CopyOf(nullptr, end_);
  std::uint32_t got = 0;
  // Archive streams reread from the entry's start and are unscrambled with a fresh keystream from
  // seed_, leaving the keystream_ used by Read alone.
  if (file_.Seek(mode_ == kArchiveStream ? entryOffset_ : 0) && !whole.IsEmpty())
    got = static_cast<std::uint32_t>(file_.Read(whole.Data(), end_));
  if (mode_ == kArchiveStream) {
    MersenneTwister keystream(seed_);
    keystream.Scramble(whole.Data(), got);
  }
  // The file is put back where Read left it, so later reads continue unchanged.
  file_.Seek((mode_ == kArchiveStream ? entryOffset_ : 0) + position_);
  // A short reread trims the buffer to the bytes actually got.
  if (got != end_) {
    ByteBuffer part = ByteBuffer::CopyOf(whole.Data(), got);
    whole = part;
  }
  data_ = whole;
  return data_;
}

namespace {
// Feeds a reader's bytes to the token readers one at a time.
class ReaderSource : public ByteSource {
 public:
  explicit ReaderSource(FileReader& reader) : reader_(reader) {}
  int ReadByte(std::uint8_t& byte) override { return reader_.Read(&byte, 1); }

 private:
  FileReader& reader_;
};
}  // namespace

int FileReader::ReadInt(int& out, char delimiter) {
  ReaderSource source(*this);
  return ReadIntToken(source, out, static_cast<std::uint8_t>(delimiter));
}

int FileReader::ReadString(std::string& out, char delimiter, bool quoted) {
  ReaderSource source(*this);
  return ReadStringToken(source, out, static_cast<std::uint8_t>(delimiter), quoted);
}
