// The settings sheet on the real main window with three fake plug-ins, "A"
// (*.a), "B" (*.b) and "C" (*.c, without its own settings dialog), in that tab
// order. The sheet and its dialogs are answered by a DialogScript; the update
// check asks a loopback server of the test's own.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/win32/DialogScript.h"
#include "tests/support/win32/LoopbackHttpServer.h"
#include "tests/viewer/window/ViewerUnderTest.h"
#include "viewer/MakerAddresses.h"
#include "viewer/StartSettings.h"
#include "viewer/ViewerIdentity.h"
#include "viewer/win32/Controls.h"
#include "viewer/win32/Fonts.h"
#include "viewer/win32/SettingsSheet.h"
#include "viewer/win32/SingleInstance.h"
#include "viewer/win32/ViewerIds.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

using Texts = std::vector<std::string>;

// Body of every reply the loopback server gives, to the check made during Start and to the check
// button alike; with it the check ends in the box under kViewerLongTitle.
const char kNoNewerBuild[] = "[Soft1]\r\nDistinctName=ZORVE\r\nBuild=113\r\n";

// Pairs the sheet's caption with the action to run on it; SettingsSheet::Run is handed the same
// caption below.
DialogScript::Step Sheet(std::function<void(HWND)> act) { return {"設定", std::move(act)}; }

// A page of the open sheet; it is made when first shown.
HWND ShowPage(HWND sheet, int index) {
  // PSM_SETCURSEL makes the page's dialog if it was never shown; the tests use index 0 for the
  // general controls, 1 for the plug-in table and 2 for the update controls.
  SendMessageA(sheet, PSM_SETCURSEL, index, 0);
  return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

void Click(HWND dialog, int id) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

RECT ScreenRect(HWND window) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  return rect;
}

bool Inside(const RECT& inner, const RECT& outer) {
  // inner lies in outer just when their overlap is inner itself: for inner {10,10,20,20} and outer
  // {0,0,15,30} the overlap is {10,10,15,20}, so the answer is false.
  RECT both = {};
  IntersectRect(&both, &inner, &outer);
  return EqualRect(&both, &inner) != FALSE;
}

bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

void SelectRow(HWND page, int row) {
  // Selected and focused together, as a click on the row leaves it; the tests read the page's
  // buttons right after, relying on the page answering this change.
  const UINT state = LVIS_SELECTED | LVIS_FOCUSED;
  ListView_SetItemState(GetDlgItem(page, IDC_PLUGINS_TABLE), row, state, state);
}

