// The real main window with two copies of the fake plug-in in the plug-in
// folder beside this program: "RPY" takes *.rpy files, "ANY" every file, in
// that tab order; the test archiver UnZip32.dll beside it. Paths reach the
// window as a second start hands them over; dialogs and boxes are answered by
// a DialogScript.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestArchive.h"
#include "tests/support/win32/DialogScript.h"
#include "tests/support/win32/FakePlugins.h"
#include "tests/support/win32/TestArchivers.h"
#include "tests/viewer/window/ViewerUnderTest.h"
#include "viewer/Handover.h"
#include "viewer/StartSettings.h"
#include "viewer/ViewerIdentity.h"
#include "viewer/ViewerSettings.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"
#include "viewer/util/win32/Process.h"
#include "viewer/win32/PluginManager.h"
#include "viewer/win32/SingleInstance.h"
#include "viewer/win32/ViewerIds.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

class ViewerWindowTest : public ::testing::Test {
 protected:
  // One viewer serves the whole suite, made and started once; the archiver is installed before the
  // window starts.
  static void SetUpTestSuite() {
    viewer = new ViewerUnderTest({{"rpy.zpx", "*.rpy"}, {"any.zpx", "*"}});
    archivers = new TestArchivers(QDV_TEST_ARCHIVER_DIR);
    ASSERT_TRUE(archivers->Install("UnZip32.dll"));
    files = &viewer->files;
    fakes = &viewer->fakes;
    ASSERT_TRUE(viewer->Start());
  }

  // Deleting the viewer destroys the window and unloads the plug-ins before the archiver goes.
  static void TearDownTestSuite() {
    delete viewer;
    delete archivers;
  }

  // Each test starts with both lists empty and the first tab selected; the clear command acts on
  // the selected tab, hence the selection before each.
  void SetUp() override {
    for (int tab = 0; tab < 2; ++tab) {
      ViewerWindow::SelectTab(tab);
      Command(IDM_LIST_CLEAR);
    }
    ViewerWindow::SelectTab(0);
  }

  static void Open(const std::string& commandLine) { HandOver(gViewer.window, commandLine.c_str()); }
  static void Command(int id) { ViewerUnderTest::Command(id); }
  static int CurrentTab() { return gViewer.tabs.Selection(); }
  static PluginTab& Tab(int tab) { return ViewerUnderTest::Tab(tab); }
  static std::string Text(HWND window) {
    char text[1024] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
  }
  // The fake's cell text reads "c<column> <size>", e.g. "c0 6" for a six-byte file.
  static std::string Cell(int tab, int row, int column) {
    RefBuffer text;
    Tab(tab).list.GetItemText(row, column, text);
    return text.Text();
  }
  static void SelectRow(int row) { ViewerWindow::CurrentTab()->list.Select(row); }
  static std::string Quoted(const std::string& path) { return "\"" + path + "\""; }
  // The rename dialog, given name and OK.
  static DialogScript::Step RenameTo(const std::string& name) {
    return {"ファイル名変更", [name](HWND dialog) {
              // The new name goes into the rename dialog's IDC_INFO_PANE box.
              DialogScript::SetItemText(dialog, IDC_INFO_PANE, name);
              DialogScript::Press(dialog, IDOK);
            }};
  }
  // Paths dropped on the window as the shell hands them over.
  static void Drop(const std::vector<std::string>& paths) {
    // Builds what WM_DROPFILES carries: a DROPFILES header, then each path ended by a NUL and the
    // list by one more NUL; pFiles is the offset of the names. GHND zeroes the block, so fWide
    // stays 0 and the names are read as ANSI.
    std::string names;
    for (const std::string& path : paths) names += path + '\0';
    names += '\0';
    HGLOBAL drop = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size());
    auto* header = static_cast<DROPFILES*>(GlobalLock(drop));
    header->pFiles = sizeof(DROPFILES);
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), names.data(), names.size());
    GlobalUnlock(drop);
    SendMessageA(gViewer.window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  }

  static ViewerUnderTest* viewer;
  static TempFolder* files;
  static FakePlugins* fakes;
  static TestArchivers* archivers;
};

