// Quillendorbavant.zpx: the viewer's tab for the game's replay files. It
// reads replays with the game's own code and serves only files the viewer
// names by path.
#include <cstring>

#include "engine/PathRules.h"
#include "frontend/ReplayFile.h"
#include "plugins/replay/CommentEditor.h"
#include "plugins/replay/ReplayColumns.h"
#include "plugins/replay/ReplayComment.h"
#include "plugins/shared/ExportLayer.h"
#include "plugins/shared/PluginBlocks.h"
#include "plugins/shared/PluginExports.h"
#include "plugins/shared/PluginInfo.h"

HINSTANCE gPluginModule = nullptr;

namespace {
const char* const kInfoTexts[] = {
    "Quillendorbavant.zpx: Quillendorbavant replay files / Quillendorbavant game team",
    "Quillendorbavant",
    "*.rpy",
    "クィレンド リプレイファイル(*.rpy)",
};

// The replay named by (p, n); bytes (n not 0) are never a replay of ours,
// and NULL is never a path.
bool LoadNamedReplay(const void* p, DWORD n, ReplayFile& replay) {
  return p != nullptr && n == 0 && replay.Load(static_cast<const char*>(p));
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
  return GuardExport(0, 0, [&] {
    ReplayFile replay(ReplayFile::kRead);
    return LoadNamedReplay(p, n, replay) ? 1 : 0;
  });
}

int WINAPI GetFileInfoList(const void* p, DWORD n, char** out) {
  if (!out) return kReadError;
  *out = nullptr;
  return GuardExport(kNoMemory, kReadError, [&] {
    if (!IsSupported(p, n)) return kNotSupported;
    ReplayFile replay(ReplayFile::kRead);
    if (!LoadNamedReplay(p, n, replay)) return kReadError;
    char* cells = AllocCellBlock(kReplayColumnCount);
    if (!cells) return kNoMemory;
    const ReplayCellTexts texts = CellTextsOf(replay);
    for (int i = 0; i < kReplayColumnCount; ++i) SetCell(cells, i, texts[i].c_str());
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
