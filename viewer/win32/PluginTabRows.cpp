// The rows of a plug-in tab: columns, the list view, offering files and
// archive members to the plug-in, and the recent folders.
#include "viewer/win32/PluginTab.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "viewer/StartSettings.h"
#include "viewer/util/win32/FileFacts.h"
#include "viewer/util/win32/FolderScan.h"
#include "viewer/util/win32/Process.h"
#include "viewer/win32/ArchiveAccess.h"
#include "viewer/win32/PluginManager.h"
#include "viewer/win32/ViewerIds.h"

namespace {

// Column widths picked from the contents or the title (see ListView).
constexpr int kAutoWidth = -100;

// The test relies on the host fields from CreationTime through FileSize being contiguous; any of
// them needs the file's folder entry.
bool IsFactField(std::uint32_t field) { return field >= CreationTime && field <= FileSize; }

// The three times of a file as local time texts and its size, from its
// folder entry: the file is not opened for them.
void ReadFileFacts(const char* path, RowSource& source) {
  FileStamp stamp;
  // A file whose stamp cannot be read leaves the source's times and size as they were.
  if (!ReadFileStamp(path, stamp)) return;
  source.creationTime = FileTimeToText(stamp.times[kCreationTime], false, true, true);
  source.accessTime = FileTimeToText(stamp.times[kAccessTime], false, true, true);
  source.writeTime = FileTimeToText(stamp.times[kWriteTime], false, true, true);
  // A low half of all ones is what a failed size query answers, and counts
  // as one.
  source.fileSize = (stamp.size & 0xFFFFFFFF) == 0xFFFFFFFF ? 0 : stamp.size;
}

// Nesting depth of BeginRowBatch/EndRowBatch, shared by all tabs; while above zero every list
// stays frozen, and CreateList freezes a list made meanwhile.
int gRowBatchDepth = 0;

void SetListRedraw(HWND list, bool redraw) {
  SendMessageA(list, WM_SETREDRAW, redraw, 0);
  // Turning redraw back on does not repaint by itself, so the whole list is invalidated.
  if (redraw) InvalidateRect(list, nullptr, TRUE);
}

// The text of cell column of the plug-in's block, read no further than the
// block or the cell goes.
std::string PluginCell(const char* cells, std::size_t blockSize, int column) {
  // Each plug-in column owns a fixed cell of kColumnCellSize bytes, e.g. column 2 starts at 2 *
  // kColumnCellSize; a cell starting past the block gives empty text, and strnlen stops at the
  // block's end even when the last cell has no NUL.
  std::size_t offset = static_cast<std::size_t>(column) * kColumnCellSize;
  if (offset >= blockSize) return std::string();
  std::size_t room = std::min<std::size_t>(blockSize - offset, kColumnCellSize);
  return FitCellText(std::string(cells + offset, strnlen(cells + offset, room)), kColumnCellSize - 1);
}

}  // namespace

void PluginTab::ReadColumns() {
  columns.Clear();
  ColumnInfo* block = nullptr;
  // The columns are cleared first, so a plug-in that reports none leaves the tab without columns
  // while columnPositions keeps its text from the settings.
  if (module.entry.GetColumnInfo(&block) != kOk || !block) return;  // no columns, positions text as read
  // The entry count is the block's allocated size divided by the entry size; the block is freed
  // here once the table is read.
  columns.ReadTable(block, LocalSize(block) / sizeof(ColumnInfo));
  LocalFree(block);
  columns.SetOrder(columnPositions);
  // The saved order is applied and then written back from the resulting order of the present
  // columns.
  WriteColumnPos();
}

void PluginTab::WriteColumnPos() { columns.WriteOrder(columnPositions, sizeof columnPositions); }

void PluginTab::InsertColumns() {
  list.DeleteItem(-1);
  list.DeleteAllColumns();
  for (int column : columns.Shown()) {
    const ColumnInfo& info = columns.At(column);
    list.InsertColumn(info.title, static_cast<int>(info.alignment), 0);
  }
}

void PluginTab::CreateList() {
  // Made once; later calls return at once.
  if (list.Window()) return;
  HWND window = CreateWindowExA(
      WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
      WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOLABELWRAP | LVS_ALIGNLEFT, 0, 0, 0,
      0, gMainWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_LIST)), GetModuleHandleA(nullptr), nullptr);
  if (!window) return;
  list.Attach(window);
  // A list made inside a batch starts frozen like the others, so the outermost EndRowBatch
  // repaints it.
  if (gRowBatchDepth > 0) SetListRedraw(window, false);
  list.SetFullRowSelect(true);
  InsertColumns();
  // Populate adds rows through FillRow, which calls CreateList again; the window is attached by
  // then, so that call returns at once.
  Populate();
}

