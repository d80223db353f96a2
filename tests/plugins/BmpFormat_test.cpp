/*
 * Tests the BMP reader against files that MakeBmp builds field by field. Decode runs the reader's
 * steps in the order it needs them: ReadBmpHeader checks the file, PlanBmpImage sizes the info and
 * bits blocks, and FillBmpImage copies into buffers of exactly those sizes. KindOf looks only at
 * the header step's verdict. In the cases, kind 0 is a refusal, 1 an info-header file and 2 a
 * core-header file. The tests cover which files are taken, what the two blocks hold for each
 * header type, and sizes that would wrap or overrun.
 */
#include "plugins/bitmap/BmpFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/plugins/BmpFixtures.h"

namespace {

const std::uint8_t* Bytes(const std::string& file) { return reinterpret_cast<const std::uint8_t*>(file.data()); }

// The two blocks of the picture, or nothing when the reader gives none.
struct Picture {
  bool ok = false;
  std::string info;
  std::string bits;
};

// A refusal at either the header or the plan step leaves ok false and both texts empty. On
// success, both buffers are sized from the layout, so FillBmpImage gets room for exactly infoSize
// and imageSize bytes.
Picture Decode(const std::string& file) {
  Picture picture;
  BmpHeader header;
  BmpImageLayout layout;
  if (!ReadBmpHeader(Bytes(file), file.size(), header) || !PlanBmpImage(Bytes(file), file.size(), header, layout)) {
    return picture;
  }
  std::vector<std::uint8_t> info(layout.infoSize), bits(layout.imageSize);
  FillBmpImage(Bytes(file), file.size(), header, layout, info.data(), bits.data());
  picture.ok = true;
  picture.info.assign(info.begin(), info.end());
  picture.bits.assign(bits.begin(), bits.end());
  return picture;
}

// The result of ReadBmpHeader is ignored: the kind is read even from a refused file, and the
// refusal cases expect it to be 0.
int KindOf(const std::string& file) {
  BmpHeader header;
  ReadBmpHeader(Bytes(file), file.size(), header);
  return header.kind;
}

// The 40-byte header of a file with an info header, as it stands at 14.
std::string FileHeader(const std::string& file) { return file.substr(14, 40); }

}  // namespace

TEST(BmpFormat, WhichFilesAreTaken) {
  struct Case {
    const char* what;
    BmpFields fields;
    int kind;
  };
  auto with = [](auto change) {
    BmpFields fields;
    change(fields);
    return fields;
  };
  // Kind 1 is expected for 8-, 16-, 24- and 32-bit info headers, and kind 2 for 8- and 24-bit core
  // headers. Every other depth, header size or zero or negative dimension gives 0.
  const Case cases[] = {
      {"24-bit info header", BmpFields(), 1},
      {"8-bit info header", with([](BmpFields& s) { s.bitCount = 8; }), 1},
      {"16-bit info header", with([](BmpFields& s) { s.bitCount = 16; }), 1},
      {"32-bit info header", with([](BmpFields& s) { s.bitCount = 32; }), 1},
      {"4-bit info header", with([](BmpFields& s) { s.bitCount = 4; }), 0},
      {"1-bit info header", with([](BmpFields& s) { s.bitCount = 1; }), 0},
      {"8-bit core header", with([](BmpFields& s) {
         // The extra rows grow the core file from 14 + 12 + 24 = 50 bytes to 74. The 50-byte core
         // file checked at the end of this test is refused.
         s.headerSize = 12;
         s.bitCount = 8;
         s.pixels += Rows24();
       }),
       2},
      {"24-bit core header", with([](BmpFields& s) {
         s.headerSize = 12;
         s.pixels += Rows24();
       }),
       2},
      {"16-bit core header", with([](BmpFields& s) {
         s.headerSize = 12;
         s.bitCount = 16;
         s.pixels += Rows24();
       }),
       0},
      {"BITMAPV5 header", with([](BmpFields& s) { s.headerSize = 124; }), 0},
      {"width 0", with([](BmpFields& s) { s.width = 0; }), 0},
      {"negative width", with([](BmpFields& s) { s.width = -3; }), 0},
      {"height 0", with([](BmpFields& s) { s.height = 0; }), 0},
      {"core height 0", with([](BmpFields& s) {
         s.headerSize = 12;
         s.height = 0;
         s.pixels += Rows24();
       }),
       0},
      {"top-down", with([](BmpFields& s) { s.height = -10; }), 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindOf(MakeBmp(c.fields)), c.kind) << c.what;
  }
  std::string file = MakeBmp(BmpFields());
  // Byte 1 no longer makes the "BM" signature.
  file[1] = 'A';
  EXPECT_EQ(KindOf(file), 0) << "not BM";
  // 53 bytes is one short of the 14-byte file header plus the 40-byte info header; the 54-byte cut
  // below is taken.
  EXPECT_EQ(KindOf(MakeBmp(BmpFields()).substr(0, 53)), 0) << "53 bytes";
  BmpFields core;
  core.headerSize = 12;
  EXPECT_EQ(KindOf(MakeBmp(core)), 0) << "core header file of 50 bytes";
  EXPECT_EQ(KindOf(MakeBmp(BmpFields()).substr(0, 54)), 1) << "54 bytes";
}

