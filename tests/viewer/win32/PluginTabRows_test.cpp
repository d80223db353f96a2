// A plug-in tab's rows with copies of the fake plug-in: offering files by
// name and by contents, host-filled cells, column positions, keys, and the
// recent folders that fill a list when it is first made.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestArchive.h"
#include "tests/support/win32/FakePlugins.h"
#include "tests/support/win32/HostWindow.h"
#include "tests/support/win32/TestArchivers.h"
#include "viewer/StartSettings.h"
#include "viewer/ViewerSettings.h"
#include "viewer/util/Cp932.h"
#include "viewer/util/TextUtil.h"
#include "viewer/util/win32/Process.h"
#include "viewer/win32/PluginManager.h"

namespace {

class PluginTabRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gPluginFolder = root.MakeFolder("plugin");
    settings = std::make_unique<ViewerSettings>((root / "zorve.ini").c_str(), true);
    fakes = std::make_unique<FakePlugins>(QDV_FAKE_PLUGIN_DIR, gPluginFolder);
    gMainWindow = host.Window();
    gWindowSettings = WindowSettings();
  }

  void TearDown() override {
    PluginManager::UnloadAll();
    fakes.reset();
    settings.reset();
    gMainWindow = GetDesktopWindow();
  }

  // Loads a fake plug-in as name with the given settings; answers its tab.
  PluginTab& Load(const std::string& name, std::vector<std::pair<const char*, const char*>> keys) {
    std::string path = fakes->Install(name);
    for (const auto& [key, value] : keys) fakes->Set(name, key, value);
    EXPECT_EQ(PluginManager::LoadOne(path.c_str()), 0);
    return *gPluginTabs.back();
  }

  static std::vector<std::string> Row(const PluginTab& tab, int row) {
    std::vector<std::string> cells;
    RefBuffer text;
    for (int column = 0; column < tab.list.ColumnCount(); ++column) {
      tab.list.GetItemText(row, column, text);
      cells.push_back(text.Text());
    }
    return cells;
  }

  static std::vector<std::string> Titles(const PluginTab& tab) {
    std::vector<std::string> titles;
    for (int column = 0; column < tab.list.ColumnCount(); ++column) {
      char title[128];
      tab.list.ColumnTitle(column, title, sizeof title);
      titles.push_back(title);
    }
    return titles;
  }

  TempFolder root;
  HostWindow host;
  std::unique_ptr<ViewerSettings> settings;
  std::unique_ptr<FakePlugins> fakes;
};

using Texts = std::vector<std::string>;

TEST_F(PluginTabRowsTest, FilesAreOfferedByNameThenByTheirHead) {
  PluginTab& tab = Load("a.zpx", {{"COLUMNS", "5"}, {"FIELDS", "3,8,0,1,2"}, {"ACCEPT", "*.dat"}});
  std::string named = root.Write("in\\x.dat", std::string(1234, 'z'));
  std::string byHead = root.Write("in\\y.bin", "FAKE" + std::string(996, '-'));
  std::string refused = root.Write("in\\z.bin", "NOPE" + std::string(20, '-'));
  std::string tooShort = root.Write("in\\w.bin", "FAK");
  std::string folder = root / "in";

  ASSERT_TRUE(tab.AddFile(named.c_str(), root.Path().c_str(), false, -1));
  ASSERT_TRUE(tab.AddFile(byHead.c_str(), "", false, -1));
  EXPECT_FALSE(tab.AddFile(refused.c_str(), "", false, -1));
  EXPECT_FALSE(tab.AddFile(tooShort.c_str(), "", false, -1));
  ASSERT_EQ(tab.list.ItemCount(), 2);
  EXPECT_EQ(Titles(tab), (Texts{"Column0", "Column1", "Column2", "Column3", "Column4"}));
  // The plug-in counts what it was given: the named file it read itself, the
  // other one's bytes.
  EXPECT_EQ(Row(tab, 0), (Texts{"x.dat", "1,234", "c2 1234", named, folder}));
  EXPECT_EQ(Row(tab, 1), (Texts{"y.bin", "1,000", "c2 1000", byHead, folder}));
  // Only the row made with a folder touched the recent folders.
  EXPECT_EQ(std::string(tab.recentDirs[0]), root.Path());
  EXPECT_STREQ(tab.recentDirs[1], "");
}

