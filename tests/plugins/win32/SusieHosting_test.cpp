// Susie plug-ins loaded and walked as picbridge.zpx does it, with copies of
// the test Susie plug-in that log what they receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "plugins/picbridge/SusieModule.h"
#include "plugins/picbridge/SusieRegistry.h"
#include "tests/plugins/TinyPic.h"
#include "tests/plugins/win32/SusieStage.h"
#include "tests/support/win32/ZpxLibrary.h"

namespace {

// Views a string's bytes as the Susie calls take them; Size below casts the length to 32 bits.
const std::uint8_t* Bytes(const std::string& file) { return reinterpret_cast<const std::uint8_t*>(file.data()); }
std::uint32_t Size(const std::string& file) { return static_cast<std::uint32_t>(file.size()); }

using Lines = std::vector<std::string>;

class SusieHostingTest : public ::testing::Test {
 protected:
  SusieStage stage;
};

TEST_F(SusieHostingTest, BindsOnlyTheExactTypeTexts) {
  struct Case {
    const char* type;
    SusieModule::Type bound;
  };
  // Only the exact texts 00IN and 00AM bind; lower case, a space before or after, or an empty text
  // leave the module unbound.
  const Case cases[] = {
      {"00IN", SusieModule::kImagePlugin}, {"00AM", SusieModule::kArchivePlugin}, {"00in", SusieModule::kNotBound},
      {"00IN ", SusieModule::kNotBound},   {" 00IN", SusieModule::kNotBound},     {"", SusieModule::kNotBound},
  };
  int copy = 0;
  for (const Case& c : cases) {
    // Each case gets its own copy under a new name.
    std::string path = stage.AddSpi("type" + std::to_string(++copy) + ".spi", {{"TYPE", c.type}});
    SusieModule module;
    ASSERT_TRUE(module.Load(path.c_str()));
    EXPECT_EQ(module.Bind(), c.bound != SusieModule::kNotBound) << "'" << c.type << "'";
    EXPECT_EQ(module.GetType(), c.bound) << "'" << c.type << "'";
    // Opening succeeds only for an image plug-in.
    EXPECT_EQ(module.OpenImagePlugin(path.c_str()), c.bound == SusieModule::kImagePlugin);
  }
  // A module that never loaded fails both to open a missing path and to bind.
  SusieModule missing;
  EXPECT_FALSE(missing.OpenImagePlugin((stage.Folder() / "missing.spi").c_str()));
  EXPECT_FALSE(missing.Bind()) << "nothing loaded";
}

TEST_F(SusieHostingTest, ShortDataArrivesZeroPaddedAndNamedFilesAlsoByHandle) {
  // 12 bytes before the pixels, 16 pixels at 8 bits and 72 bytes of text give 100 bytes.
  std::string member = MakeTinyPic(4, 4, 8, std::string(72, 't'));
  ASSERT_EQ(member.size(), 100u);
  // 60×60 at 8 bits is far more than 2048 bytes, and the log shows only 2048 passed.
  std::string large = MakeTinyPic(60, 60, 8, "");
  std::string path = stage.Folder().Write("a.tpic", member);
  SusieModule module;
  ASSERT_TRUE(module.OpenImagePlugin(stage.AddSpi("a.spi").c_str()));
  stage.TakeLog();

  // With an empty name the data goes by buffer only.
  EXPECT_NE(module.Accept(Bytes(member), Size(member), ""), 0);
  EXPECT_NE(module.Accept(Bytes(large), Size(large), ""), 0);
  EXPECT_EQ(stage.TakeLog(), (Lines{"a.spi: IsSupported  buffer 100", "a.spi: IsSupported  buffer 2048"}));

  // As the viewer's name test gives it: the file's first byte and its name.
  EXPECT_NE(module.Accept(Bytes(member), 1, path.c_str()), 0);
  // With a name, the plug-in is asked first with the one-byte buffer, then by the file itself,
  // whose size is 100.
  EXPECT_EQ(stage.TakeLog(),
            (Lines{"a.spi: IsSupported " + path + " buffer 1", "a.spi: IsSupported " + path + " file 100"}));

  SusieModule refusing;
  // ACCEPT 0 makes this copy refuse everything.
  ASSERT_TRUE(refusing.OpenImagePlugin(stage.AddSpi("no.spi", {{"ACCEPT", "0"}}).c_str()));
  EXPECT_EQ(refusing.Accept(Bytes(member), Size(member), ""), 0);
  EXPECT_EQ(stage.TakeLog(), Lines{"no.spi: IsSupported  buffer 100"}) << "a member is never opened by name";
}

TEST_F(SusieHostingTest, PictureInfoGivesTheHeaderAndEmbeddedText) {
  SusieModule module;
  ASSERT_TRUE(module.OpenImagePlugin(stage.AddSpi("a.spi").c_str()));
  struct Case {
    std::string file;
    LONG width, height;
    WORD bits;
    DWORD colours;
    std::string text;
  };
  // For 8 bits biClrUsed is 256; for 24 bits it is 0.
  const Case cases[] = {
      {MakeTinyPic(5, 3, 8, "灰色"), 5, 3, 8, 256, "灰色"},
      {MakeTinyPic(2, 7, 24, ""), 2, 7, 24, 0, ""},
  };
  for (const Case& c : cases) {
    BITMAPINFOHEADER header;
    // text starts as "stale" so the empty-text case shows it is overwritten.
    std::string text = "stale";
    ASSERT_TRUE(module.PictureInfo(Bytes(c.file), Size(c.file), &header, &text));
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, c.width);
    EXPECT_EQ(header.biHeight, c.height);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, c.bits);
    EXPECT_EQ(header.biClrUsed, c.colours);
    EXPECT_EQ(header.biXPelsPerMeter, 72);
    EXPECT_EQ(header.biYPelsPerMeter, 96);
    EXPECT_EQ(text, c.text);
  }
  // Cut to 20 bytes, the file ends inside its pixels, and PictureInfo fails.
  std::string broken = MakeTinyPic(5, 3, 8, "").substr(0, 20);
  BITMAPINFOHEADER header;
  std::string text;
  EXPECT_FALSE(module.PictureInfo(Bytes(broken), Size(broken), &header, &text));
}