TEST(BmpFormat, Picture24BitsIsTheHeaderAndTheRows) {
  // A 3-pixel 24-bit row is 9 bytes padded to 12, so the bits block is 2 x 12 = 24 bytes. The info
  // block is the file's own 40-byte header.
  std::string file = MakeBmp(BmpFields{40, 3, 2, 24, 0, 0, "", Rows24()});
  Picture picture = Decode(file);
  ASSERT_TRUE(picture.ok);
  EXPECT_EQ(picture.info, FileHeader(file));
  EXPECT_EQ(picture.bits, Rows24());
  EXPECT_FALSE(Decode(file.substr(0, file.size() - 1)).ok) << "one byte short";
  EXPECT_FALSE(Decode(file.substr(0, 54)).ok) << "header only";
}

TEST(BmpFormat, Picture8BitsCopiesTheColourTable) {
  // With clrUsed 0, an 8-bit picture gets the full 256 x 4 = 1024-byte table after its header.
  std::string file = MakeBmp(BmpFields{40, 3, 2, 8, 0, 0, Palette(4), Rows8()});
  Picture picture = Decode(file);
  ASSERT_TRUE(picture.ok);
  EXPECT_EQ(picture.info, FileHeader(file) + Palette(4));
  EXPECT_EQ(picture.bits, Rows8());
}

TEST(BmpFormat, ShortColourTableIsReadOnlyAsFarAsTheFileGoes) {
  // Two colours declared and present; the 256-entry table reads on into the
  // rows and stops at the end of the file.
  std::string palette("\x10\x20\x30\0\x40\x50\x60\0", 8);
  std::string file = MakeBmp(BmpFields{40, 3, 2, 8, 0, 2, palette, Rows8()});
  Picture picture = Decode(file);
  ASSERT_TRUE(picture.ok);
  // The table is still 256 four-byte entries, although clrUsed is 2.
  ASSERT_EQ(picture.info.size(), 40u + 1024);
  std::string expectedTable = palette + Rows8();
  // Past the 8 palette bytes and the 8 row bytes, the file ends, so the remaining 1008 bytes of
  // the table are zeros.
  expectedTable.resize(1024, '\0');
  EXPECT_EQ(picture.info.substr(40), expectedTable);
}

TEST(BmpFormat, TopDownPictureHasAbsoluteHeightRows) {
  // Ten rows of 12 bytes: the bits block follows the absolute height, 10.
  std::string rows(12 * 10, '\x7F');
  std::string file = MakeBmp(BmpFields{40, 3, -10, 24, 0, 0, "", rows});
  Picture picture = Decode(file);
  ASSERT_TRUE(picture.ok);
  EXPECT_EQ(picture.bits, rows);
  EXPECT_EQ(picture.info, FileHeader(file));  // height stays -10
}

