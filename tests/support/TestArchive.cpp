/*
 * Writes and reads back the test archive layout that the header describes. TestArchiveBytes
 * appends every field little-endian through Put. ReadTestArchive walks the same fields in the same
 * order with a bounds-checked Reader, so each field written must have a matching read of the same
 * width.
 */
#include "tests/support/TestArchive.h"

namespace {

constexpr char kMagic[] = "QARC";

// Writes the lowest byte first and keeps only `bytes` bytes of the value: 0x0102 with two bytes
// gives 02 01.
void Put(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  bool Take(std::uint64_t& value, int bytes) {
    // Compares the bytes left rather than at_ + bytes. at_ never passes the end, so the
    // subtraction cannot wrap.
    if (bytes_.size() - at_ < static_cast<std::size_t>(bytes)) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i)
      value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_++])) << (8 * i);
    return true;
  }
  // The width comes from the field's type, so the u16 name length takes two bytes and a u64 file
  // time takes eight.
  template <class T> bool Take(T& value) {
    std::uint64_t wide = 0;
    if (!Take(wide, sizeof(T))) return false;
    value = static_cast<T>(wide);
    return true;
  }
  bool Take(std::string& text, std::size_t length) {
    if (bytes_.size() - at_ < length) return false;
    text = bytes_.substr(at_, length);
    at_ += length;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  // Holds a reference, so the string passed in must outlive the Reader.
  const std::string& bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::string TestArchiveBytes(const std::vector<TestMember>& members) {
  std::string out(kMagic, 4);
  Put(out, members.size(), 4);
  for (const TestMember& member : members) {
    Put(out, member.name.size(), 2);
    out += member.name;
    // kSizeOfBytes writes the real data length. Reading back then gives that number, not
    // kSizeOfBytes.
    Put(out, member.declaredSize == TestMember::kSizeOfBytes ? member.bytes.size() : member.declaredSize, 4);
    Put(out, member.dosDate, 2);
    Put(out, member.dosTime, 2);
    for (std::uint32_t seconds : member.seconds) Put(out, seconds, 4);
    for (std::uint64_t fileTime : member.fileTimes) Put(out, fileTime, 8);
    // The data length is written apart from the declared size, so a listing's size may differ from
    // the data that follows.
    Put(out, member.bytes.size(), 4);
    out += member.bytes;
  }
  return out;
}

bool ReadTestArchive(const std::string& bytes, std::vector<TestMember>& members) {
  members.clear();
  Reader reader(bytes);
  std::string magic;
  std::uint32_t count = 0;
  if (!reader.Take(magic, 4) || magic != std::string(kMagic, 4) || !reader.Take(count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    TestMember member;
    std::uint16_t nameLength = 0;
    std::uint32_t dataLength = 0;
    bool read = reader.Take(nameLength) && reader.Take(member.name, nameLength) && reader.Take(member.declaredSize) &&
                reader.Take(member.dosDate) && reader.Take(member.dosTime);
    for (std::uint32_t& seconds : member.seconds) read = read && reader.Take(seconds);
    for (std::uint64_t& fileTime : member.fileTimes) read = read && reader.Take(fileTime);
    if (!read || !reader.Take(dataLength) || !reader.Take(member.bytes, dataLength)) return false;
    members.push_back(member);
  }
  // Bytes left after the last member make the whole archive fail.
  return reader.AtEnd();
}
