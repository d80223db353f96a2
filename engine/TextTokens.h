#pragma once
// Token readers of the game's text files (CP932, CR LF): a decimal integer or
// a text ended by a delimiter byte, skipping // and /* */ comments. They take
// one byte at a time from a source with FileReader's read results.
#include <cstddef>
#include <cstdint>
#include <string>

// Read results: 0 a byte was read and more remain, 1 a byte was read and it
// was the last, 2 nothing was read.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual int ReadByte(std::uint8_t& byte) = 0;
};

// A source over bytes in memory.
class MemoryByteSource : public ByteSource {
 public:
  MemoryByteSource(const void* bytes, std::size_t count)
      : bytes_(static_cast<const std::uint8_t*>(bytes)), count_(count) {}
  int ReadByte(std::uint8_t& byte) override {
    if (at_ >= count_) return 2;
    byte = bytes_[at_++];
    return at_ < count_ ? 0 : 1;
  }

 private:
  const std::uint8_t* bytes_;
  std::size_t count_;
  std::size_t at_ = 0;
};

// 0: the token ended at the delimiter; 1: the source ended first. The last
// byte of a source never takes part in a token. out is always written.
int ReadIntToken(ByteSource& source, int& out, std::uint8_t delimiter);
// quoted: only text between double quotes is kept. Blanks and tabs never
// reach the text. out is emptied first.
int ReadStringToken(ByteSource& source, std::string& out, std::uint8_t delimiter, bool quoted);

// The decimal digits of value with '0' put in front up to width digits;
// longer numbers keep all their digits. A negative value keeps its sign in
// front of the padded digits.
std::string FormatZeroPadded(int value, int width);
