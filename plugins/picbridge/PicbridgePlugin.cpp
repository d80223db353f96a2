// picbridge.zpx: lists the pictures that the registered Susie image plug-ins
// read, with their size, depth, reader and embedded text; shows the text in
// info pane 2 and the picture in info pane 1; registers the Susie plug-ins in
// its settings dialog.
#include <string>

#include "plugins/picbridge/SusieRegisterDialog.h"
#include "plugins/picbridge/SusieRegistry.h"
#include "plugins/shared/ExportLayer.h"
#include "plugins/shared/PluginBlocks.h"
#include "plugins/shared/PluginInfo.h"
#include "viewer/util/IniFile.h"
#include "viewer/util/PathText.h"

namespace {

// Used both as an info text and as the title that Info wraps around the registry's patterns.
const char kDisplayName[] = "画像ファイル";

const char* const kInfoTexts[] = {
    "picbridge.zpx Ver1.00  ZORVE画像プラグイン\r\nCopyright (C) Pollvex",
    kDisplayName,
};

const ColumnInfo kColumns[] = {
    {"ファイル名", 0, 0, FileName},         {"幅", 1, 1, kPluginCell},           {"高さ", 1, 1, kPluginCell},
    {"ビット数", 1, 1, kPluginCell},        {"ファイルサイズ", 1, 1, FileSize},  {"更新日時", 0, 0, WriteTime},
    {"Susieプラグイン", 0, 0, kPluginCell}, {"内蔵テキスト", 0, 0, kPluginCell}, {"ディレクトリ", 0, 0, Directory},
};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];
// Indexes of the Susie plug-in column and the embedded text column in kColumns, so they must move
// with the table.
constexpr int kReaderCell = 6;
constexpr int kTextCell = 7;

class PicbridgePlugin : public PluginWorkers {
 public:
  PicbridgePlugin() : PluginWorkers(2, 1) {}

  // The registry lives in the ini file beside this library.
  void Attach() override {
    char path[kMaxPath] = {};
    // GetModuleFileNameA returns the buffer size when the path is cut short. So only a length
    // between 1 and sizeof path - 1 gives a folder; otherwise folder stays empty.
    DWORD length = GetModuleFileNameA(gPluginModule, path, sizeof path);
    std::string folder = length > 0 && length < sizeof path ? PathDirectory(path) : std::string();
    ini_.SetPath(JoinPath(folder.c_str(), kSusieRegistryFile).c_str(), false);
    registry_.Load(ini_);
  }

  int Info(int infoNo, char* buf, int bufLen) override {
    // Only the two pattern info numbers depend on the registered plug-ins; every other number goes
    // to the fixed texts.
    if (infoNo != kInfoFirstPattern && infoNo != kInfoFirstPattern + 1) {
      return AnswerInfoQuery(kInfoTexts, infoNo, buf, bufLen);
    }
    std::string patterns;
    // When the registry gives no patterns, both pattern infos answer 0.
    if (!registry_.PatternList(patterns)) return 0;
    // The parentheses make the right side a std::string before kDisplayName is added. For example,
    // patterns "*.png" become the display name followed by "(*.png)".
    if (infoNo == kInfoFirstPattern + 1) patterns = kDisplayName + ("(" + patterns + ")");
    return AnswerInfoText(patterns.c_str(), buf, bufLen);
  }

  PluginResult Columns(ColumnInfo** out) override { return CopyColumnTable(kColumns, out); }

  int Accept(const std::uint8_t* bytes, std::uint32_t size, const char* name) override {
    // An empty file is refused before any Susie plug-in is asked.
    return size != 0 && registry_.FindAcceptor(bytes, size, name, nullptr);
  }

  PluginResult List(const std::uint8_t* bytes, std::uint32_t size, char** out, const char* name) override {
    BITMAPINFOHEADER header;
    std::string text;
    int index = -1;
    // index receives the registry row whose plug-in read the picture; the reader column is named
    // from it.
    if (!registry_.ReadPictureInfo(bytes, size, &header, &text, name, &index)) return kNotSupported;
    char* cells = AllocCellBlock(kColumnCount);
    if (!cells) return kNoMemory;
    SetPictureSizeCells(cells, header);
    SetCell(cells, kReaderCell, PathFileName(registry_.Rows()[static_cast<std::size_t>(index)].Path()));
    SetCell(cells, kTextCell, text.c_str());
    *out = cells;
    return kOk;
  }

  PluginResult Text(int pane, const std::uint8_t* bytes, std::uint32_t size, char** out, const char* name) override {
    BITMAPINFOHEADER header;
    std::string text;
    // Text reads the picture info afresh. It passes no index because only the embedded text is
    // kept.
    if (pane != 2 || !registry_.ReadPictureInfo(bytes, size, &header, &text, name, nullptr)) {
      return kNotSupported;
    }
    *out = AllocTextBlock(text.data(), text.size());
    return *out ? kOk : kNoMemory;
  }

  PluginResult Image(int pane, const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info,
                     const char* name) override {
    if (pane != 1) return kNotSupported;
    // The blocks come from whichever registered plug-in reads the file; they are passed on only
    // when it succeeds.
    return registry_.ReadPicture(bytes, size, bits, info, name, nullptr) ? kOk : kNotSupported;
  }

  // The dialog edits registry_ and ini_ in place, so the listing sees the new registration.
  PluginResult Dialog(HWND parent) override { return SusieRegisterDialog(registry_, ini_).Run(gPluginModule, parent); }

 private:
  SusieRegistry registry_;
  IniFile ini_;
};

}  // namespace

PluginWorkers& ThisPlugin() {
  static PicbridgePlugin plugin;
  return plugin;
}
