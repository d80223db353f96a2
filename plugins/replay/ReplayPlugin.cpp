// Quillendorbavant.zpx: the viewer's tab for the game's replay files. It
// reads replays with the game's own code and serves only files the viewer
// names by path.
#include <cstring>
#include <optional>

#include "engine/PathRules.h"
#include "frontend/ReplayFile.h"
#include "plugins/replay/CommentEditor.h"
#include "plugins/replay/ReplayColumns.h"
#include "plugins/replay/ReplayComment.h"
#include "plugins/shared/ExportLayer.h"
#include "plugins/shared/PluginBlocks.h"
#include "plugins/shared/PluginExports.h"
#include "plugins/shared/PluginInfo.h"
#include "plugins/shared/RecentFiles.h"

HINSTANCE gPluginModule = nullptr;

namespace {
const char* const kInfoTexts[] = {
    "Quillendorbavant.zpx: Quillendorbavant replay files / Quillendorbavant game team",
    "Quillendorbavant",
    "*.rpy",
    "クィレンド リプレイファイル(*.rpy)",
};

// The cells of a replay, or none for a file that is no replay.
using ReplayCells = std::optional<ReplayCellTexts>;

ReplayCells LoadCells(const char* path) {
  ReplayFile replay(ReplayFile::kRead);
  if (!replay.Load(path)) return std::nullopt;
  return CellTextsOf(replay);
}

// The cells of the replay named by (p, n); bytes (n not 0) are never a
// replay of ours, and NULL is never a path. The viewer asks for one file
// twice in a row (acceptance, then the cells): the second answer comes from
// the first loading while the file keeps its size and write time.
ReplayCells NamedReplayCells(const void* p, DWORD n) {
  if (!p || n != 0) return std::nullopt;
  const char* path = static_cast<const char*>(p);
  static RecentFiles<ReplayCells> loaded;
  FileKey key;
  if (!FileKey::Of(path, key)) return LoadCells(path);
  if (const ReplayCells* known = loaded.Find(key)) return *known;
  ReplayCells cells = LoadCells(path);
  loaded.Keep(key, cells);
  return cells;
}
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    gPluginModule = module;
    // The viewer passes full paths; a relative one means the current folder.
    SetBaseDirectory(std::string());
  }
  return TRUE;
}

int WINAPI GetPluginRevision() { return 1; }

int WINAPI GetPluginInfo(int infoNo, char* buf, int bufLen) {
  return GuardExport(0, 0, [&] { return AnswerInfoQuery(kInfoTexts, infoNo, buf, bufLen); });
}

int WINAPI GetColumnInfo(ColumnInfo** out) {
  if (!out) return kNoMemory;
  *out = nullptr;
  return GuardExport(kNoMemory, kNoMemory, [&] { return static_cast<int>(CopyColumnTable(kReplayColumns, out)); });
}

int WINAPI IsSupported(const void* p, DWORD n) {
  if (!p) return 1;
  return GuardExport(0, 0, [&] { return NamedReplayCells(p, n) ? 1 : 0; });
}

int WINAPI GetFileInfoList(const void* p, DWORD n, char** out) {
  if (!out) return kReadError;
  *out = nullptr;
  return GuardExport(kNoMemory, kReadError, [&] {
    // The acceptance test and the cells come from one loading.
    const ReplayCells texts = NamedReplayCells(p, n);
    if (!texts) return kNotSupported;
    char* cells = AllocCellBlock(kReplayColumnCount);
    if (!cells) return kNoMemory;
    for (int i = 0; i < kReplayColumnCount; ++i) SetCell(cells, i, (*texts)[i].c_str());
    *out = cells;
    return kOk;
  });
}

int WINAPI GetFileInfoText1(const void* p, DWORD n, char** out) {
  if (!out) return kReadError;
  *out = nullptr;
  return GuardExport(kNoMemory, kReadError, [&] {
    if (!p || n != 0) return kReadError;
    ReplayComment comment;
    comment.Read(static_cast<const char*>(p));
    const std::string text = comment.GetText();
    if (text.empty()) return kReadError;
    auto* block = static_cast<char*>(LocalAlloc(LPTR, text.size() + 1));
    if (!block) return kNoMemory;
    std::memcpy(block, text.c_str(), text.size() + 1);
    *out = block;
    return kOk;
  });
}

int WINAPI EditDialog(HWND parent, const char* path) {
  return GuardExport(kReadError, kReadError, [&] {
    return path ? static_cast<int>(EditReplayComment(gPluginModule, parent, path)) : kReadError;
  });
}