// Selects an item of a list box as a click does (the dialog is told).
void SelectItem(HWND dialog, int id, int index) {
  HWND list = GetDlgItem(dialog, id);
  // LB_SETCURSEL does not notify the parent, hence the notice sent by hand.
  SendMessageA(list, LB_SETCURSEL, index, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

Texts Items(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  Texts items;
  int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    items.push_back(text);
  }
  return items;
}

Texts TabNames() {
  Texts names;
  // Read from the tab control itself, so the order is the shown one, e.g. C, A after the plug-in
  // page moved C up and dropped B.
  for (int i = 0; i < gViewer.tabs.Count(); ++i) {
    char text[64] = {};
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(gViewer.tabs.Window(), TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
    names.push_back(text);
  }
  return names;
}

Texts ColumnTitles(ListView& list) {
  Texts titles;
  for (int i = 0; i < list.ColumnCount(); ++i) {
    char title[128] = {};
    list.ColumnTitle(i, title, sizeof title);
    titles.push_back(title);
  }
  return titles;
}

PluginTab& Plugin(const char* file) {
  int position = 0;
  // The index found is into gPluginTabs, not a tab index (ViewerUnderTest::Tab goes through
  // gTabOrder); a failed lookup is reported with the file.
  EXPECT_TRUE(PluginManager::FindByPath(file, &position)) << file;
  return *gPluginTabs[position];
}

class SettingsSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Address and reply come before Start, since AutoCheck=1 makes Start ask the server once.
    gMakerAddresses.updateInfoUrl = server.Url("/downloads/update.inf");
    server.Respond(LoopbackHttpServer::Ok(kNoNewerBuild));
    viewer = std::make_unique<ViewerUnderTest>(
        std::vector<FakeTab>{{"a.zpx", "*.a"}, {"b.zpx", "*.b"}, {"c.zpx", "*.c", "fake_no_ConfigDialog"}});
    // A position per column: column 0 at 2, column 1 hidden by -1, column 2 at 0, so the column
    // dialog lists Column2 then Column0 as shown and Column1 as hidden.
    viewer->settings.WriteText("a.zpx", "ColumnPos", "2,-1,0");
    viewer->settings.WriteText("Update", "AutoCheck", "1");
    viewer->settings.WriteText("Update", "TimeOut", "5");
    // A failed start-up check would show a box: answer it, and say so.
    DialogScript failure({{"エラー", [this](HWND box) {
                             startBox = DialogScript::BoxText(box);
                             DialogScript::Press(box, IDOK);
                           }}});
    ASSERT_TRUE(viewer->Start());
  }
  void TearDown() override {
    // The viewer goes first, with the window and the installed plug-ins; the default addresses
    // then replace the loopback one for later tests.
    viewer.reset();
    gMakerAddresses = MakerAddresses();
  }

  // The settings command of the menu, with its dialogs answered.
  static void OpenSettings(std::vector<DialogScript::Step> steps) {
    // Made before the command, which sends its message and returns only once the sheet has closed;
    // Done then tells whether every step ran.
    DialogScript script(std::move(steps));
    ViewerUnderTest::Command(IDM_SETTINGS);
    EXPECT_TRUE(script.Done());
  }

  int IniInt(const char* section, const char* key) {
    // Pending settings are flushed to the file first; -99 marks a missing key, apart from the 0, 1
    // and 2 the tests look for.
    viewer->FlushedIni();
    return viewer->settings.GetInt(section, key, -99);
  }

  LoopbackHttpServer server;
  std::unique_ptr<ViewerUnderTest> viewer;
  std::string startBox;
};

TEST_F(SettingsSheetTest, StartUpChecksQuietlyWhenAsked) {
  // One request, from the check during Start; no box came; the tabs follow priorities 0, 1, 2.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(startBox, "");
  EXPECT_EQ(TabNames(), (Texts{"A", "B", "C"}));
}

TEST_F(SettingsSheetTest, OkAtOnceAppliesOnlyTheFirstPage) {
  gUpdateSettings.timeOutSeconds = 0;  // the update page would store 1
  bool changed = false;
  {
    DialogScript script({Sheet([](HWND sheet) {
      // The current page is read without ShowPage, so only the first page is ever made and
      // applied; the update page stores nothing and timeOutSeconds keeps its 0.
      HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
      SetButtonChecked(GetDlgItem(page, IDC_GENERAL_TAB_MULTILINE), true);
      SetButtonChecked(GetDlgItem(page, IDC_GENERAL_READ_SUBDIR), false);
      DialogScript::Press(sheet, IDOK);
    })});
    changed = SettingsSheet::Run(gViewer.window, "設定");
    EXPECT_TRUE(script.Done());
  }
  EXPECT_TRUE(changed);
  EXPECT_TRUE(gWindowSettings.tabMultiLine);
  EXPECT_NE(GetWindowLongPtrA(gViewer.tabs.Window(), GWL_STYLE) & TCS_MULTILINE, 0);
  EXPECT_FALSE(gWindowSettings.readSubDir);
  EXPECT_EQ(ViewerWindow::SubfolderDepth(), 1);
  EXPECT_EQ(gUpdateSettings.timeOutSeconds, 0);
  EXPECT_EQ(IniInt("System", "TabMultiLine"), 1);
  EXPECT_EQ(IniInt("a.zpx", "Priority"), 0);

  // Cancel applies nothing.
  DialogScript cancel({Sheet([](HWND sheet) { DialogScript::Press(sheet, IDCANCEL); })});
  // Run gives false on cancel; the script above answers the sheet.
  EXPECT_FALSE(SettingsSheet::Run(gViewer.window, "設定"));
}