TEST_F(SusieHostingTest, PicturesGoToTheCallerAsTheSusiePluginMadeThem) {
  SusieModule module;
  ASSERT_TRUE(module.OpenImagePlugin(stage.AddSpi("a.spi").c_str()));
  std::string file = MakeTinyPic(5, 3, 8, "");
  HLOCAL bits = nullptr;
  HLOCAL info = nullptr;
  ASSERT_TRUE(module.Picture(Bytes(file), Size(file), &bits, &info));
  // The info block holds the 40-byte header and 256 palette entries of 4 bytes each.
  EXPECT_EQ(LocalSize(info), 40u + 1024);
  EXPECT_EQ(LocalSize(bits), 24u) << "three rows of 8 bytes";
  // With 5-byte rows and 12 bytes before the pixels, the bottom of three rows starts at 12 + 2×5 =
  // 22.
  EXPECT_EQ(LocalBytes(bits, 5), file.substr(12 + 10, 5)) << "the bottom row first";
  EXPECT_TRUE(GdiTakesPicture(bits, info));
  // LocalFree answers null once a block is freed, so both blocks now belong to the caller.
  EXPECT_EQ(LocalFree(bits), nullptr);
  EXPECT_EQ(LocalFree(info), nullptr);
}

// A local block that was freed (so no longer a valid handle).
bool Freed(HLOCAL block) { return block && LocalFlags(block) == LMEM_INVALID_HANDLE; }

// A copy of the test plug-in held loaded by the test, so that its record of
// the blocks it made outlives each operation.
class HeldSpi {
 public:
  // Loading the copy here raises its load count, so the SusieModule's unload does not unload it
  // and its record survives.
  explicit HeldSpi(const std::string& path) : module_(LoadLibraryA(path.c_str()), &FreeLibrary) {}

  // The text, info and bits blocks of its last calls.
  void LastBlocks(HLOCAL* text, HLOCAL* info, HLOCAL* bits) const {
    // The record export is looked up on each call; without it all three stay null.
    auto proc = reinterpret_cast<void(WINAPI*)(HLOCAL*, HLOCAL*, HLOCAL*)>(
        reinterpret_cast<void*>(GetProcAddress(module_.get(), "TinyPicLastBlocks")));
    *text = *info = *bits = nullptr;
    if (proc) proc(text, info, bits);
  }