// Set by SetUpTestSuite; the tests reach the shared viewer through them.
ViewerUnderTest* ViewerWindowTest::viewer = nullptr;
TempFolder* ViewerWindowTest::files = nullptr;
FakePlugins* ViewerWindowTest::fakes = nullptr;
TestArchivers* ViewerWindowTest::archivers = nullptr;

TEST_F(ViewerWindowTest, StartsWithAPluginTabEach) {
  ASSERT_EQ(gViewer.tabs.Count(), 2);
  EXPECT_EQ(Tab(0).displayName, "RPY");
  EXPECT_EQ(Tab(1).displayName, "ANY");
  EXPECT_EQ(Text(gViewer.window), kViewerLongTitle);
  EXPECT_EQ(gMainWindow, gViewer.window);
}

TEST_F(ViewerWindowTest, HandedOverPathsGoToTheFirstTabThatTakesThem) {
  std::string replay = files->Write("route\\a b.rpy", "replay");
  std::string text = files->Write("route\\b.txt", "text");
  // The text goes to ANY, the replay to RPY, and the missing file makes no row; ANY's tab is
  // selected because the text came first.
  Open(Quoted(text) + " " + Quoted(replay) + " " + Quoted(*files / "missing.rpy"));
  EXPECT_EQ(Tab(0).list.ItemCount(), 1);
  EXPECT_EQ(Tab(1).list.ItemCount(), 1);
  // "c0 6": column 0 and the six bytes of "replay".
  EXPECT_EQ(Cell(0, 0, 0), "c0 6");
  EXPECT_EQ(CurrentTab(), 1);  // the tab of the first file that made a row
  EXPECT_EQ(Text(gViewer.window), kViewerLongTitle);

  // Listed already: found where it is, selected, and not offered again.
  ViewerWindow::SelectTab(0);
  // The same path in capitals is matched to its row, so finding a listed file ignores case.
  Open(Quoted(ToUpperText(text.c_str())));
  EXPECT_EQ(CurrentTab(), 1);
  EXPECT_EQ(Tab(1).list.ItemCount(), 1);
  EXPECT_EQ(Tab(1).list.FirstSelected(), 0);

  // Nothing taken: the first tab.
  Open(Quoted(*files / "missing.rpy"));
  EXPECT_EQ(CurrentTab(), 0);
}

TEST_F(ViewerWindowTest, DroppedFilesGoToTheTabsThatTakeThem) {
  std::string replay = files->Write("drop\\a.rpy", "1");
  std::string text = files->Write("drop\\b.txt", "22");
  // A name too long for the name buffer is passed over.
  std::string overlong = *files / std::string(kMaxPath, 'x');
  Drop({overlong, text, replay});
  EXPECT_EQ(Tab(0).list.ItemCount(), 1);
  EXPECT_EQ(Tab(1).list.ItemCount(), 1);
  EXPECT_EQ(CurrentTab(), 1);  // the tab of the first file that made a row
  EXPECT_EQ(Text(gViewer.window), kViewerLongTitle);
}

TEST_F(ViewerWindowTest, AFolderListsEveryFileUnderIt) {
  // one.rpy and sub\two.rpy go to RPY, deep\three.dat to ANY, so files two folders down are listed
  // too.
  files->Write("tree\\one.rpy", "1");
  files->Write("tree\\sub\\two.rpy", "22");
  files->Write("tree\\sub\\deep\\three.dat", "333");
  Open(Quoted(*files / "tree"));
  EXPECT_EQ(Tab(0).list.ItemCount(), 2);
  EXPECT_EQ(Tab(1).list.ItemCount(), 1);
  // Rows made from a folder carry the folder that was opened.
  EXPECT_EQ(std::string(Tab(0).recentDirs[0]), *files / "tree");
  EXPECT_EQ(std::string(Tab(1).recentDirs[0]), *files / "tree");
}

