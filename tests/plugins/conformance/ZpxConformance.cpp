// Loads one plug-in library as the viewer does and checks that it keeps the
// plug-in contract. Usage:
//   zpx_conformance PLUGIN.zpx --revision=R --columns=C --head=H --infos=N
//                   [--accept=FILE]... [--refuse=FILE]...
// --infos counts the info numbers the plug-in answers (2 for the about text
// and the display name, plus 2 per pattern pair). Accepted files must get a
// row and refused ones none, offered as the viewer offers files: by name,
// else by their head bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/win32/ZpxLibrary.h"

namespace {

// Checks one plug-in library against the plug-in contract, as the viewer would load and call it.
// main hands every argument but gtest's own to ParseOption, which fills gOptions; then
// RUN_ALL_TESTS runs the Conformance tests, which share one ZpxLibrary loaded before the first
// test and deleted after the last. Each test compares one export's answers with the counts given
// on the command line, or offers the listed files the way the viewer does, through Accepted, and
// then runs the list, text and image exports on that offer with CheckCells, CheckTexts and
// CheckImages. Every block the plug-in returns is freed here with LocalFree, and a NULL result is
// required, which LocalFree gives only on success.
struct Options {
  std::string plugin;
  int revision = -1;
  int columns = -1;
  int head = -1;
  int infos = -1;
  std::vector<std::string> accept;
  std::vector<std::string> refuse;
};
// Filled by main before any test runs; a number left at -1 is still what Revision,
// HeadSizeIgnoresTheCount, the info and the column tests compare against.
Options gOptions;

// A file that cannot be opened reads as an empty string, and so fails every head check.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A call's data as the viewer passes it: a path (size 0) or bytes.
struct Offer {
  // With n of 0, p is a NUL-terminated path; otherwise it points at n bytes.
  const void* p;
  DWORD n;
  // Label added to failure messages, such as "by name".
  std::string what;
};

class Conformance : public ::testing::Test {
 protected:
  // Runs once before the first test; SetUp then stops each test early if the load or an export
  // lookup failed.
  static void SetUpTestSuite() { plugin = new ZpxLibrary(gOptions.plugin); }
  static void TearDownTestSuite() { delete plugin; }

  void SetUp() override {
    ASSERT_NE(plugin->module, nullptr) << "LoadLibrary failed: " << gOptions.plugin;
    ASSERT_TRUE(plugin->getPluginRevision && plugin->getPluginInfo && plugin->getColumnInfo && plugin->isSupported &&
                plugin->getFileInfoList)
        << "a required export is missing";
  }

  // Copies the records up to the first one with an empty title and frees the plug-in's block; a
  // failed call or a NULL block gives no columns.
  static std::vector<ColumnInfo> Columns() {
    ColumnInfo* block = nullptr;
    std::vector<ColumnInfo> columns;
    if (plugin->getColumnInfo(&block) != kOk || !block) return columns;
    for (const ColumnInfo* c = block; c->title[0] != '\0'; ++c) columns.push_back(*c);
    LocalFree(block);
    return columns;
  }

  // How the viewer would offer the file; false when it would get no row.
  static bool Accepted(const std::string& path, const std::string& bytes, Offer& offer) {
    // The name is tried first with n of 0; only when it is refused are the file's bytes tested.
    if (plugin->isSupported(path.c_str(), 0)) {
      offer = {path.c_str(), 0, "by name"};
      return true;
    }
    // isSupported(NULL, 0) answers the head size. A head of 0, or a file shorter than it, means no
    // row: a 3-byte file with a head of 4 is refused without calling isSupported on it. Only the
    // head bytes are tested, yet the whole file is what gets offered.
    DWORD head = static_cast<DWORD>(plugin->isSupported(nullptr, 0));
    if (head == 0 || bytes.size() < head || !plugin->isSupported(bytes.data(), head)) return false;
    offer = {bytes.data(), static_cast<DWORD>(bytes.size()), "by bytes"};
    return true;
  }