TEST_F(SettingsSheetTest, FontsChangeOnOkOnly) {
  // The slot's current height is changed outside the sheet; after the reset and OK the current
  // font equals the fallback and the path box uses the new font in gFonts[0].
  gFontSlots[0].current.lfHeight = -16;
  std::string labels[2];
  OpenSettings({Sheet([&labels](HWND sheet) {
    HWND page = ShowPage(sheet, 0);
    labels[0] = DialogScript::ItemText(page, IDC_GENERAL_FONT1_LABEL);
    Click(page, IDC_GENERAL_FONT1_RESET);
    labels[1] = DialogScript::ItemText(page, IDC_GENERAL_FONT1_LABEL);
    DialogScript::Press(sheet, IDOK);
  })});
  EXPECT_EQ(labels[0], "現在のフォント：ＭＳ Ｐゴシック-12");
  EXPECT_EQ(labels[1], "現在のフォント：ＭＳ Ｐゴシック-9");
  EXPECT_EQ(LogFontToText(gFontSlots[0].current), LogFontToText(gFontSlots[0].fallback));
  EXPECT_STREQ(gFontSlots[0].text, "-12,0,0,0,400,0,0,0,128,3,2,1,49,ＭＳ Ｐゴシック");
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(gViewer.pathBox, WM_GETFONT, 0, 0)), gFonts[0].Get());

  // The second slot reset and the sheet cancelled: nothing changes.
  gFontSlots[1].current.lfHeight = -16;
  std::strcpy(gFontSlots[1].text, "kept as it was");
  OpenSettings({Sheet([](HWND sheet) {
    Click(ShowPage(sheet, 0), IDC_GENERAL_FONT2_RESET);
    DialogScript::Press(sheet, IDCANCEL);
  })});
  EXPECT_EQ(gFontSlots[1].current.lfHeight, -16);
  EXPECT_STREQ(gFontSlots[1].text, "kept as it was");
}

TEST_F(SettingsSheetTest, ThePluginPageOrdersAndSwitchesTabs) {
  bool moves[4] = {};
  Texts kinds;
  OpenSettings({Sheet([&moves, &kinds](HWND sheet) {
    // Row 2 is C, the last: Up is enabled, Down not; two Ups bring it to row 0, where Up is
    // disabled and Down enabled, and the rows read C, A, B, so row 2 becomes B.
    HWND page = ShowPage(sheet, 1);
    SelectRow(page, 2);
    moves[0] = Enabled(page, IDC_PLUGINS_UP);
    moves[1] = Enabled(page, IDC_PLUGINS_DOWN);
    Click(page, IDC_PLUGINS_UP);
    Click(page, IDC_PLUGINS_UP);
    moves[2] = Enabled(page, IDC_PLUGINS_UP);
    moves[3] = Enabled(page, IDC_PLUGINS_DOWN);
    // The kinds come from the fake itself, not from the ACCEPT pattern it was given.
    kinds = Items(page, IDC_PLUGINS_KINDS);
    // B's tab goes.
    ListView_SetCheckState(GetDlgItem(page, IDC_PLUGINS_TABLE), 2, FALSE);
    DialogScript::Press(sheet, IDOK);
  })});
  EXPECT_TRUE(moves[0]);
  EXPECT_FALSE(moves[1]);
  EXPECT_FALSE(moves[2]);
  EXPECT_TRUE(moves[3]);
  EXPECT_EQ(kinds, Texts{"Fake files(*.fake)"});
  EXPECT_EQ(TabNames(), (Texts{"C", "A"}));
  // OK removes B's tab, unloads its module and stores Load 0; priorities follow the rows C, A, B.
  EXPECT_EQ(Plugin("b.zpx").module.Module(), nullptr);
  EXPECT_EQ(IniInt("c.zpx", "Priority"), 0);
  EXPECT_EQ(IniInt("a.zpx", "Priority"), 1);
  EXPECT_EQ(IniInt("b.zpx", "Priority"), 2);
  EXPECT_EQ(IniInt("b.zpx", "Load"), 0);
  EXPECT_EQ(IniInt("a.zpx", "Load"), 1);
}

