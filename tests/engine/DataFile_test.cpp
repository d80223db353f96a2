/*
 * Checks DataFile against a container that ReferenceContainer builds independently: a 17-byte
 * header of magic, stored body length, plain length, check word and a compression flag at byte 16,
 * followed by the payload, compressed when that makes it smaller, XORed with an MT19937 keystream
 * seeded by the check word. Write mode (0) collects values and only produces a file on Commit or
 * destruction. Read mode (1) decodes the file, rejects any damaged one with -1 and hands values
 * back in write order. Each test works inside its own BaseFolder.
 */
#include "engine/DataFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <random>

#include "engine/QdvContainer.h"
#include "engine/Sha512.h"
#include "tests/support/BaseFolder.h"

namespace {

// Stores value little-endian in out[at..at+3], so 0x12345678 becomes 78 56 34 12; out must already
// hold at + 4 bytes.
void PutLe32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The container as the format describes it, built with zlib and the standard
// library's MT19937 alone. check is given by the caller.
std::vector<std::uint8_t> ReferenceContainer(const std::vector<std::uint8_t>& payload, std::uint32_t check) {
  // The output buffer is only as large as the payload, so compress2 fails whenever zlib cannot
  // make the data smaller, and the payload is then stored as it is; an empty payload is never
  // compressed.
  std::vector<std::uint8_t> body(payload.size());
  uLongf length = static_cast<uLongf>(body.size());
  bool compressed = !payload.empty() && compress2(body.data(), &length, payload.data(), payload.size(), 9) == Z_OK;
  if (compressed)
    body.resize(length);
  else
    body = payload;
  // The keystream runs over the body after compression; each byte takes the low 8 bits of one
  // 32-bit draw.
  std::mt19937 keystream(check);
  for (auto& b : body) b = static_cast<std::uint8_t>(b ^ keystream());
  // For "abc" this makes 17 + 3 = 20 bytes: magic at 0 to 3, stored length at 4, plain length at
  // 8, check at 12, flag at 16.
  std::vector<std::uint8_t> file(17 + body.size());
  file[0] = 'Q';
  file[1] = 'D';
  file[2] = 'V';
  file[3] = '_';
  PutLe32(file, 4, static_cast<std::uint32_t>(body.size()));
  PutLe32(file, 8, static_cast<std::uint32_t>(payload.size()));
  PutLe32(file, 12, check);
  file[16] = compressed ? 1 : 0;
  std::copy(body.begin(), body.end(), file.begin() + 17);
  return file;
}

// Mode 0 opens for writing; the ASSERT only leaves this helper, so callers go on after a failed
// Commit.
void WritePayload(const std::string& path, const std::vector<std::uint8_t>& payload) {
  DataFile out(path, 0);
  out.WriteBytes(payload.data(), static_cast<std::uint32_t>(payload.size()));
  ASSERT_TRUE(out.Commit());
}

TEST(DataFile, WritesTheReferenceBytes) {
  BaseFolder folder;
  struct Case {
    std::vector<std::uint8_t> payload;
    std::uint32_t check;  // word 7 of the payload's SHA-512 (standard vectors)
    std::uint8_t compressed;
  };
  // The three-byte case must be stored plain (flag 0), while a million repeated bytes must
  // compress (flag 1).
  const Case cases[] = {
      {BytesOf("abc"), 0xa54ca49f, 0},  // zlib's output cannot fit in 3 bytes
      {std::vector<std::uint8_t>(1000000, 'a'), 0xad8cc09b, 1},
  };
  folder.MakeFolder("SaveData");
  for (const Case& c : cases) {
    WritePayload("SaveData\\file.sv", c.payload);
    std::vector<std::uint8_t> written = folder.Read("SaveData\\file.sv");
    EXPECT_EQ(written, ReferenceContainer(c.payload, c.check)) << c.payload.size() << " bytes";
    // Guards the index 16 read below when the sizes differ and EXPECT_EQ has already failed.
    ASSERT_GE(written.size(), kQdvHeaderSize);
    EXPECT_EQ(written[16], c.compressed);
  }
  EXPECT_FALSE(folder.Exists("SaveData\\file.sv.tmp"));
}

// A string is written with a trailing NUL, and integers are written little-endian: 2024 = 0x07E8
// gives E8 07, 0xDEADBEEF gives EF BE AD DE, and the empty string gives a single 0, 21 bytes in
// all.
TEST(DataFile, ValuesReadBackInOrder) {
  BaseFolder folder;
  folder.MakeFolder("Replay");
  {
    DataFile out("Replay\\r.rpy", 0);
    out.WriteString("QDVReplay");
    out.WriteU16(2024);
    out.WriteU8(12);
    out.WriteU32(0xDEADBEEF);
    out.WriteBytes("\x01\x02\x03", 3);
    out.WriteString("");
    std::uint32_t ignored;
    EXPECT_EQ(out.ReadU32(ignored), 0);  // reads do nothing in write mode
  }                                      // written when destroyed
  const std::vector<std::uint8_t> payload = {'Q',  'D', 'V',  'R',  'e',  'p',  'l', 'a', 'y', 0, 0xE8,
                                             0x07, 12,  0xEF, 0xBE, 0xAD, 0xDE, 1,   2,   3,   0};
  // The check word is derived from the plain payload, so any change to what was written changes
  // the whole encrypted body.
  EXPECT_EQ(folder.Read("Replay\\r.rpy"), ReferenceContainer(payload, Sha512CheckWord(payload.data(), payload.size())));

  DataFile in("Replay\\r.rpy", 1);
  ASSERT_TRUE(in.IsOpen());
  // Opening an already open reader again still reports 1.
  EXPECT_EQ(in.Open("Replay\\r.rpy", true), 1);
  std::string head = "x";
  // The count leaves out the NUL terminator.
  EXPECT_EQ(in.ReadString(head), 9u);
  EXPECT_EQ(head, "xQDVReplay");  // appended, not replaced
  std::uint16_t year = 0;
  std::uint8_t month = 0;
  std::uint32_t word = 0;
  EXPECT_EQ(in.ReadU16(year), 2);
  EXPECT_EQ(in.ReadU8(month), 1);
  EXPECT_EQ(in.ReadU32(word), 4);
  EXPECT_EQ(year, 2024);
  EXPECT_EQ(month, 12);
  EXPECT_EQ(word, 0xDEADBEEFu);
  in.WriteU32(5);  // writes do nothing in read mode
  std::uint8_t bytes[10] = {};
  EXPECT_EQ(in.ReadBytes(bytes, 10), 4u);  // 1, 2, 3 and the NUL
  EXPECT_EQ(in.ReadBytes(bytes, 10), 0u);
  // Once the payload is used up, every read returns 0.
  EXPECT_EQ(in.ReadU32(word), 0);
}

TEST(DataFile, ReadsAtTheEndOfThePayload) {
  BaseFolder folder;
  WritePayload("a.sv", {'x', 'y', 'z'});
  DataFile in("a.sv", 1);
  std::string text;
  // A string without a terminator ends at the end of the payload.
  EXPECT_EQ(in.ReadString(text), 3u);  // no NUL: up to the end
  EXPECT_EQ(in.ReadString(text), 0u);

  DataFile straddle("a.sv", 1);
  std::uint16_t skip;
  // Skips 'x' and 'y', leaving one byte for the four-byte read below.
  straddle.ReadU16(skip);
  std::uint32_t word = 0xFFFFFFFF;
  EXPECT_EQ(straddle.ReadU32(word), 1);  // one byte of it lay inside
  // The three bytes past the end come back as zero, so the 0xFFFFFFFF that was there before is
  // cleared, not kept.
  EXPECT_EQ(word, static_cast<std::uint32_t>('z'));
  EXPECT_EQ(straddle.ReadU32(word), 0);
}

// A single byte cannot compress, so the file is the 17-byte header plus 1, with both lengths 1;
// 10000 equal bytes shrink below 100, yet Size reports the plain length.
TEST(DataFile, SmallPayloadsAreStoredAndRepetitiveOnesCompressed) {
  BaseFolder folder;
  WritePayload("one.sv", {7});
  std::vector<std::uint8_t> one = folder.Read("one.sv");
  ASSERT_EQ(one.size(), kQdvHeaderSize + 1);
  EXPECT_EQ(one[16], 0);
  EXPECT_EQ(one[4], 1);
  EXPECT_EQ(one[8], 1);

  WritePayload("many.sv", std::vector<std::uint8_t>(10000, 0x42));
  std::vector<std::uint8_t> many = folder.Read("many.sv");
  EXPECT_EQ(many[16], 1);
  EXPECT_LT(many.size(), 100u);
  DataFile in("many.sv", 1);
  EXPECT_EQ(in.Size(), 10000u);
}

TEST(DataFile, DamagedFilesAreRejected) {
  BaseFolder folder;
  // 200 bytes in all, 24 of text followed by 0x11 filler, so the body compresses; the ASSERT below
  // makes sure of that.
  std::vector<std::uint8_t> payload = BytesOf("QuillendorbavantSaveFile");
  payload.resize(200, 0x11);
  const std::uint32_t check = Sha512CheckWord(payload.data(), payload.size());
  const std::vector<std::uint8_t> good = ReferenceContainer(payload, check);
  ASSERT_EQ(good[16], 1);

  std::vector<std::vector<std::uint8_t>> bad;
  // Flipping the low bit of any single body byte must be caught.
  for (std::size_t at = kQdvHeaderSize; at < good.size(); ++at) {  // every body byte
    bad.push_back(good);
    bad.back()[at] ^= 0x01;
  }
  // Byte 0 is in the magic and byte 12 is the low byte of the check word.
  for (std::size_t at : {0u, 12u}) {  // magic and check word
    bad.push_back(good);
    bad.back()[at] ^= 0x01;
  }
  // One byte short, shorter than the header, and empty.
  bad.push_back(std::vector<std::uint8_t>(good.begin(), good.end() - 1));  // cut short
  bad.push_back(std::vector<std::uint8_t>(good.begin(), good.begin() + 10));
  bad.push_back({});
  bad.push_back(good);
  PutLe32(bad.back(), 4, 0xFFFFFFF0u);  // stored length beyond the file
  bad.push_back(good);
  PutLe32(bad.back(), 8, 0x7FFFFFFFu);  // absurd plain length
  // A valid check word, but the stream inflates to fewer bytes than stated.
  bad.push_back(good);
  PutLe32(bad.back(), 8, static_cast<std::uint32_t>(payload.size() + 1));
  // ... or to more.
  bad.push_back(good);
  PutLe32(bad.back(), 8, static_cast<std::uint32_t>(payload.size() - 1));

  // Each damaged case must fail to open, leave the reader closed, and make reads return 0.
  for (std::size_t i = 0; i < bad.size(); ++i) {
    folder.Write("bad.sv", bad[i]);
    DataFile in;
    ASSERT_EQ(in.Open("bad.sv", true), -1) << "case " << i;
    EXPECT_FALSE(in.IsOpen());
    std::uint8_t byte;
    EXPECT_EQ(in.ReadU8(byte), 0);
  }
  DataFile missing;
  EXPECT_EQ(missing.Open("none.sv", true), -1);
}

// Only the stored length is read, so anything appended after the body does not change the payload.
TEST(DataFile, BytesAfterTheBodyAreIgnored) {
  BaseFolder folder;
  std::vector<std::uint8_t> payload = BytesOf("replay payload");
  std::vector<std::uint8_t> file = ReferenceContainer(payload, Sha512CheckWord(payload.data(), payload.size()));
  for (char c : std::string("comment trailer")) file.push_back(static_cast<std::uint8_t>(c));
  folder.Write("t.rpy", file);
  DataFile in("t.rpy", 1);
  ASSERT_TRUE(in.IsOpen());
  std::string text;
  in.ReadString(text);
  EXPECT_EQ(text, "replay payload");
}

// Commit must not leave a partial file: the old file stays until a complete one replaces it.
TEST(DataFile, WritingReplacesTheOldFileOnlyWithACompleteOne) {
  BaseFolder folder;
  folder.Write("s.sv", "old");
  { DataFile nothing("s.sv", 0); }  // no append: no file written
  EXPECT_EQ(folder.Read("s.sv"), BytesOf("old"));

  {
    // A successful Commit closes the writer, so a second Commit fails.
    DataFile out("s.sv", 0);
    out.WriteU8(1);
    EXPECT_TRUE(out.Commit());
    EXPECT_FALSE(out.IsOpen());
    EXPECT_FALSE(out.Commit());  // once only
    // Removed after the commit, so the check below shows the destructor does not write again.
    std::filesystem::remove(folder / "s.sv");
  }  // already committed: the destructor writes nothing
  EXPECT_FALSE(folder.Exists("s.sv"));

  // With no folder to hold the file, Commit fails.
  DataFile noFolder("Missing\\s.sv", 0);
  noFolder.WriteU8(1);
  EXPECT_FALSE(noFolder.Commit());

  folder.MakeFolder("Busy");
  // The target path is a folder: Commit fails, the folder stays, and no temporary file is left.
  DataFile ontoFolder("Busy", 0);
  ontoFolder.WriteU8(1);
  EXPECT_FALSE(ontoFolder.Commit());
  EXPECT_TRUE(std::filesystem::is_directory(folder / "Busy"));
  EXPECT_FALSE(folder.Exists("Busy.tmp"));

  // A default-constructed DataFile has nothing to commit.
  DataFile reader;
  EXPECT_FALSE(reader.Commit());
}

TEST(QdvContainer, EncodeAndDecodeAgree) {
  // Covers empty, one-byte, small and large payloads; i*i >> 3 gives bytes that vary without
  // repeating simply.
  for (std::size_t size : {0u, 1u, 100u, 70000u}) {
    std::vector<std::uint8_t> payload(size);
    for (std::size_t i = 0; i < size; ++i) payload[i] = static_cast<std::uint8_t>(i * i >> 3);
    std::vector<std::uint8_t> file = EncodeQdvContainer(payload.data(), payload.size());
    std::vector<std::uint8_t> back;
    ASSERT_TRUE(DecodeQdvContainer(file.data(), file.size(), back)) << size;
    EXPECT_EQ(back, payload);
  }
}

}  // namespace