TEST_F(ViewerWindowTest, EmptyOrOversizedHandOversAreIgnored) {
  std::string replay = files->Write("ignored.rpy", "x");
  std::string huge(kMaxHandoverBytes + 1, ' ');
  // The path leads the buffer, so a hand-over that were taken would list it; sizes 0 and
  // kMaxHandoverBytes+1 are both refused.
  huge.replace(0, replay.size(), replay);
  for (DWORD size : {DWORD{0}, static_cast<DWORD>(huge.size())}) {
    COPYDATASTRUCT data = {0, size, huge.data()};
    SendMessageA(gViewer.window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  }
  EXPECT_EQ(Tab(0).list.ItemCount(), 0);
}

TEST_F(ViewerWindowTest, TheSelectedRowFillsTheInfoPanesAndThePathBox) {
  std::string replay = files->Write("info\\shown.rpy", "12345");
  Open(Quoted(replay));
  SelectRow(0);
  // Five bytes give "text1:5" and "text2:5"; the path box shows the file name only.
  EXPECT_EQ(Text(gViewer.infoPanes[0]), "text1:5");
  EXPECT_EQ(Text(gViewer.infoPanes[1]), "text2:5");
  EXPECT_EQ(Text(gViewer.pathBox), "shown.rpy");
  EXPECT_TRUE(IsWindowEnabled(gViewer.renameButton));
  EXPECT_TRUE(IsWindowVisible(gViewer.editButton));

  // No row selected: nothing shown, nothing to rename.
  ListView_SetItemState(ViewerWindow::CurrentList(), 0, 0, LVIS_SELECTED);
  EXPECT_EQ(Text(gViewer.infoPanes[0]), "");
  EXPECT_EQ(Text(gViewer.pathBox), "");
  EXPECT_FALSE(IsWindowEnabled(gViewer.renameButton));
}

TEST_F(ViewerWindowTest, AnArchiveListsItsMembersAndTheirPanesComeFromTheArchive) {
  TestMember member;
  member.name = "in/m.rpy";
  member.bytes = "FAKE-member";
  std::string archive = files->Write("archive\\pack.zip", TestArchiveBytes({member}));
  Open(Quoted(files->Path() + "\\archive"));
  ASSERT_EQ(Tab(0).list.ItemCount(), 1);
  // A member's key is the archive path, a slash and the member's name inside it.
  EXPECT_EQ(Tab(0).KeyOfRow(0)->Text(), archive + "/in/m.rpy");
  EXPECT_EQ(std::string(Tab(0).recentDirs[0]), *files / "archive");
  EXPECT_EQ(Tab(1).list.ItemCount(), 0);  // the archive is not a file of its own
  EXPECT_EQ(CurrentTab(), 0);
  SelectRow(0);
  // Eleven bytes, those of the member, not of the archive.
  EXPECT_EQ(Text(gViewer.infoPanes[0]), "text1:11");
  EXPECT_EQ(Text(gViewer.pathBox), "m.rpy");
  // Members can be neither renamed nor edited.
  EXPECT_FALSE(IsWindowEnabled(gViewer.renameButton));
  EXPECT_FALSE(IsWindowEnabled(gViewer.editButton));
  // Opened by itself, it is found where it is listed.
  Open(Quoted(archive));
  // Listing the archive again adds no row.
  EXPECT_EQ(Tab(0).list.ItemCount(), 1);
}

TEST_F(ViewerWindowTest, RenameGivesTheFileANewNameInItsFolder) {
  std::string replay = files->Write("rename\\old.rpy", "1");
  files->Write("rename\\taken.rpy", "2");
  Open(Quoted(replay));
  SelectRow(0);
  std::vector<std::string> boxes;
  auto box = DialogScript::Step{"エラー", [&boxes](HWND dialog) {
                                  boxes.push_back(DialogScript::BoxText(dialog));
                                  DialogScript::Press(dialog, IDOK);
                                }};
  struct Case {
    const char* name;
    bool error;
    const char* listed;  // the row's file afterwards
  } cases[] = {
      {"..\\escaped.rpy", true, "old.rpy"}, {"sub/x.rpy", true, "old.rpy"}, {"taken.rpy", true, "old.rpy"},
      {"OLD.RPY", false, "old.rpy"},        {"new.rpy", false, "new.rpy"},
  };
  // The cases run in order on the same row: a name leaving the folder, one with a separator and
  // one already taken each give a box and leave old.rpy; a change of case alone gives no box and
  // keeps the row on old.rpy; new.rpy then renames it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    std::vector<DialogScript::Step> steps = {RenameTo(c.name)};
    // The error step is added only where a box is expected, so an unexpected or missing box fails
    // Done.
    if (c.error) steps.push_back(box);
    DialogScript script(steps);
    Command(IDC_RENAME_BUTTON);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(boxes.size(), c.error ? 1u : 0u);
    EXPECT_EQ(Tab(0).KeyOfRow(0)->path, *files / ("rename\\" + std::string(c.listed)));
    // Both the row's key and a file on disk must carry the listed name after each case.
    EXPECT_NE(GetFileAttributesA((*files / ("rename\\" + std::string(c.listed))).c_str()), INVALID_FILE_ATTRIBUTES);
  }
  EXPECT_EQ(GetFileAttributesA(replay.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Text(gViewer.pathBox), "new.rpy");
  EXPECT_EQ(Tab(0).list.ItemCount(), 1);

  // Cancel leaves everything as it was.
  DialogScript cancel({{"ファイル名変更", [](HWND dialog) { DialogScript::Press(dialog, IDCANCEL); }}});
  Command(IDC_RENAME_BUTTON);
  EXPECT_TRUE(cancel.Done());
  EXPECT_EQ(Tab(0).KeyOfRow(0)->path, *files / "rename\\new.rpy");
}

TEST_F(ViewerWindowTest, AFileNamedWithoutAFolderIsRenamedInTheFolderItNames) {
  // A command line may name a file of the current folder, the program's, by
  // its name alone.
  const std::string folder = ExeFolder();
  const std::string bare = folder + "\\bare.rpy";
  const std::string renamed = folder + "\\bare2.rpy";
  // A file in the program's folder, named below by its name alone.
  std::ofstream(bare, std::ios::binary) << "1";
  // Should a rename reach the root of the drive, what it left there goes
  // with the test, unless it was there before.
  const std::vector<std::string> atRoot = {"\\bare.rpy", "\\bare2.rpy"};
  bool rootWasFree = true;
  // Notes whether neither name existed at the drive's root, so the cleanup deletes only what this
  // test could have made there.
  for (const std::string& path : atRoot) rootWasFree &= GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES;
  Open("bare.rpy");
  ASSERT_EQ(Tab(0).list.ItemCount(), 1);
  SelectRow(0);
  // OK with the name unchanged leaves the file alone; a new name keeps it in
  // that folder, and the row's key stays a bare name.
  const std::pair<const char*, std::string> cases[] = {{"bare.rpy", bare}, {"bare2.rpy", renamed}};
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    DialogScript script({RenameTo(name)});
    Command(IDC_RENAME_BUTTON);
    EXPECT_TRUE(script.Done());
    // The key stays the bare name, while the file sits in the program's folder.
    EXPECT_EQ(Tab(0).KeyOfRow(0)->path, name);
    EXPECT_NE(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
  }
  EXPECT_EQ(GetFileAttributesA(bare.c_str()), INVALID_FILE_ATTRIBUTES);
  DeleteFileA(renamed.c_str());
  // The renamed file is removed; the root files only when the root held neither before.
  for (const std::string& path : atRoot) {
    if (rootWasFree) DeleteFileA(path.c_str());
  }
}

TEST_F(ViewerWindowTest, ARowIsReadAgainOnlyWhenTheEditDialogSaysSo) {
  std::string replay = files->Write("edit\\e.rpy", "1");
  Open(Quoted(replay));
  SelectRow(0);
  files->Write("edit\\e.rpy", "1234");
  fakes->Set("rpy.zpx", "EDIT", "6");
  Command(IDC_EDIT_BUTTON);
  // With EDIT at 6 the edit leaves the row as it was, still one byte; with 0 the row is read
  // again, keeps its selection and refreshes the pane.
  EXPECT_EQ(Cell(0, 0, 0), "c0 1");
  fakes->Set("rpy.zpx", "EDIT", "0");
  Command(IDC_EDIT_BUTTON);
  EXPECT_EQ(Cell(0, 0, 0), "c0 4");
  EXPECT_EQ(Tab(0).list.FirstSelected(), 0);
  EXPECT_EQ(Text(gViewer.infoPanes[0]), "text1:4");
  // Set back to 6, as the fakes outlast this test.
  fakes->Set("rpy.zpx", "EDIT", "6");
}

TEST_F(ViewerWindowTest, ClearAndReloadKeepTheTabWorking) {
  Open(Quoted(files->Write("menu\\m.rpy", "1")));
  Command(IDM_LIST_RELOAD);
  EXPECT_EQ(Tab(0).list.ItemCount(), 1);
  // Reload keeps the plug-in loaded, its entry point still found.
  EXPECT_NE(Tab(0).module.entry.GetFileInfoList, nullptr);
  Command(IDM_LIST_CLEAR);
  EXPECT_EQ(Tab(0).list.ItemCount(), 0);
  // After a clear the same file can be listed again.
  Open(Quoted(*files / "menu\\m.rpy"));
  EXPECT_EQ(Tab(0).list.ItemCount(), 1);
}

TEST_F(ViewerWindowTest, ClickingAColumnTwiceReversesTheOrder) {
  Open(Quoted(files->Write("sort\\b.rpy", "22")));
  Open(Quoted(files->Write("sort\\c.rpy", "333")));
  Open(Quoted(files->Write("sort\\a.rpy", "1")));
  // A click on column 0, built by hand and sent to the main window as the list would send it.
  NMLISTVIEW click = {};
  click.hdr.hwndFrom = ViewerWindow::CurrentList();
  click.hdr.idFrom = IDC_LIST;
  click.hdr.code = LVN_COLUMNCLICK;
  click.iSubItem = 0;
  // Reads the file names of the three rows in list order.
  auto order = [] {
    std::string names;
    for (int row = 0; row < 3; ++row)
      names += FileNameOf(ViewerWindow::CurrentTab()->KeyOfRow(row)->path.c_str(), false);
    return names;
  };
  // The fake's first column reads "c0 <size>".
  SendMessageA(gViewer.window, WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&click));
  // Sizes 1, 2 and 3 for a, b and c: the first click sorts ascending, "abc", the second reverses
  // it.
  EXPECT_EQ(order(), "abc");
  SendMessageA(gViewer.window, WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&click));
  EXPECT_EQ(order(), "cba");
}