bool PluginTab::NeedsFileFacts() const {
  for (int i = 0; i < columns.Count(); ++i) {
    if (IsFactField(columns.At(i).hostField)) return true;
  }
  return false;
}

bool PluginTab::AddFile(const char* path, const char* folder, bool noRecent, int row) {
  // A plug-in without IsSupported takes no files.
  if (!module.entry.IsSupported) return false;
  RowSource source;
  source.path = path;
  if (NeedsFileFacts()) ReadFileFacts(path, source);
  // Called with no data, IsSupported answers how many leading bytes it wants to see; zero or less
  // rejects every file.
  int head = module.entry.IsSupported(nullptr, 0);
  if (head <= 0) return false;
  RefBuffer bytes;
  // When the plug-in accepts the file by its path alone, the path text itself becomes the row's
  // data.
  if (module.entry.IsSupported(path, 0)) {
    source.data = source.path.c_str();
  } else {
    // Otherwise only the first head bytes are read and tested; an accepted file is read again with
    // limit 0 and that buffer becomes the row's data, which lives until FillRow returns.
    if (!ReadFileToRefBuffer(path, bytes, static_cast<std::uint32_t>(head), true)) return false;
    if (!module.entry.IsSupported(bytes.Data(), bytes.Size())) return false;
    if (!ReadFileToRefBuffer(path, bytes, 0, true)) return false;
    source.data = bytes.Data();
    source.size = bytes.Size();
  }
  return FillRow(source, folder, noRecent, row);
}

bool PluginTab::AddMemberData(const RowSource& source, const char* folder, bool noRecent, int row) {
  if (!module.entry.IsSupported || !module.entry.IsSupported(source.data, source.size)) return false;
  return FillRow(source, folder, noRecent, row);
}

bool PluginTab::FillRow(const RowSource& source, const char* folder, bool noRecent, int row) {
  RowKey key = RowKey::Of(source);
  // Appending a key that is already listed is refused; replacing a row (row >= 0) skips this test.
  if (row < 0 && HasRow(key)) return false;
  if (!module.entry.GetFileInfoList) return false;
  char* cells = nullptr;
  // The plug-in answers one local-memory block of fixed-size cells; its LocalSize bounds every
  // read in PluginCell, and it is freed once the texts are copied.
  if (module.entry.GetFileInfoList(source.data, source.size, &cells) != kOk || !cells) return false;
  const std::size_t blockSize = LocalSize(cells);
  // Size callback for HostCellText: any path gets the source's own size.
  auto plainFileSize = [&source](const char*) { return source.fileSize; };
  // Made only after the plug-in accepted the data, so a tab makes its list with its first row.
  CreateList();
  std::vector<std::string> texts;
  for (int i = 0; i < columns.Count(); ++i) {
    std::uint32_t field = columns.At(i).hostField;
    std::string text = field != kPluginCell ? HostCellText(field, source, plainFileSize, kColumnCellSize - 1)
                                            : PluginCell(cells, blockSize, i);
    // Trailing spaces are cut; an all-space text becomes empty because npos + 1 wraps to 0.
    text.resize(text.find_last_not_of(' ') + 1);
    texts.push_back(text);
  }
  LocalFree(cells);
  // Checked after the cells are freed, so a list that could not be made fails the row without
  // keeping the block.
  if (!list.Window()) return false;

  // A list made just now was filled from the recent folders, which may have
  // listed this very file: it is then this tab's already.
  if (row >= 0 || !HasRow(key)) {
    std::vector<int> shown = columns.Shown();
    if (row < 0) {
      int keyIndex = rowKeys.Add(key);
      // The key is recorded even so, so HasRow and RebuildRows still know the file.
      if (shown.empty()) return true;  // a list without columns shows no rows
      // The row's lParam is its key index, which FindRow, KeyOfRow and DropRow read back. texts is
      // indexed by column and shown by list position: with shown {3, 0}, column 3's text goes into
      // list column 0.
      row = list.InsertItemWithParam(texts[shown[0]].c_str(), keyIndex, -1);
      if (row < 0) return false;
    } else {
      // Replacing keeps the row's key index and swaps the key stored under it.
      LPARAM keyIndex = list.ItemParam(row);
      if (keyIndex < 0) return false;
      rowKeys.Replace(static_cast<int>(keyIndex), key);
      if (!shown.empty()) list.SetItemText(row, 0, texts[shown[0]].c_str());
    }
    for (std::size_t position = 1; position < shown.size(); ++position) {
      list.SetItemText(row, static_cast<int>(position), texts[shown[position]].c_str());
    }
  }
  // The folder is added even when the file was listed already; an empty folder (a file opened by
  // itself) adds none.
  if (!noRecent && folder[0] != '\0') AddRecentDir(folder, true);
  return true;
}