  static void CheckCells(const Offer& offer, const std::vector<ColumnInfo>& columns) {
    char* cells = nullptr;
    ASSERT_EQ(plugin->getFileInfoList(offer.p, offer.n, &cells), kOk) << offer.what;
    ASSERT_NE(cells, nullptr);
    // One cell of kColumnCellSize bytes per column, so the block must hold at least that many.
    ASSERT_GE(LocalSize(cells), kColumnCellSize * columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const char* cell = cells + kColumnCellSize * i;
      EXPECT_LT(strnlen(cell, kColumnCellSize), kColumnCellSize) << "cell " << i << " has no NUL";
      // Cells whose column names a host field belong to the viewer, so the plug-in must leave all
      // of their bytes zero.
      if (columns[i].hostField != kPluginCell) {
        EXPECT_EQ(std::string(cell, kColumnCellSize), std::string(kColumnCellSize, '\0'))
            << "host-filled cell " << i << " is not left empty";
      }
    }
    EXPECT_EQ(LocalFree(cells), nullptr);
  }

  static void CheckTexts(const Offer& offer) {
    for (GetFileInfoTextProc text : plugin->getFileInfoText) {
      if (!text) continue;
      // An address that cannot be real, so that a failing export which never resets out is caught.
      char* out = reinterpret_cast<char*>(1);
      if (text(offer.p, offer.n, &out) != kOk) {
        EXPECT_EQ(out, nullptr) << "a failed text query leaves a block";
        continue;
      }
      ASSERT_NE(out, nullptr);
      // The text must end with a NUL inside its own block.
      EXPECT_LT(strnlen(out, LocalSize(out)), LocalSize(out)) << "text without NUL";
      EXPECT_EQ(LocalFree(out), nullptr);
    }
  }

  static void CheckImages(const Offer& offer) {
    // Image exports only count from revision 2, so older plug-ins skip this check.
    if (plugin->getPluginRevision() < 2) return;  // never called below revision 2
    for (GetFileInfoImageProc image : plugin->getFileInfoImage) {
      if (!image) continue;
      HLOCAL bits = reinterpret_cast<HLOCAL>(1);
      HLOCAL info = reinterpret_cast<HLOCAL>(1);
      if (image(offer.p, offer.n, &bits, &info) != kOk) {
        EXPECT_EQ(bits, nullptr);
        EXPECT_EQ(info, nullptr);
        continue;
      }
      ASSERT_TRUE(bits && info);
      auto* header = static_cast<BITMAPINFO*>(LocalLock(info));
      const BITMAPINFOHEADER& h = header->bmiHeader;
      ASSERT_EQ(h.biSize, sizeof(BITMAPINFOHEADER));
      // Up to 8 bits the palette has biClrUsed entries, or 2^biBitCount when that is 0. An 8-bit
      // header with biClrUsed 0 needs 256 entries, so 40 + 1024 bytes.
      std::size_t colours = h.biBitCount <= 8 ? (h.biClrUsed ? h.biClrUsed : 1u << h.biBitCount) : h.biClrUsed;
      std::size_t masks = h.biCompression == BI_BITFIELDS ? 3 : 0;
      EXPECT_GE(LocalSize(info), sizeof(BITMAPINFOHEADER) + 4 * (colours + masks)) << "info block too small";
      // Each row is rounded up to whole 32-bit words: 3 pixels of 24 bits make 72 bits, (72 + 31)
      // / 32 = 3 words, so a stride of 12 bytes.
      std::size_t stride = (static_cast<std::size_t>(h.biWidth) * h.biBitCount + 31) / 32 * 4;
      // A negative height marks top-down rows; the row count is its absolute value.
      std::size_t rows = static_cast<std::size_t>(h.biHeight < 0 ? -h.biHeight : h.biHeight);
      // Only uncompressed and bit-field pictures have a pixel size that can be worked out here.
      if (h.biCompression == BI_RGB || h.biCompression == BI_BITFIELDS) {
        EXPECT_GE(LocalSize(bits), stride * rows) << "bits block too small";
      }
      // Unlocked before GDI reads the blocks and before they are freed.
      LocalUnlock(info);
      EXPECT_TRUE(GdiTakesPicture(bits, info)) << "GDI refuses the picture";
      EXPECT_EQ(LocalFree(bits), nullptr);
      EXPECT_EQ(LocalFree(info), nullptr);
    }
  }