TEST(BmpFormat, CoreHeaderBecomesAnInfoHeaderWithFourByteColours) {
  std::string file = MakeBmp(BmpFields{12, 3, 2, 8, 0, 0, Palette(3), Rows8()});
  BmpHeader header;
  ASSERT_TRUE(ReadBmpHeader(Bytes(file), file.size(), header));
  std::string built;
  PutLe(built, 40, 4);
  PutLe(built, 3, 4);
  PutLe(built, 2, 4);
  PutLe(built, 1, 2);
  PutLe(built, 8, 2);
  // Sixteen zero bytes: compression, image size and the two resolutions. The converted header then
  // says 256 colours.
  built.append(16, '\0');
  PutLe(built, 256, 4);
  PutLe(built, 0, 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(header.infoHeader), 40), built);
  Picture picture = Decode(file);
  ASSERT_TRUE(picture.ok);
  // The 3-byte core colour entries come out as 4-byte entries, matching Palette(4).
  EXPECT_EQ(picture.info, built + Palette(4));
  EXPECT_EQ(picture.bits, Rows8());

  std::string rows24 = Rows24() + Rows24();
  // A 24-bit core picture has no table, so only the 40-byte converted header is given. Height 4
  // needs the doubled rows, 48 bytes.
  Picture picture24 = Decode(MakeBmp(BmpFields{12, 3, 4, 24, 0, 0, "", rows24}));
  ASSERT_TRUE(picture24.ok);
  EXPECT_EQ(picture24.info.size(), 40u);
  EXPECT_EQ(picture24.bits, rows24);
}

TEST(BmpFormat, HeadersGdiWouldReadPastTheBlocksWithAreMadeSafeOrRefused) {
  // A colour count on a 24-bit picture: GDI would read that many entries.
  Picture counted = Decode(MakeBmp(BmpFields{40, 3, 2, 24, 0, 5, "", Rows24()}));
  ASSERT_TRUE(counted.ok);
  EXPECT_EQ(counted.info.size(), 40u);
  // Bytes 32 to 35 hold clrUsed; the 5 is zeroed rather than passed on with a table that is not
  // there.
  EXPECT_EQ(counted.info.substr(32, 4), std::string(4, '\0'));

  // Bit-field masks of a 16-bit picture travel with the header.
  std::string masks("\x00\xF8\0\0\xE0\x07\0\0\x1F\0\0\0", 12);
  std::string rows(8 * 2, '\x55');
  std::string file = MakeBmp(BmpFields{40, 3, 2, 16, 3, 0, masks, rows});
  Picture fields = Decode(file);
  ASSERT_TRUE(fields.ok);
  EXPECT_EQ(fields.info, FileHeader(file) + masks);
  EXPECT_EQ(fields.bits, rows);
  // Bit fields are taken only at 16 bits here, and compression 1 is refused.
  EXPECT_FALSE(Decode(MakeBmp(BmpFields{40, 3, 2, 24, 3, 0, "", Rows24()})).ok) << "24-bit bit fields";
  EXPECT_FALSE(Decode(MakeBmp(BmpFields{40, 3, 2, 8, 1, 0, Palette(4), Rows8()})).ok) << "RLE8";
}

TEST(BmpFormat, SizesThatWouldWrapOrOverrunAreRefused) {
  struct Case {
    const char* what;
    BmpFields fields;
  };
  // 0xFFFFFFF0 plus the header and row sizes passes 2^32. A width of 0x7FFFFFFF at 4 bytes a pixel
  // makes rows near 8 GiB. INT32_MIN has no positive int32 counterpart.
  const Case cases[] = {
      {"offset past the end", BmpFields{40, 3, 2, 24, 0, 0, "", Rows24(), 4000}},
      {"offset that wraps a 32-bit sum", BmpFields{40, 3, 2, 24, 0, 0, "", Rows24(), 0xFFFFFFF0}},
      {"huge width", BmpFields{40, 0x7FFFFFFF, 2, 32, 0, 0, "", Rows24()}},
      {"huge height", BmpFields{40, 3, 0x7FFFFFFF, 32, 0, 0, "", Rows24()}},
      {"lowest height", BmpFields{40, 0x7FFFFFFF, INT32_MIN, 32, 0, 0, "", Rows24()}},
  };
  for (const Case& c : cases) EXPECT_FALSE(Decode(MakeBmp(c.fields)).ok) << c.what;
}