int PluginTab::FindRow(const RowKey& key) const {
  // The first of the key's indexes that some row carries as its lParam gives the answer.
  for (int keyIndex : rowKeys.IndexesOf(key)) {
    LVFINDINFOA find = {};
    find.flags = LVFI_PARAM;
    find.lParam = keyIndex;
    int row = static_cast<int>(
        SendMessageA(list.Window(), LVM_FINDITEMA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
    if (row >= 0) return row;
  }
  return -1;
}

bool PluginTab::IsArchiveRow(int keyIndex) const {
  const RowKey* key = rowKeys.At(keyIndex);
  return key && key->member;
}

const RowKey* PluginTab::KeyOfRow(int row) const {
  LPARAM keyIndex = list.ItemParam(row);
  return keyIndex < 0 ? nullptr : rowKeys.At(static_cast<int>(keyIndex));
}

void PluginTab::DropRow(int row) {
  LPARAM keyIndex = list.ItemParam(row);
  if (keyIndex < 0) return;
  // Retired keys are skipped by RebuildRows.
  rowKeys.Retire(static_cast<int>(keyIndex));
  list.DeleteItem(row);
}

void PluginTab::ClearRows() {
  list.DeleteItem(-1);
  list.AutoSizeColumn(-1, kAutoWidth);
  rowKeys.Clear();
}

void PluginTab::BeginRowBatch() {
  // Only the outermost call freezes the lists: the post-increment sees 0 on the first call only.
  if (gRowBatchDepth++ > 0) return;
  for (const PluginTabRef& tab : gPluginTabs) {
    if (tab->list.Window()) SetListRedraw(tab->list.Window(), false);
  }
}

void PluginTab::EndRowBatch() {
  // Only the call that brings the depth back to 0 repaints the lists.
  if (--gRowBatchDepth > 0) return;
  for (const PluginTabRef& tab : gPluginTabs) {
    if (tab->list.Window()) SetListRedraw(tab->list.Window(), true);
  }
}

void PluginTab::RebuildRows() {
  BeginRowBatch();
  std::vector<RowKey> keys;
  // The keys are copied out before clearing, because AddFile and AddMemberData add them anew.
  for (int i = 0; i < rowKeys.Count(); ++i) keys.push_back(*rowKeys.At(i));
  rowKeys.Clear();
  list.DeleteItem(-1);
  // A member is extracted from its archive again.
  for (const RowKey& key : keys) {
    if (key.retired) continue;
    if (!key.member) {
      // The empty folder keeps a rebuild from adding any recent folder.
      AddFile(key.path.c_str(), "", false, -1);
      continue;
    }
    RefBuffer bytes;
    RowSource source;
    // A member whose extraction fails is no longer listed after the rebuild.
    if (ExtractRowMember(key.archivePath.c_str(), key.path.c_str(), bytes, &source)) {
      AddMemberData(source, "", false, -1);
    }
  }
  EndRowBatch();
  // Columns are fitted after the batch ends; kAutoWidth picks the width from the contents or the
  // title.
  list.AutoSizeColumn(-1, kAutoWidth);
}

void PluginTab::ClearRecentDirs() {
  for (int i = 0; i < kRecentFolderCount; ++i) ClearRecentDir(i);
}

void PluginTab::Populate() {
  if (!gWindowSettings.readRecent) return;
  // Depth -1 is passed to ScanPath when subfolders are read, 1 otherwise.
  const int depth = gWindowSettings.readSubDir ? -1 : 1;
  BeginRowBatch();
  for (int i = 0; i < kRecentFolderCount; ++i) {
    if (recentDirs[i][0] == '\0') continue;
    DWORD attributes = GetFileAttributesA(recentDirs[i]);
    // A recent folder that is gone or is no longer a folder is cleared.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      ClearRecentDir(i);
      continue;
    }
    std::vector<std::string> files;
    ScanPath(recentDirs[i], files, "*.*", false, depth);
    // An archive is listed by its members, as when it is opened.
    for (const std::string& file : files) {
      // noRecent is true so that filling from the recent folders does not reorder them.
      if (OpenArchiveFile(file.c_str(), [this](const RowSource& member) { AddMemberData(member, "", true, -1); })) {
        continue;
      }
      AddFile(file.c_str(), "", true, -1);
    }
  }
  EndRowBatch();
  AddRecentDir("", true);
}