TEST_F(PluginTabRowsTest, ColumnPositionsPickAndOrderTheShownColumns) {
  settings->WriteText("a.zpx", "ColumnPos", "2,0");
  PluginTab& tab = Load("a.zpx", {{"COLUMNS", "3"}});
  EXPECT_STREQ(tab.columnPositions, "2,0,-1");
  std::string file = root.Write("f.fake", "12345");
  ASSERT_TRUE(tab.AddFile(file.c_str(), "", false, -1));
  EXPECT_EQ(Titles(tab), (Texts{"Column1"}));
  EXPECT_EQ(Row(tab, 0), (Texts{"c1 5"}));

  settings->WriteText("b.zpx", "ColumnPos", "2,0,1");
  PluginTab& reordered = Load("b.zpx", {{"COLUMNS", "3"}});
  ASSERT_TRUE(reordered.AddFile(file.c_str(), "", false, -1));
  EXPECT_EQ(Titles(reordered), (Texts{"Column1", "Column2", "Column0"}));
  EXPECT_EQ(Row(reordered, 0), (Texts{"c1 5", "c2 5", "c0 5"}));
}

TEST_F(PluginTabRowsTest, AFileIsListedOnceAndAReplacedRowTakesTheNewKey) {
  PluginTab& tab = Load("a.zpx", {});
  std::string first = root.Write("one.fake", "1");
  std::string second = root.Write("two.fake", "22");
  ASSERT_TRUE(tab.AddFile(first.c_str(), "", false, -1));
  EXPECT_FALSE(tab.AddFile(ToUpperText(first.c_str()).c_str(), "", false, -1));
  EXPECT_EQ(tab.list.ItemCount(), 1);
  RowKey upper;
  upper.path = ToUpperText(first.c_str());
  EXPECT_EQ(tab.FindRow(upper), 0);

  ASSERT_TRUE(tab.AddFile(second.c_str(), "", false, 0));
  EXPECT_EQ(tab.list.ItemCount(), 1);
  EXPECT_EQ(tab.FindRow(upper), -1);
  EXPECT_EQ(tab.KeyOfRow(0)->path, second);
  EXPECT_EQ(Row(tab, 0)[0], "c0 2");
  EXPECT_FALSE(tab.AddFile(first.c_str(), "", false, 5));  // no such row
  // A dropped row's file may be listed again.
  tab.DropRow(0);
  EXPECT_EQ(tab.list.ItemCount(), 0);
  EXPECT_TRUE(tab.AddFile(second.c_str(), "", false, -1));
}

TEST_F(PluginTabRowsTest, TheFirstListIsFilledFromTheRecentFolders) {
  root.Write("recent\\a.fake", "a");
  root.Write("recent\\other.txt", "not for this tab");
  root.Write("recent\\sub\\b.fake", "b");
  root.Write("recent\\sub\\deeper\\c.fake", "c");
  settings->WriteText("a.zpx", "RecentDir1", (root / "missing").c_str());
  settings->WriteText("a.zpx", "RecentDir3", (root / "recent").c_str());
  PluginTab& tab = Load("a.zpx", {});
  gWindowSettings.readSubDir = false;
  tab.CreateList();
  EXPECT_EQ(tab.list.ItemCount(), 2);  // the folder and its direct sub-folders
  // The missing folder is forgotten; an empty first entry leaves the rest
  // where they are.
  EXPECT_STREQ(tab.recentDirs[0], "");
  EXPECT_EQ(std::string(tab.recentDirs[2]), root / "recent");

  gWindowSettings.readSubDir = true;
  PluginTab& all = Load("b.zpx", {});
  CopyText(all.recentDirs[0], (root / "recent").c_str());
  all.CreateList();
  EXPECT_EQ(all.list.ItemCount(), 3);
  all.CreateList();  // made once, filled once
  EXPECT_EQ(all.list.ItemCount(), 3);

  gWindowSettings.readRecent = false;
  PluginTab& none = Load("c.zpx", {});
  CopyText(none.recentDirs[0], (root / "recent").c_str());
  none.CreateList();
  EXPECT_EQ(none.list.ItemCount(), 0);
}

