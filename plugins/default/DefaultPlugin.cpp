// default.zpx: lists every non-empty file; the viewer fills all its columns.
#include "plugins/shared/ExportLayer.h"
#include "plugins/shared/PluginBlocks.h"
#include "plugins/shared/PluginInfo.h"

namespace {

const char* const kInfoTexts[] = {
    "default.zpx Ver1.00  ZORVE標準プラグイン\r\nCopyright (C) Pollvex",
    "デフォルト",
};

// No column here is a plugin cell, so the cell block from List carries no plugin text.
const ColumnInfo kColumns[] = {
    {"ファイル名", 0, 0, FileName},     {"ファイルサイズ", 1, 1, FileSize}, {"作成日時", 0, 0, CreationTime},
    {"アクセス日時", 0, 0, AccessTime}, {"更新日時", 0, 0, WriteTime},      {"拡張子", 0, 0, Extension},
    {"ファイルパス", 0, 0, FullPath},   {"ディレクトリ", 0, 0, Directory},
};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

class DefaultPlugin : public PluginWorkers {
 public:
  DefaultPlugin() : PluginWorkers(1, 1) {}

  int Info(int infoNo, char* buf, int bufLen) override { return AnswerInfoQuery(kInfoTexts, infoNo, buf, bufLen); }

  PluginResult Columns(ColumnInfo** out) override { return CopyColumnTable(kColumns, out); }

  // Answers 1 for any non-empty file and 0 for an empty one. The bytes and the name are never
  // read.
  int Accept(const std::uint8_t*, std::uint32_t size, const char*) override { return size != 0; }

  // Only a block with one cell per column is needed. A failed allocation leaves *out null and
  // answers kNoMemory.
  PluginResult List(const std::uint8_t*, std::uint32_t, char** out, const char*) override {
    *out = AllocCellBlock(kColumnCount);
    return *out ? kOk : kNoMemory;
  }
};

}  // namespace

// One plugin object per library, built on the first call.
PluginWorkers& ThisPlugin() {
  static DefaultPlugin plugin;
  return plugin;
}
