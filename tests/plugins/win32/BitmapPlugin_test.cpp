// bitmap.zpx loaded as the viewer loads it.
#include <gtest/gtest.h>

#include "tests/plugins/BmpFixtures.h"
#include "tests/support/TempFolder.h"
#include "tests/support/win32/WriteTime.h"
#include "tests/support/win32/ZpxLibrary.h"

namespace {

// Tests bitmap.zpx through a ZpxLibrary loaded for each test, with files written to a fresh
// TempFolder. Cells lists a named file through the list export and reads the first seven cells,
// and Picture offers a file's bytes to the first image export and copies both blocks before
// freeing them. The tests check which BMP files get a row and what width, height and depth cells
// they show, that a file rewritten with the same size is read again, and that the picture blocks
// carry the file's header, palette and rows byte for byte.
class BitmapPluginTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(plugin.module, nullptr) << QDV_BITMAP_ZPX; }

  // The cells of a named file (empty when the list export refuses it).
  std::vector<std::string> Cells(const std::string& path) {
    char* block = nullptr;
    // A refusal gives an empty vector, which the tests compare against to mean "no row".
    if (plugin.getFileInfoList(path.c_str(), 0, &block) != kOk) return {};
    EXPECT_GE(LocalSize(block), 7 * kColumnCellSize);
    std::vector<std::string> cells;
    for (int i = 0; i < 7; ++i) cells.emplace_back(block + kColumnCellSize * i);
    LocalFree(block);
    return cells;
  }

  // The picture of a file given as bytes: BITMAPINFO block, then pixel block.
  bool Picture(const std::string& file, std::string& info, std::string& bits) {
    HLOCAL bitsBlock = nullptr;
    HLOCAL infoBlock = nullptr;
    // The whole file is offered as memory, since n is its size; on failure both handles must still
    // be NULL.
    int result = plugin.getFileInfoImage[0](file.data(), file.size(), &bitsBlock, &infoBlock);
    if (result != kOk) {
      EXPECT_EQ(bitsBlock, nullptr);
      EXPECT_EQ(infoBlock, nullptr);
      return false;
    }
    // Each block is copied whole, and compared in the tests by its leading bytes only.
    info = LocalBytes(infoBlock, LocalSize(infoBlock));
    bits = LocalBytes(bitsBlock, LocalSize(bitsBlock));
    EXPECT_TRUE(GdiTakesPicture(bitsBlock, infoBlock));
    EXPECT_EQ(LocalFree(infoBlock), nullptr);
    EXPECT_EQ(LocalFree(bitsBlock), nullptr);
    return true;
  }

  ZpxLibrary plugin{QDV_BITMAP_ZPX};
  TempFolder folder;
};

using CellTexts = std::vector<std::string>;

TEST_F(BitmapPluginTest, ListsSizeAndDepthOfNamedFiles) {
  BmpFields topDown;
  topDown.height = -10;
  topDown.pixels = std::string(120, '\0');
  struct Case {
    std::string file;
    CellTexts cells;
  };
  // Expected cells are width, height and depth in cells 1 to 3. A 54-byte file, with headers but
  // no pixels, is still listed, while 53 bytes are not. A height of -10 is shown as 4294967286,
  // that is 2^32 - 10.
  const Case cases[] = {
      {MakeBmp(BmpFields()), {"", "3", "2", "24", "", "", ""}},
      {MakeBmp(BmpFields()).substr(0, 54), {"", "3", "2", "24", "", "", ""}},
      {MakeBmp(BmpFields{12, 3, 2, 8, 0, 0, Palette(3), Rows8()}), {"", "3", "2", "8", "", "", ""}},
      {MakeBmp(topDown), {"", "3", "4294967286", "24", "", "", ""}},
      {MakeBmp(BmpFields()).substr(0, 53), {}},
      {MakeBmp(BmpFields{124, 3, 2, 24, 0, 0, "", Rows24()}), {}},
      {std::string(40, 'B'), {}},
  };
  for (const Case& c : cases) {
    std::string path = folder.Write("a.bmp", c.file);
    EXPECT_EQ(plugin.isSupported(path.c_str(), 0) != 0, !c.cells.empty()) << c.file.size();
    EXPECT_EQ(Cells(path), c.cells) << c.file.size();
  }
}

TEST_F(BitmapPluginTest, APictureChangedOnDiskIsListedAnew) {
  // 3 x 2 and 2 x 3 pixels of 24 bits take as many bytes.
  std::string wide = MakeBmp(BmpFields());
  std::string tall = MakeBmp(BmpFields{40, 2, 3, 24, 0, 0, "", std::string(24, '\x7F')});
  ASSERT_EQ(wide.size(), tall.size());
  std::string path = folder.Write("a.bmp", wide);
  ASSERT_NE(plugin.isSupported(path.c_str(), 0), 0);
  EXPECT_EQ(Cells(path), (CellTexts{"", "3", "2", "24", "", "", ""}));

  folder.Write("a.bmp", tall);
  // Both files have the same size, so only the moved write time and the changed cells show that
  // the file was read again.
  ASSERT_TRUE(MoveWriteTimeOn(path, 2));
  ASSERT_NE(plugin.isSupported(path.c_str(), 0), 0);
  EXPECT_EQ(Cells(path), (CellTexts{"", "2", "3", "24", "", "", ""}));
}

TEST_F(BitmapPluginTest, PicturesAreByteExactBlocks) {
  std::string info;
  std::string bits;
  std::string file24 = MakeBmp(BmpFields());
  ASSERT_TRUE(Picture(file24, info, bits));
  // The info block starts with the file's 40 bytes that follow its 14-byte file header.
  EXPECT_EQ(info.substr(0, 40), file24.substr(14, 40));
  EXPECT_EQ(bits.substr(0, 24), Rows24());

  std::string file8 = MakeBmp(BmpFields{40, 3, 2, 8, 0, 0, Palette(4), Rows8()});
  ASSERT_TRUE(Picture(file8, info, bits));
  EXPECT_EQ(info.substr(0, 40 + 1024), file8.substr(14, 40) + Palette(4));
  EXPECT_EQ(bits.substr(0, 8), Rows8());

  ASSERT_TRUE(Picture(MakeBmp(BmpFields{12, 3, 2, 8, 0, 0, Palette(3), Rows8()}), info, bits));
  // The palette from the 12-byte-field file comes out in the block as Palette(4) entries, the same
  // as for the 40-byte file.
  EXPECT_EQ(info.substr(40, 1024), Palette(4));

  // The headers-only file gets a row but no picture.
  EXPECT_FALSE(Picture(file24.substr(0, 54), info, bits)) << "listed, but no picture";
}

TEST_F(BitmapPluginTest, NamedPictureIsReadWhole) {
  std::string path = folder.Write("a.bmp", MakeBmp(BmpFields()));
  HLOCAL bits = nullptr;
  HLOCAL info = nullptr;
  // Offered by name, with n of 0, the pixels still come in full.
  ASSERT_EQ(plugin.getFileInfoImage[0](path.c_str(), 0, &bits, &info), kOk);
  EXPECT_EQ(LocalBytes(bits, 24), Rows24());
  LocalFree(bits);
  LocalFree(info);
}

}  // namespace
