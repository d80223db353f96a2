#pragma once
// SHA-512 (FIPS 180-2). It checks the archive directories (hex digest text)
// and gives the check word of data files (low half of the eighth hash word).
#include <cstddef>
#include <cstdint>
#include <string>

class Sha512 {
 public:
  Sha512() { Init(); }

  void Init();
  void Update(const void* bytes, std::size_t count);
  // Pads the message; the hash words then hold the digest.
  void Final();
  // Low 32 bits of hash word i (0 to 7), valid after Final.
  std::uint32_t Word(int i) const { return static_cast<std::uint32_t>(hash_[i]); }
  // The usual 128-character lower-case hexadecimal form of the digest.
  std::string HexDigest() const;

 private:
  void Compress(const std::uint8_t* block);

  std::uint64_t hash_[8];
  std::uint64_t bitCountHigh_;
  std::uint64_t bitCountLow_;
  std::uint8_t buffer_[128];
  std::size_t buffered_;
};

// Word 7 of the digest of a whole message: the check word of a data file.
std::uint32_t Sha512CheckWord(const void* bytes, std::size_t count);