 private:
  // FreeLibrary releases the copy when the holder is destroyed.
  std::unique_ptr<HINSTANCE__, decltype(&FreeLibrary)> module_;
};

TEST_F(SusieHostingTest, MalformedAnswersAreRefusedAndTheirBlocksFreed) {
  // Each mode makes the test plug-in answer the picture call wrongly in one way.
  const char* const cases[] = {"short_palette", "short_bits",   "tall",       "wide",    "masks",           "rle",
                               "header_size",   "short_header", "same_block", "no_bits", "fail_after_alloc"};
  std::string file = MakeTinyPic(5, 3, 8, "text");
  int copy = 0;
  for (const char* hostile : cases) {
    std::string path = stage.AddSpi("h" + std::to_string(++copy) + ".spi", {{"HOSTILE", hostile}});
    HeldSpi held(path);
    SusieModule module;
    ASSERT_TRUE(module.OpenImagePlugin(path.c_str()));
    HLOCAL bits = nullptr;
    HLOCAL info = nullptr;
    // Each malformed answer is refused and no handle reaches the caller.
    EXPECT_FALSE(module.Picture(Bytes(file), Size(file), &bits, &info)) << hostile;
    EXPECT_EQ(bits, nullptr);
    EXPECT_EQ(info, nullptr);
    HLOCAL madeText, madeInfo, madeBits;
    held.LastBlocks(&madeText, &madeInfo, &madeBits);
    EXPECT_TRUE(Freed(madeInfo)) << hostile;
    // Bits are checked only when the plug-in made a distinct block; with same_block both names are
    // one handle, already checked as info.
    if (madeBits && madeBits != madeInfo) {
      EXPECT_TRUE(Freed(madeBits)) << hostile;
    }
  }

  // A failing PictureInfo must also free the text block the plug-in allocated before failing.
  std::string path = stage.AddSpi("fails.spi", {{"HOSTILE", "fail_after_alloc"}});
  HeldSpi held(path);
  SusieModule module;
  ASSERT_TRUE(module.OpenImagePlugin(path.c_str()));
  BITMAPINFOHEADER header;
  std::string text;
  EXPECT_FALSE(module.PictureInfo(Bytes(file), Size(file), &header, &text));
  HLOCAL madeText, madeInfo, madeBits;
  held.LastBlocks(&madeText, &madeInfo, &madeBits);
  EXPECT_TRUE(Freed(madeText)) << "the text block of a failed call";
}

TEST_F(SusieHostingTest, TextsFromThePluginAreBounded) {
  SusieModule module;
  ASSERT_TRUE(module.OpenImagePlugin(stage.AddSpi("a.spi", {{"HOSTILE", "unterminated_text"}}).c_str()));
  std::string file = MakeTinyPic(5, 3, 8, "");
  BITMAPINFOHEADER header;
  std::string text;
  // The plug-in's 64-byte text has no terminator, and the result stops at the block's end.
  ASSERT_TRUE(module.PictureInfo(Bytes(file), Size(file), &header, &text));
  EXPECT_EQ(text, std::string(64, 'T')) << "read no further than its block";

  SusieModule chatty;
  ASSERT_TRUE(chatty.OpenImagePlugin(stage.AddSpi("b.spi", {{"HOSTILE", "unterminated_info"}}).c_str()));
  char name[16];
  // A 16-byte buffer takes 15 characters and the terminator, though the plug-in's info text is
  // longer.
  ASSERT_TRUE(chatty.Name(name, sizeof name));
  EXPECT_EQ(std::string(name), std::string(15, 'x'));
  SusieRegistry registry;
  registry.Append(true, (stage.Folder() / "b.spi").c_str());
  std::string patterns;
  ASSERT_TRUE(registry.PatternList(patterns)) << "a plug-in that answers every number ends";
  // Each of the kSusieMaxPatterns answers gives 511 characters and the joiners add one fewer: 511N
  // + N − 1 = 512N − 1.
  EXPECT_EQ(patterns.size(), static_cast<std::size_t>(kSusieMaxPatterns) * 512 - 1);
}