// Each control lies inside what the sheet shows of its page (page:id when not).
TEST_F(SettingsSheetTest, EveryControlOfEveryPageShowsWhole) {
  Texts cut;
  int arrows = 0;
  OpenSettings({Sheet([&cut, &arrows](HWND sheet) {
    RECT client = {};
    GetClientRect(sheet, &client);
    // Both corners of the client rectangle go to screen coordinates, those GetWindowRect gives for
    // pages and controls.
    MapWindowPoints(sheet, nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (int index = 0; index < 3; ++index) {
      HWND page = ShowPage(sheet, index);
      RECT pageRect = ScreenRect(page);
      RECT shown = {};
      IntersectRect(&shown, &client, &pageRect);
      for (HWND control = GetWindow(page, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        int id = GetDlgCtrlID(control);
        if (index == 1 && (id == IDC_PLUGINS_UP || id == IDC_PLUGINS_DOWN)) ++arrows;
        if (!Inside(ScreenRect(control), shown)) cut.push_back(std::to_string(index) + ":" + std::to_string(id));
      }
    }
    DialogScript::Press(sheet, IDCANCEL);
  })});
  EXPECT_EQ(cut, Texts{});
  EXPECT_EQ(arrows, 2);
}

TEST_F(SettingsSheetTest, AColumnChoiceHoldsAlsoWhenTheSheetIsCancelled) {
  Texts shown;
  Texts hidden;
  bool buttons[2] = {};
  OpenSettings({Sheet([](HWND sheet) {
                  // The columns button opens its dialog inside this step; the second step answers
                  // it, the third the sheet once the dialog has closed.
                  HWND page = ShowPage(sheet, 1);
                  SelectRow(page, 0);
                  DialogScript::Press(page, IDC_PLUGINS_COLUMNS);
                }),
                {"カラム設定",
                 [&](HWND dialog) {
                   shown = Items(dialog, IDC_COLUMNS_SHOWN);
                   hidden = Items(dialog, IDC_COLUMNS_HIDDEN);
                   // The hidden column, shown while no shown column is selected:
                   // it becomes the first one.
                   SelectItem(dialog, IDC_COLUMNS_HIDDEN, 0);
                   // With no shown column selected, Show is enabled for the chosen hidden column
                   // and Hide is not.
                   buttons[0] = Enabled(dialog, IDC_COLUMNS_SHOW);
                   buttons[1] = Enabled(dialog, IDC_COLUMNS_HIDE);
                   Click(dialog, IDC_COLUMNS_SHOW);
                   DialogScript::Press(dialog, IDOK);
                 }},
                Sheet([](HWND sheet) { DialogScript::Press(sheet, IDCANCEL); })});
  EXPECT_EQ(shown, (Texts{"02:Column2", "00:Column0"}));
  EXPECT_EQ(hidden, Texts{"01:Column1"});
  EXPECT_TRUE(buttons[0]);
  EXPECT_FALSE(buttons[1]);
  PluginTab& a = Plugin("a.zpx");
  // Per column again: column 0 at 2, column 1 at 0, column 2 at 1, so the list reads Column1,
  // Column2, Column0, kept despite the cancel.
  EXPECT_STREQ(a.columnPositions, "2,0,1");
  EXPECT_EQ(ColumnTitles(a.list), (Texts{"Column1", "Column2", "Column0"}));
}

TEST_F(SettingsSheetTest, APluginsOwnSettingsAndHistoryActAtOnce) {
  std::string file = viewer->files.Write("history\\one.a", "1");
  // A hand-over of the folder, as a second start makes it, lists the file in A and gives A a
  // recent folder for the clear button.
  HandOver(gViewer.window, ("\"" + viewer->files / "history" + "\"").c_str());
  PluginTab& a = Plugin("a.zpx");
  ASSERT_EQ(a.list.ItemCount(), 1);
  viewer->files.Write("history\\one.a", "1234");
  // With the file now four bytes, the fake is told what its settings dialog returns; the re-read
  // rows below show this value counts as a change.
  viewer->fakes.Set("a.zpx", "CONFIG", "0");
  bool states[4] = {};
  OpenSettings({Sheet([&states](HWND sheet) {
    HWND page = ShowPage(sheet, 1);
    SelectRow(page, 2);
    states[0] = Enabled(page, IDC_PLUGINS_CONFIG);
    SelectRow(page, 0);
    states[1] = Enabled(page, IDC_PLUGINS_CONFIG);
    states[2] = Enabled(page, IDC_PLUGINS_CLEAR_RECENT);
    Click(page, IDC_PLUGINS_CLEAR_RECENT);
    // Clearing acts at once and disables the button, nothing being left to clear.
    states[3] = Enabled(page, IDC_PLUGINS_CLEAR_RECENT);
    Click(page, IDC_PLUGINS_CONFIG);
    DialogScript::Press(sheet, IDCANCEL);
  })});
  EXPECT_FALSE(states[0]);  // C has no settings dialog
  EXPECT_TRUE(states[1]);
  EXPECT_TRUE(states[2]);
  EXPECT_FALSE(states[3]);
  EXPECT_STREQ(a.recentDirs[0], "");
  // The plug-in said its settings changed: its rows were read again (the
  // first shown column of A is its column 2; 4 is the file's new size).
  ASSERT_EQ(a.list.ItemCount(), 1);
  RefBuffer cell;
  a.list.GetItemText(0, 0, cell);
  EXPECT_STREQ(cell.Text(), "c2 4");
}

TEST_F(SettingsSheetTest, TheUpdatePageStoresWhatItShows) {
  gUpdateSettings.useProxy = true;
  std::strcpy(gUpdateSettings.proxyHost, "proxy.example");
  gUpdateSettings.proxyPort = 8080;
  bool proxyFields[2] = {true, true};
  std::string box;
  OpenSettings({Sheet([&proxyFields](HWND sheet) {
                  HWND page = ShowPage(sheet, 2);
                  SetButtonChecked(GetDlgItem(page, IDC_UPDATE_USE_PROXY), false);
                  // Setting the check alone does not tell the page; Click sends the notice that
                  // greys the host and port.
                  Click(page, IDC_UPDATE_USE_PROXY);
                  proxyFields[0] = Enabled(page, IDC_UPDATE_PROXY_HOST);
                  proxyFields[1] = Enabled(page, IDC_UPDATE_PROXY_PORT);
                  SetDlgItemTextA(page, IDC_UPDATE_PROXY_PORT, "80abc");
                  SetDlgItemTextA(page, IDC_UPDATE_TIMEOUT, "0");
                  // The check button stores the page, then asks the server; its box is the second
                  // step.
                  DialogScript::Press(page, IDC_UPDATE_CHECK_NOW);
                }),
                {kViewerLongTitle,
                 [&box](HWND dialog) {
                   box = DialogScript::BoxText(dialog);
                   DialogScript::Press(dialog, IDOK);
                 }},
                Sheet([](HWND sheet) { DialogScript::Press(sheet, IDCANCEL); })});
  EXPECT_FALSE(proxyFields[0]);
  EXPECT_FALSE(proxyFields[1]);
  EXPECT_EQ(box, "新しいバージョンの " + std::string(kViewerLongTitle) + " は見つかりませんでした");
  EXPECT_EQ(server.Requests().size(), 2u);
  // Stored by the check button, and kept although the sheet was cancelled.
  EXPECT_FALSE(gUpdateSettings.useProxy);
  EXPECT_STREQ(gUpdateSettings.proxyHost, "proxy.example");
  // The port keeps its leading digits, 80; a timeout of 0 is stored as 1.
  EXPECT_EQ(IniInt("Update", "ProxyPort"), 80);
  EXPECT_EQ(IniInt("Update", "TimeOut"), 1);
}

}  // namespace
