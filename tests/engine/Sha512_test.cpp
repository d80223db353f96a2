/*
 * Checks the Sha512 class against the FIPS 180-2 vectors, its 32-bit word accessors, and that the
 * digest does not depend on how the input is split. A hash is used in the order Update (any number
 * of times), Final, then HexDigest or Word, and Init restarts it from scratch.
 */
#include "engine/Sha512.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One-shot helper: a single Update over the whole message, then Final, then the hex digest.
std::string HexOf(const std::string& message) {
  Sha512 sha;
  sha.Update(message.data(), message.size());
  sha.Final();
  return sha.HexDigest();
}

// The FIPS 180-2 test vectors, and a message of exactly 112 bytes, whose
// padding needs a second block.
TEST(Sha512, MatchesTheStandardVectors) {
  struct Case {
    std::string message;
    const char* digest;
  };
  const Case cases[] = {
      {"",
       "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
       "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"},
      {"abc",
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
       "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c335"
       "96fd15c13b1b07f9aa1d3bea57789ca031ad85c7a71dd70354ec631238ca3445"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
       "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
       "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
       "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909"},
      {std::string(1000000, 'a'),
       "e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973eb"
       "de0ff244877ea60a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b"},
  };
  // The million-byte case runs the compression over several thousand 128-byte blocks, so it
  // exercises the chaining of state across blocks.
  for (const Case& c : cases) EXPECT_EQ(HexOf(c.message), c.digest) << "message of " << c.message.size() << " bytes";
}

TEST(Sha512, WordSevenIsTheLowHalfOfTheLastHashWord) {
  // Sha512CheckWord gives the low 32 bits of the last 64-bit hash word. For "abc" the digest ends
  // in ...a54ca49f, and for the empty message it ends in ...f927da3e.
  EXPECT_EQ(Sha512CheckWord("abc", 3), 0xa54ca49fu);
  EXPECT_EQ(Sha512CheckWord("", 0), 0xf927da3eu);
  Sha512 sha;
  sha.Update("abc", 3);
  sha.Final();
  // Word(0) is the low half of the first 64-bit hash word: the digest of "abc" begins ddaf35a1
  // 93617aba, so Word(0) is 0x93617aba.
  EXPECT_EQ(sha.Word(0), 0x93617abau);
}

TEST(Sha512, PiecesGiveTheSameDigestAsOneUpdate) {
  std::string message;
  for (int i = 0; i < 1000; ++i) message.push_back(static_cast<char>(i * 7 + 3));
  const std::string whole = HexOf(message);
  // Piece sizes of 127, 128 and 129 sit on either side of the 128-byte block size, so the buffered
  // tail is crossed, filled exactly, and overrun.
  for (std::size_t piece : {1, 127, 128, 129}) {
    Sha512 sha;
    for (std::size_t at = 0; at < message.size(); at += piece)
      sha.Update(message.data() + at, std::min(piece, message.size() - at));
    // A zero-length Update must leave both the state and the buffered bytes as they were.
    sha.Update(message.data(), 0);
    sha.Final();
    EXPECT_EQ(sha.HexDigest(), whole) << "pieces of " << piece;
  }
  Sha512 reused;
  reused.Update("xyz", 3);
  // Init must throw away the three bytes already fed in, or the digest would not match the whole
  // message's.
  reused.Init();
  reused.Update(message.data(), message.size());
  reused.Final();
  EXPECT_EQ(reused.HexDigest(), whole);
}

}  // namespace