TEST_F(SusieHostingTest, TheFirstEnabledAcceptorInRegistryOrderReads) {
  std::string file = MakeTinyPic(5, 3, 8, "");
  SusieRegistry registry;
  // Rows in order: 0 archive, 1 missing, 2 disabled, 3 refuses, 4 first, 5 second.
  registry.Append(true, stage.AddSpi("archive.spi", {{"TYPE", "00AM"}}).c_str());
  registry.Append(true, (stage.Folder() / "missing.spi").c_str());
  registry.Append(false, stage.AddSpi("off.spi").c_str());
  registry.Append(true, stage.AddSpi("refuses.spi", {{"ACCEPT", "0"}}).c_str());
  registry.Append(true, stage.AddSpi("first.spi").c_str());
  registry.Append(true, stage.AddSpi("second.spi").c_str());
  stage.TakeLog();

  int index = -1;
  ASSERT_TRUE(registry.FindAcceptor(Bytes(file), Size(file), "", &index));
  EXPECT_EQ(index, 4) << "the index counts the disabled row";
  // 27 bytes: 12 before the pixels and 15 pixels at 8 bits.
  EXPECT_EQ(stage.TakeLog(), (Lines{"refuses.spi: IsSupported  buffer 27", "first.spi: IsSupported  buffer 27"}))
      << "the archive plug-in and the disabled row are never asked";

  BITMAPINFOHEADER header;
  std::string text;
  index = -1;
  ASSERT_TRUE(registry.ReadPictureInfo(Bytes(file), Size(file), &header, &text, "", &index));
  EXPECT_EQ(index, 4);
  HLOCAL bits = nullptr;
  HLOCAL info = nullptr;
  // A null index pointer is accepted when the caller needs no row number.
  ASSERT_TRUE(registry.ReadPicture(Bytes(file), Size(file), &bits, &info, "", nullptr));
  LocalFree(bits);
  LocalFree(info);
  Lines log = stage.TakeLog();
  // Each read asks first.spi exactly once.
  EXPECT_EQ(std::count(log.begin(), log.end(), "first.spi: GetPictureInfo 27 1"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "first.spi: GetPicture 27 1"), 1);
  for (const std::string& line : log) EXPECT_EQ(line.find("second.spi"), std::string::npos) << line;
}

TEST_F(SusieHostingTest, AnAcceptorThatCannotReadIsNotFollowedByTheNext) {
  std::string file = MakeTinyPic(5, 3, 8, "text");
  SusieRegistry registry;
  // fails.spi accepts the file but fails after allocating; reads.spi could read it.
  registry.Append(true, stage.AddSpi("fails.spi", {{"HOSTILE", "fail_after_alloc"}}).c_str());
  registry.Append(true, stage.AddSpi("reads.spi").c_str());
  BITMAPINFOHEADER header;
  std::string text;
  EXPECT_FALSE(registry.ReadPictureInfo(Bytes(file), Size(file), &header, &text, "", nullptr));
  HLOCAL bits = nullptr;
  HLOCAL info = nullptr;
  EXPECT_FALSE(registry.ReadPicture(Bytes(file), Size(file), &bits, &info, "", nullptr));
  // No Get call reaches reads.spi, so the registry stops at the first acceptor even when it fails.
  for (const std::string& line : stage.TakeLog()) EXPECT_EQ(line.find("reads.spi: Get"), std::string::npos) << line;
}

TEST_F(SusieHostingTest, PatternListJoinsThePatternsOfEnabledImagePlugins) {
  SusieRegistry registry;
  std::string patterns = "stale";
  // With no rows the answer is false and the old text is cleared.
  EXPECT_FALSE(registry.PatternList(patterns));
  EXPECT_EQ(patterns, "");

  registry.Append(true, stage.AddSpi("a.spi", {{"PATTERNS", "*.a"}}).c_str());
  registry.Append(false, stage.AddSpi("off.spi", {{"PATTERNS", "*.off"}}).c_str());
  registry.Append(true, stage.AddSpi("archive.spi", {{"TYPE", "00AM"}, {"PATTERNS", "*.lzh"}}).c_str());
  registry.Append(true, stage.AddSpi("none.spi", {{"PATTERNS", ""}}).c_str());
  registry.Append(true, stage.AddSpi("b.spi", {{"PATTERNS", "*.b,*.c"}}).c_str());
  ASSERT_TRUE(registry.PatternList(patterns));
  // Commas within one plug-in's text become ';' like those between plug-ins; the disabled, archive
  // and empty entries add nothing.
  EXPECT_EQ(patterns, "*.a;*.b;*.c");
}

}  // namespace