  // Every file export refuses the offer without leaving a block.
  static void CheckRefusedEverywhere(const void* p, DWORD n, const std::string& what) {
    // The list export must both refuse the offer and reset out to NULL; the text and image exports
    // are only checked for refusing.
    char* out = reinterpret_cast<char*>(1);
    EXPECT_NE(plugin->getFileInfoList(p, n, &out), kOk) << what;
    EXPECT_EQ(out, nullptr) << what;
    for (GetFileInfoTextProc text : plugin->getFileInfoText) {
      out = reinterpret_cast<char*>(1);
      if (text) {
        EXPECT_NE(text(p, n, &out), kOk) << what;
      }
    }
    if (plugin->getPluginRevision() < 2) return;
    for (GetFileInfoImageProc image : plugin->getFileInfoImage) {
      HLOCAL bits = nullptr;
      HLOCAL info = nullptr;
      if (image) {
        EXPECT_NE(image(p, n, &bits, &info), kOk) << what;
      }
    }
  }

  static ZpxLibrary* plugin;
};

ZpxLibrary* Conformance::plugin = nullptr;

TEST_F(Conformance, Revision) {
  int revision = plugin->getPluginRevision();
  // 1 and 2 are the only revisions the checks here know.
  EXPECT_TRUE(revision == 1 || revision == 2) << revision;
  EXPECT_EQ(revision, gOptions.revision);
}

TEST_F(Conformance, InfoTextsFollowTheLengthAndCopyRule) {
  // Asks with no buffer for the length; bufLen must not matter then. A buffer of exactly that
  // length must be refused with 0 and left untouched, since it leaves no room for the NUL. A
  // buffer one byte longer must get the whole text, and the byte after the NUL must stay 0x7F.
  auto check = [](int infoNo) {
    SCOPED_TRACE("info " + std::to_string(infoNo));
    int length = plugin->getPluginInfo(infoNo, nullptr, 0);
    EXPECT_EQ(plugin->getPluginInfo(infoNo, nullptr, 5), length) << "bufLen counts without a buffer";
    std::vector<char> buf(static_cast<std::size_t>(length) + 8, '\x7F');
    EXPECT_EQ(plugin->getPluginInfo(infoNo, buf.data(), length), 0) << "a buffer of the length is too short";
    EXPECT_EQ(std::string(buf.data(), buf.size()), std::string(buf.size(), '\x7F')) << "short buffer written";
    EXPECT_EQ(plugin->getPluginInfo(infoNo, buf.data(), length + 1), length);
    if (length > 0) {
      EXPECT_EQ(std::strlen(buf.data()), static_cast<std::size_t>(length));
      EXPECT_EQ(buf[length + 1], '\x7F') << "written past the NUL";
    }
    return length;
  };
  // Negative numbers are never answered.
  EXPECT_EQ(check(-1), 0);
  check(0);
  check(1);
  // Pattern infos come in pairs from 2 on, and counting stops at the first pair with an empty
  // member. With one pair, 2 and 3 answer and 4 does not, so count ends at 4, which is 2 + 2 per
  // pair.
  int count = 2;
  while (check(count) > 0 && check(count + 1) > 0) count += 2;
  EXPECT_EQ(count, gOptions.infos) << "info numbers answered";
  EXPECT_EQ(check(count), 0);
  EXPECT_EQ(check(count + 1), 0);
  EXPECT_EQ(check(1000), 0);
}

TEST_F(Conformance, ColumnTableIsAZeroEndedLocalBlockOfKnownFields) {
  ColumnInfo* block = nullptr;
  ASSERT_EQ(plugin->getColumnInfo(&block), kOk);
  ASSERT_NE(block, nullptr);
  int count = 0;
  while (block[count].title[0] != '\0') {
    const ColumnInfo& c = block[count];
    EXPECT_LT(strnlen(c.title, sizeof c.title), sizeof c.title) << "title without NUL";
    EXPECT_LE(c.alignment, 2u);
    EXPECT_LE(c.sortKind, 2u);
    EXPECT_LE(c.hostField, 8u);
    // Stops the scan after 999 records, so a table without its end record cannot run on without
    // bound.
    ASSERT_LT(++count, 1000);
  }
  EXPECT_EQ(count, gOptions.columns);
  // The block must also hold the all-zero end record after the last column.
  EXPECT_GE(LocalSize(block), sizeof(ColumnInfo) * (count + 1));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(block + count), sizeof(ColumnInfo)),
            std::string(sizeof(ColumnInfo), '\0'))
      << "end record not all zero";
  EXPECT_EQ(LocalFree(block), nullptr);
}

