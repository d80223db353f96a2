// bitmap.zpx: lists BMP files with their size and depth and shows the
// picture in info pane 1.
#include "plugins/bitmap/BmpFormat.h"
#include "plugins/bitmap/BmpReader.h"
#include "plugins/shared/ExportLayer.h"
#include "plugins/shared/PluginBlocks.h"
#include "plugins/shared/PluginInfo.h"

namespace {

// Texts handed out by Info through AnswerInfoQuery. The pattern entry "*.bmp" is fixed here,
// unlike picbridge, which builds its patterns from the registry.
const char* const kInfoTexts[] = {
    "bitmap.zpx Ver1.00  ZORVEビットマッププラグイン\r\nCopyright (C) Pollvex",
    "ビットマップ",
    "*.bmp",
    "ビットマップファイル(*.bmp)",
};

// Columns marked kPluginCell get their text from the cell block that List returns. The others
// carry a field kind instead of plugin text.
const ColumnInfo kColumns[] = {
    {"ファイル名", 0, 0, FileName},    {"幅", 1, 1, kPluginCell},          {"高さ", 1, 1, kPluginCell},
    {"ビット数", 1, 1, kPluginCell},   {"ファイルサイズ", 1, 1, FileSize}, {"更新日時", 0, 0, WriteTime},
    {"ディレクトリ", 0, 0, Directory},
};
// Sizes the cell block that List allocates, so it follows any change to kColumns.
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

class BitmapPlugin : public PluginWorkers {
 public:
  BitmapPlugin() : PluginWorkers(2, kBmpHeadSize) {}

  int Info(int infoNo, char* buf, int bufLen) override { return AnswerInfoQuery(kInfoTexts, infoNo, buf, bufLen); }

  PluginResult Columns(ColumnInfo** out) override { return CopyColumnTable(kColumns, out); }

  int Accept(const std::uint8_t* bytes, std::uint32_t size, const char* name) override {
    // Anything shorter than kBmpHeadSize is refused before the header is read. Otherwise the
    // answer is the header kind: 1 for an info header, 2 for a core header, 0 when refused.
    return size < kBmpHeadSize ? 0 : reader_.Accept(bytes, size, name);
  }

  PluginResult List(const std::uint8_t* bytes, std::uint32_t size, char** out, const char*) override {
    BITMAPINFOHEADER header;
    // List reads the header again from the bytes it is given. A refused file returns before any
    // cell block is allocated.
    if (!reader_.InfoHeader(bytes, size, &header)) return kNotSupported;
    char* cells = AllocCellBlock(kColumnCount);
    if (!cells) return kNoMemory;
    SetPictureSizeCells(cells, header);
    *out = cells;
    return kOk;
  }

  PluginResult Image(int pane, const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info,
                     const char*) override {
    // Only pane 1 shows the picture. The reader hands back its two blocks only when it answers
    // true.
    if (pane != 1) return kNotSupported;
    return reader_.Image(bytes, size, bits, info) ? kOk : kNotSupported;
  }

 private:
  BmpReader reader_;
};

}  // namespace

// One plugin object per library, built on the first call.
PluginWorkers& ThisPlugin() {
  static BitmapPlugin plugin;
  return plugin;
}
