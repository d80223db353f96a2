#pragma once
// One plug-in library and what the viewer keeps for it: its settings section,
// its binding and its display name, its columns, its own list view with one
// row per accepted file or archive member, the key of every row, and its
// recent folders.
#include <cstdint>
#include <string>

#include "viewer/RecentFolders.h"
#include "viewer/RowKeys.h"
#include "viewer/RowSource.h"
#include "viewer/TabColumns.h"
#include "viewer/util/PathText.h"
#include "viewer/util/win32/ListView.h"
#include "viewer/win32/PluginModule.h"

class PluginTab {
 public:
  static constexpr int kRecentDirCount = 10;

  PluginTab() = default;
  PluginTab(const PluginTab&) = delete;
  PluginTab& operator=(const PluginTab&) = delete;
  // Forgets its settings (a tab discarded while loading writes nothing at
  // exit) and unloads its library. Every variable a tab registers with the
  // settings store is therefore a field of the tab itself.
  ~PluginTab();

  // 0 loaded; 2 the library did not load or bind; 3 the display-name query
  // failed.
  int Load(const char* path);
  // Priority, Load, ColumnPos and RecentDir1..10 of the library's section.
  void ReadSettings(const char* path);
  // Loads the library again from the tab's path and binds it; false (and
  // nothing bound) when that fails.
  bool ReloadModule();
  void UnloadModule() { module.Close(); }

  // Rows. folder is the folder the user opened ("" for a file opened by
  // itself); noRecent keeps a made row from touching the recent folders;
  // row -1 appends a row, row >= 0 replaces that list row.
  void WriteColumnPos();
  // Rebuilds the list's columns from the column order (the rows go).
  void InsertColumns();
  // Makes the list view the first time it is needed, then fills it from the
  // recent folders.
  void CreateList();
  bool AddFile(const char* path, const char* folder, bool noRecent, int row);
  bool AddMemberData(const RowSource& source, const char* folder, bool noRecent, int row);
  bool FillRow(const RowSource& source, const char* folder, bool noRecent, int row);
  bool HasRow(const RowKey& key) const { return rowKeys.Contains(key); }
  // The list row of the key, -1 when none.
  int FindRow(const RowKey& key) const;
  bool IsArchiveRow(int keyIndex) const;
  // The key of a list row, NULL for none.
  const RowKey* KeyOfRow(int row) const;
  // Removes a list row whose file the plug-in no longer takes.
  void DropRow(int row);
  void ClearRows();
  // Offers every listed file again (after a change of columns or settings).
  void RebuildRows();
  void AddRecentDir(const char* folder, bool moveToFront) { AddRecentFolder(recentDirs, folder, moveToFront); }
  void CompactRecentDirs() { CompactRecentFolders(recentDirs); }
  void ClearRecentDir(int index) { ClearRecentFolder(recentDirs, index); }
  void ClearRecentDirs();
  void Populate();

  // While a batch of rows is made (an open operation, a rebuild), no list
  // repaints: the list view would otherwise repaint at every row. Batches
  // nest; the lists repaint once the outermost one ends.
  static void BeginRowBatch();
  static void EndRowBatch();

  bool loadFlag = false;
  std::int32_t priority = -1;
  RecentFolderList recentDirs = {};
  char columnPositions[kMaxPath] = {};
  std::int32_t tabIndex = -1;
  std::string path;
  std::string displayName;
  PluginModule module;
  TabColumns columns;
  ListView list;  // not attached until the list view is made
  RowKeyList rowKeys;

 private:
  bool ReadDisplayName();
  // The plug-in's columns and their shown order; none when it cannot tell.
  void ReadColumns();
  // Whether a column shows a file's times or size.
  bool NeedsFileFacts() const;
};