TEST_F(ViewerWindowTest, MissingPartsSaySoInABox) {
  struct Case {
    int command;
    const char* caption;
    const char* expected;  // the start of the box's text
  } cases[] = {
      {IDM_HELP, "エラー", "ヘルプファイルが見つかりません。"},
  };
  for (const Case& c : cases) {
    std::string text;
    DialogScript script({{c.caption, [&text](HWND box) {
                            text = DialogScript::BoxText(box);
                            DialogScript::Press(box, IDOK);
                          }}});
    Command(c.command);
    EXPECT_TRUE(script.Done());
    // rfind from position 0 is 0 only when the text starts with the expected words.
    EXPECT_EQ(text.rfind(c.expected, 0), 0u) << text;
  }
}

TEST_F(ViewerWindowTest, TheVersionDialogNamesTheProgramAndItsArchivers) {
  std::string info;
  DialogScript script({{"バージョン情報", [&info](HWND dialog) {
                          info = DialogScript::ItemText(dialog, IDC_INFO_PANE);
                          DialogScript::Press(dialog, IDOK);
                        }}});
  Command(IDM_VERSION);
  EXPECT_TRUE(script.Done());
  // The text starts with the long title and version line and ends with one line per archiver;
  // UnZip32.dll, the one archiver the suite installs, is the one line with a version.
  EXPECT_EQ(info.rfind(std::string(kViewerLongTitle) + " Ver1.13\r\n", 0), 0u) << info;
  const std::string lines =
      "\r\nインストールされている統合アーカイバDLLのバージョン\r\n"
      "UnLha32.dll  -------\r\n"
      "UnZip32.dll  Ver5.54b\r\n"
      "Tar32.dll    -------\r\n"
      "UnGCA32.dll  -------\r\n";
  // Guards the substr below against a text shorter than the lines.
  ASSERT_GE(info.size(), lines.size());
  EXPECT_EQ(info.substr(info.size() - lines.size()), lines);
}

}  // namespace