TEST_F(PluginTabRowsTest, AFileOfferedToATabWithoutAListIsListedOnce) {
  std::string file = root.Write("recent\\a.fake", "a");
  root.MakeFolder("old");
  settings->WriteText("a.zpx", "RecentDir1", (root / "old").c_str());
  settings->WriteText("a.zpx", "RecentDir2", (root / "recent").c_str());
  PluginTab& tab = Load("a.zpx", {});
  // The list made for this offer is filled from the recent folders first,
  // the file among them.
  EXPECT_TRUE(tab.AddFile(file.c_str(), root.Path().c_str(), false, -1));
  EXPECT_EQ(tab.list.ItemCount(), 1);
  EXPECT_EQ(tab.rowKeys.Count(), 1);
  // It is still a row made from the folder the user opened.
  EXPECT_EQ(std::string(tab.recentDirs[0]), root.Path());
  EXPECT_EQ(std::string(tab.recentDirs[1]), root / "old");
}

TEST_F(PluginTabRowsTest, ArchivesInRecentFoldersListTheirMembersWhichARebuildExtractsAgain) {
  TestArchivers archivers(QDV_TEST_ARCHIVER_DIR);
  ASSERT_TRUE(archivers.Install("UnZip32.dll"));
  TestMember second;
  second.name = "sub/b.txt";
  second.bytes = "FAKE-22";
  TestMember first = second;
  first.name = "a.fake";
  first.bytes = "FAKE1";
  TestMember refused = second;
  refused.name = "c.txt";
  refused.bytes = "NOPE";
  std::string archive = root.Write("recent\\x.zip", TestArchiveBytes({first, refused, second}));
  root.Write("recent\\plain.fake", "p");
  // Every file is taken by name: the archive is still listed by its members.
  settings->WriteText("a.zpx", "RecentDir1", (root / "recent").c_str());
  PluginTab& tab = Load("a.zpx", {{"COLUMNS", "4"}, {"FIELDS", "3,8,7,0"}, {"ACCEPT", "*"}});
  // Rows in name order (a folder scan has no order of its own).
  auto sortedRows = [&tab] {
    std::vector<Texts> rows;
    for (int row = 0; row < tab.list.ItemCount(); ++row) rows.push_back(Row(tab, row));
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  tab.CreateList();
  std::vector<Texts> rows = sortedRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], "plain.fake");
  EXPECT_EQ(rows[1], (Texts{"x.zip/a.fake", "5", "2010/03/04 05:06:08", "c3 5"}));
  EXPECT_EQ(rows[2], (Texts{"x.zip/sub/b.txt", "7", "2010/03/04 05:06:08", "c3 7"}));

  tab.RebuildRows();
  EXPECT_EQ(sortedRows(), rows);
  // A member whose archive is gone goes with it.
  DeleteFileA(archive.c_str());
  tab.RebuildRows();
  rows.resize(1);
  EXPECT_EQ(sortedRows(), rows);
}

TEST_F(PluginTabRowsTest, APluginWithoutColumnsListsNothing) {
  PluginTab& tab = Load("a.zpx", {{"COLUMNS", "-1"}});
  EXPECT_EQ(tab.columns.Count(), 0);
  std::string file = root.Write("f.fake", "1");
  EXPECT_TRUE(tab.AddFile(file.c_str(), "", false, -1));
  EXPECT_EQ(tab.list.ItemCount(), 0);
  EXPECT_EQ(tab.list.ColumnCount(), 0);
}

}  // namespace