TEST_F(Conformance, HeadSizeIgnoresTheCount) {
  // The head size must come back whatever count goes with the NULL.
  EXPECT_EQ(plugin->isSupported(nullptr, 0), gOptions.head);
  EXPECT_EQ(plugin->isSupported(nullptr, 5), gOptions.head);
}

TEST_F(Conformance, AcceptedFilesGetRowsTextsAndPictures) {
  std::vector<ColumnInfo> columns = Columns();
  for (const std::string& path : gOptions.accept) {
    SCOPED_TRACE(path);
    std::string bytes = ReadWhole(path);
    Offer offer;
    ASSERT_TRUE(Accepted(path, bytes, offer)) << "refused";
    CheckCells(offer, columns);
    CheckTexts(offer);
    CheckImages(offer);
    // A file accepted by name whose whole bytes also pass is listed a second time from memory.
    if (offer.n == 0 && plugin->isSupported(bytes.data(), static_cast<DWORD>(bytes.size()))) {
      // Accepted as bytes too, as an archive member would be.
      CheckCells({bytes.data(), static_cast<DWORD>(bytes.size()), "as member"}, columns);
    }
  }
}

TEST_F(Conformance, RefusedFilesGetNoRow) {
  for (const std::string& path : gOptions.refuse) {
    SCOPED_TRACE(path);
    std::string bytes = ReadWhole(path);
    Offer offer;
    EXPECT_FALSE(Accepted(path, bytes, offer)) << "accepted " << offer.what;
    // Refused files are offered by name only, as a path with n of 0.
    CheckRefusedEverywhere(path.c_str(), 0, "by name");
  }
}

TEST_F(Conformance, MissingEmptyAndNullFilesAreRefusedSafely) {
  TempFolder folder;
  std::string empty = folder.Write("empty.bin", "");
  // An empty file, a path that does not exist and the folder itself.
  for (const std::string& path : {empty, folder / "missing.bin", folder.Path()}) {
    EXPECT_EQ(plugin->isSupported(path.c_str(), 0), 0) << path;
    CheckRefusedEverywhere(path.c_str(), 0, path);
  }
  // An empty archive member may come as (NULL, 0): NULL is never a path.
  CheckRefusedEverywhere(nullptr, 0, "NULL");
}

// Reads one argument of the form --name=value into gOptions. std::stoi throws on a value that is
// not a number. A bare argument is the plug-in path; an unknown --option or a second bare argument
// returns false.
bool ParseOption(const std::string& argument) {
  auto value = [&](const char* name, std::string& out) {
    std::string prefix = std::string("--") + name + "=";
    if (argument.compare(0, prefix.size(), prefix) != 0) return false;
    out = argument.substr(prefix.size());
    return true;
  };
  std::string text;
  if (value("revision", text)) return (gOptions.revision = std::stoi(text)), true;
  if (value("columns", text)) return (gOptions.columns = std::stoi(text)), true;
  if (value("head", text)) return (gOptions.head = std::stoi(text)), true;
  if (value("infos", text)) return (gOptions.infos = std::stoi(text)), true;
  if (value("accept", text)) return gOptions.accept.push_back(text), true;
  if (value("refuse", text)) return gOptions.refuse.push_back(text), true;
  if (argument.compare(0, 2, "--") == 0 || !gOptions.plugin.empty()) return false;
  gOptions.plugin = argument;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (!ParseOption(argv[i])) {
      std::fprintf(stderr, "zpx_conformance: unknown argument %s\n", argv[i]);
      // Exit code 2 means the command line was wrong; no test has run.
      return 2;
    }
  }
  if (gOptions.plugin.empty()) {
    std::fprintf(stderr,
                 "usage: zpx_conformance PLUGIN.zpx --revision=R --columns=C --head=H --infos=N "
                 "[--accept=FILE]... [--refuse=FILE]...\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
