/*
 * Computes a SHA-512 digest incrementally. Update buffers bytes into 128-byte blocks for Compress
 * while keeping a 128-bit bit count, and Final pads the message and appends that count. HexDigest
 * and Sha512CheckWord read the state Final leaves.
 */
#include "engine/Sha512.h"

#include <cstdio>

namespace {

// The 80 per-round constants; Compress adds entry t in round t.
const std::uint64_t kRoundConstants[80] = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc, 0x3956c25bf348b538,
    0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118, 0xd807aa98a3030242, 0x12835b0145706fbe,
    0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2, 0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235,
    0xc19bf174cf692694, 0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5, 0x983e5152ee66dfab,
    0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4, 0xc6e00bf33da88fc2, 0xd5a79147930aa725,
    0x06ca6351e003826f, 0x142929670a0e6e70, 0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed,
    0x53380d139d95b3df, 0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30, 0xd192e819d6ef5218,
    0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8, 0x19a4c116b8d2d0c8, 0x1e376c085141ab53,
    0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8, 0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373,
    0x682e6ff3d6b2b8a3, 0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b, 0xca273eceea26619c,
    0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178, 0x06f067aa72176fba, 0x0a637dc5a2c898a6,
    0x113f9804bef90dae, 0x1b710b35131c471b, 0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc,
    0x431d67c49c100d4c, 0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817};

// n is always between 1 and 63 here, so neither shift reaches 64.
std::uint64_t Rotr(std::uint64_t x, int n) { return (x >> n) | (x << (64 - n)); }

}  // namespace

void Sha512::Init() {
  static const std::uint64_t kInitial[8] = {0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b,
                                            0xa54ff53a5f1d36f1, 0x510e527fade682d1, 0x9b05688c2b3e6c1f,
                                            0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};
  for (int i = 0; i < 8; ++i) hash_[i] = kInitial[i];
  bitCountHigh_ = 0;
  bitCountLow_ = 0;
  buffered_ = 0;
}

void Sha512::Update(const void* bytes, std::size_t count) {
  const auto* in = static_cast<const std::uint8_t*>(bytes);
  // The length in bits is kept as 128 bits: count << 3 goes into the low word, and count's top 3
  // bits go into the high word.
  std::uint64_t bits = static_cast<std::uint64_t>(count) << 3;
  bitCountHigh_ += static_cast<std::uint64_t>(count) >> 61;
  bitCountLow_ += bits;
  // The low word wrapped if it ends below what was added. Example: low 2^64 - 8 plus 16 bits gives
  // 8, so high grows by 1.
  if (bitCountLow_ < bits) ++bitCountHigh_;
  while (count > 0) {
    std::size_t take = sizeof(buffer_) - buffered_;
    if (take > count) take = count;
    for (std::size_t i = 0; i < take; ++i) buffer_[buffered_ + i] = in[i];
    buffered_ += take;
    in += take;
    count -= take;
    // A full block is compressed at once, so buffered_ stays below the block size between calls.
    if (buffered_ == sizeof(buffer_)) {
      Compress(buffer_);
      buffered_ = 0;
    }
  }
}

void Sha512::Final() {
  // The length is captured before padding, since the padding bytes go through Update and add to
  // the counts too.
  std::uint8_t length[16];
  for (int i = 0; i < 8; ++i) {
    length[i] = static_cast<std::uint8_t>(bitCountHigh_ >> (56 - 8 * i));
    length[8 + i] = static_cast<std::uint8_t>(bitCountLow_ >> (56 - 8 * i));
  }
  const std::uint8_t mark = 0x80, zero = 0;
  Update(&mark, 1);
  while (buffered_ != 112) Update(&zero, 1);
  Update(length, sizeof(length));
}

std::string Sha512::HexDigest() const {
  char text[129];
  for (int i = 0; i < 8; ++i)
    std::snprintf(text + 16 * i, 17, "%08x%08x", static_cast<unsigned>(hash_[i] >> 32),
                  static_cast<unsigned>(hash_[i] & 0xFFFFFFFFu));
  return std::string(text, 128);
}

void Sha512::Compress(const std::uint8_t* block) {
  std::uint64_t w[80];
  for (int t = 0; t < 16; ++t) {
    std::uint64_t v = 0;
    for (int b = 0; b < 8; ++b) v = (v << 8) | block[8 * t + b];
    w[t] = v;
  }
  for (int t = 16; t < 80; ++t) {
    std::uint64_t s0 = Rotr(w[t - 15], 1) ^ Rotr(w[t - 15], 8) ^ (w[t - 15] >> 7);
    std::uint64_t s1 = Rotr(w[t - 2], 19) ^ Rotr(w[t - 2], 61) ^ (w[t - 2] >> 6);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  std::uint64_t a = hash_[0], b = hash_[1], c = hash_[2], d = hash_[3];
  std::uint64_t e = hash_[4], f = hash_[5], g = hash_[6], h = hash_[7];
  for (int t = 0; t < 80; ++t) {
    std::uint64_t t1 = h + (Rotr(e, 14) ^ Rotr(e, 18) ^ Rotr(e, 41)) + ((e & f) ^ (~e & g)) + kRoundConstants[t] + w[t];
    std::uint64_t t2 = (Rotr(a, 28) ^ Rotr(a, 34) ^ Rotr(a, 39)) + ((a & b) ^ (a & c) ^ (b & c));
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  // Adds the round result into the running state, which the next block starts from.
  hash_[0] += a;
  hash_[1] += b;
  hash_[2] += c;
  hash_[3] += d;
  hash_[4] += e;
  hash_[5] += f;
  hash_[6] += g;
  hash_[7] += h;
}

std::uint32_t Sha512CheckWord(const void* bytes, std::size_t count) {
  Sha512 sha;
  sha.Update(bytes, count);
  sha.Final();
  // The check word is Word(7) of the finished digest.
  return sha.Word(7);
}
