// picbridge.zpx loaded as the viewer loads it, with copies of the test Susie
// plug-in registered in the ini file beside it.
#include <windows.h>
#include <gtest/gtest.h>

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>

#include "tests/plugins/TinyPic.h"
#include "tests/plugins/win32/SusieStage.h"
#include "tests/support/win32/DialogScript.h"
#include "tests/support/win32/ZpxLibrary.h"

namespace {

using Texts = std::vector<std::string>;

class PicbridgeTest : public ::testing::Test {
 protected:
  // The cells of a file given by name (size 0) or as bytes; empty when
  // refused.
  static Texts Cells(ZpxLibrary& plugin, const void* p, DWORD n) {
    char* block = nullptr;
    if (plugin.getFileInfoList(p, n, &block) != kOk) return {};
    Texts cells;
    // Nine cells are read, each a NUL-terminated text starting every kColumnCellSize bytes; the
    // block is freed here, so callers get copies.
    for (int i = 0; i < 9; ++i) cells.emplace_back(block + kColumnCellSize * i);
    LocalFree(block);
    return cells;
  }

  static std::string PaneText(ZpxLibrary& plugin, const std::string& path) {
    char* text = nullptr;
    // Uses the second text export; its block is copied before it is freed.
    if (plugin.getFileInfoText[1](path.c_str(), 0, &text) != kOk) return "(refused)";
    std::string copy(text);
    LocalFree(text);
    return copy;
  }

  // Each test gets its own stage, so Susie plug-in copies and ini files do not carry over from one
  // test to the next.
  SusieStage stage;
};

TEST_F(PicbridgeTest, OpenFilterNamesThePatternsOfTheRegisteredPlugins) {
  // A registry row is "state:path", 1 for enabled and 0 for disabled.
  ZpxLibrary plugin(stage.AddPicbridge("one", {"1:" + stage.AddSpi("bmp.spi", {{"PATTERNS", "*.bmp"}})}));
  ASSERT_NE(plugin.module, nullptr);
  char buffer[64];
  std::memset(buffer, '#', sizeof buffer);
  // Info 2 is the length of the pattern text "*.bmp", 5 bytes.
  EXPECT_EQ(plugin.getPluginInfo(2, nullptr, 0), 5);
  // The filter text is the 12-byte name plus "(*.bmp)", 7 bytes, giving 19 without the terminator.
  EXPECT_EQ(plugin.getPluginInfo(3, nullptr, 0), 19);
  // A buffer of 19 leaves no room for the terminator, so the answer is 0 and the '#' fill shows
  // nothing was written.
  EXPECT_EQ(plugin.getPluginInfo(3, buffer, 19), 0);
  EXPECT_EQ(buffer[0], '#');
  EXPECT_EQ(plugin.getPluginInfo(3, buffer, 20), 19);
  EXPECT_STREQ(buffer, "画像ファイル(*.bmp)");
  EXPECT_EQ(plugin.getPluginInfo(1, buffer, sizeof buffer), 12);
  EXPECT_STREQ(buffer, "画像ファイル");
}

TEST_F(PicbridgeTest, RowsTellSizeDepthReaderAndEmbeddedText) {
  std::string a = stage.AddSpi("a.spi");
  std::string b = stage.AddSpi("b.spi");
  // The disabled first row still counts when the reader's row is named.
  ZpxLibrary plugin(stage.AddPicbridge("two", {"0:" + a, "1:" + b, "1:" + a}));
  ASSERT_NE(plugin.module, nullptr);
  std::string longText(2000, 'L');
  struct Case {
    std::string file;
    bool accepted;
    Texts cells;
    std::string paneText;
  };
  // Cells 1 to 3 are width, height and depth, 6 the reader and 7 the embedded text; the cell text
  // is cut to 511 characters while the pane gets all 2000.
  const Case cases[] = {
      {MakeTinyPic(5, 3, 8, "灰色の絵"), true, {"", "5", "3", "8", "", "", "b.spi", "灰色の絵", ""}, "灰色の絵"},
      {MakeTinyPic(2, 7, 24, ""), true, {"", "2", "7", "24", "", "", "b.spi", "", ""}, ""},
      {MakeTinyPic(1, 1, 8, longText),
       true,
       {"", "1", "1", "8", "", "", "b.spi", longText.substr(0, 511), ""},
       longText},
      // Accepted, but the reader cannot describe it: no row.
      {MakeTinyPic(5, 3, 8, "").substr(0, 20), true, {}, "(refused)"},
      {"BM not a tiny picture", false, {}, "(refused)"},
  };
  // Each case overwrites the same file and is checked by name and again as member bytes, which
  // must give the same row.
  for (const Case& c : cases) {
    std::string path = stage.Folder().Write("file.tpic", c.file);
    EXPECT_EQ(plugin.isSupported(path.c_str(), 0) != 0, c.accepted) << c.file.size();
    EXPECT_EQ(Cells(plugin, path.c_str(), 0), c.cells) << c.file.size();
    EXPECT_EQ(Cells(plugin, c.file.data(), static_cast<DWORD>(c.file.size())), c.cells) << "as member";
    EXPECT_EQ(PaneText(plugin, path), c.paneText) << c.file.size();
  }
}

TEST_F(PicbridgeTest, PicturePaneGetsTheSusiePluginsBlocks) {
  ZpxLibrary plugin(stage.AddPicbridge("one", {"1:" + stage.AddSpi("a.spi")}));
  std::string file = MakeTinyPic(5, 3, 24, "");
  std::string path = stage.Folder().Write("file.tpic", file);
  HLOCAL bits = nullptr;
  HLOCAL info = nullptr;
  ASSERT_EQ(plugin.getFileInfoImage[0](path.c_str(), 0, &bits, &info), kOk);
  // For 5×3 at 24 bits a row is 15 bytes; with 12 bytes before the pixels, the bottom of three
  // rows starts at 12 + 2×15 = 42.
  EXPECT_EQ(LocalBytes(bits, 15), file.substr(12 + 30, 15)) << "the bottom row first";
  EXPECT_TRUE(GdiTakesPicture(bits, info));
  LocalFree(bits);
  LocalFree(info);
  // The log is emptied before the second plug-in is staged.
  stage.TakeLog();
  std::string hostile = stage.AddSpi("h.spi", {{"HOSTILE", "short_bits"}});
  ZpxLibrary spoilt(stage.AddPicbridge("hostile", {"1:" + hostile}));
  // A Susie plug-in that hands back too few bits makes the export refuse, and neither handle is
  // left set.
  EXPECT_EQ(spoilt.getFileInfoImage[0](path.c_str(), 0, &bits, &info), kNotSupported);
  EXPECT_EQ(bits, nullptr);
  EXPECT_EQ(info, nullptr);
}

// The controls of the registration dialog as a person sees and uses them;
// the dialog runs on the test's thread, so each action is done on return.
class RegisterDialog {
 public:
  static constexpr const char* kTitle = "Susieプラグインの登録";

  explicit RegisterDialog(HWND dialog) : dialog_(dialog) {}

  HWND Item(int id) const { return GetDlgItem(dialog_, id); }
  // Sends the same WM_COMMAND a click would, with the button's handle as lParam.
  void Click(int id) const {
    SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
  }
  void Close() const { SendMessageA(dialog_, WM_SYSCOMMAND, SC_CLOSE, 0); }

  // Rows as "name|description|folder|on" (or "off" when unchecked).
  Texts Rows() const {
    // 1005 is the list view of registered plug-ins.
    HWND list = Item(1005);
    Texts rows;
    int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
      std::string text;
      // Only the first three columns are read; the on/off part comes from the check state.
      for (int column = 0; column < 3; ++column) {
        char cell[512] = {};
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = cell;
        item.cchTextMax = sizeof cell;
        SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        text += std::string(cell) + "|";
      }
      // The state image index sits in bits 12 to 15; 2 is checked and 1 unchecked, the same values
      // SetChecked writes.
      UINT state = static_cast<UINT>(SendMessageA(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK));
      rows.push_back(text + ((state >> 12) == 2 ? "on" : "off"));
    }
    return rows;
  }
  void Select(int row) const { SetState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED); }
  void SetChecked(int row, bool on) const { SetState(row, INDEXTOSTATEIMAGEMASK(on ? 2 : 1), LVIS_STATEIMAGEMASK); }
  int Selected() const { return static_cast<int>(SendMessageA(Item(1005), LVM_GETNEXTITEM, -1, LVNI_SELECTED)); }
  Texts Formats() const {
    Texts formats;
    // 1010 is the list box of the selected plug-in's formats.
    int count = static_cast<int>(SendMessageA(Item(1010), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[512] = {};
      SendMessageA(Item(1010), LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      formats.push_back(text);
    }
    return formats;
  }
  // The four row buttons (up, down, settings, delete) as "1" or "0".
  std::string Buttons() const {
    std::string states;
    for (int id : {1007, 1008, 1013, 1014}) states += IsWindowEnabled(Item(id)) ? "1" : "0";
    return states;
  }
  // Drops files as the shell does: a DROPFILES block with the paths.
  void Drop(const Texts& paths) const {
    std::string list;
    // Each path ends in NUL and one more NUL ends the list.
    for (const std::string& path : paths) list += path + '\0';
    list += '\0';
    // GHND zero-fills the block, so the point, fNC and fWide stay zero and the paths are read as
    // ANSI; pFiles says the list starts right after the header.
    HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size());
    auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
    drop->pFiles = sizeof(DROPFILES);
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), list.size());
    GlobalUnlock(block);
    SendMessageA(dialog_, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
  }

 private:
  // Only the bits in mask change, so selecting keeps the check state and checking keeps the
  // selection.
  void SetState(int row, UINT state, UINT mask) const {
    LVITEMA item = {};
    item.state = state;
    item.stateMask = mask;
    SendMessageA(Item(1005), LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
  }

  HWND dialog_;
};

// Runs the plug-in's settings dialog with act doing what a person does in it;
// answers ConfigDialog's result.
template <class Act> int RunRegisterDialog(ZpxLibrary& plugin, Act act) {
  // The action runs when a window titled kTitle appears; configDialog returns only after the
  // action has closed it.
  DialogScript script({{RegisterDialog::kTitle, [&](HWND dialog) { act(RegisterDialog(dialog)); }}});
  int result = plugin.configDialog(nullptr);
  EXPECT_TRUE(script.Done()) << "the dialog did not show";
  return result;
}

TEST_F(PicbridgeTest, DialogRegistersOrdersEnablesRemovesAndConfigures) {
  const std::string& folder = stage.Folder().Path();
  std::string a = stage.AddSpi("a.spi", {{"DESC", "Reader A"}, {"PATTERNS", "*.tpic,*.tp2"}});
  std::string b = stage.AddSpi("b.spi", {{"DESC", "Reader B"}});
  std::string c = stage.AddSpi("c.spi", {{"DESC", "Reader C"}});
  std::string archive = stage.AddSpi("arc.spi", {{"TYPE", "00AM"}});
  std::string gone = folder + "\\gone.spi";
  std::string notes = stage.Folder().Write("notes.txt", "text");
  // gone.spi does not exist and c.spi is registered twice; the dialog still shows all five rows as
  // given.
  ZpxLibrary plugin(stage.AddPicbridge("dialog", {"1:" + a, "1:" + gone, "0:" + b, "1:" + c, "1:" + c}));
  ASSERT_NE(plugin.module, nullptr);
  std::string picture = stage.Folder().Write("p.tpic", MakeTinyPic(2, 2, 24, ""));
  // Before the dialog, a.spi is the first enabled reader.
  ASSERT_EQ(Cells(plugin, picture.c_str(), 0).at(6), "a.spi");

  auto row = [&](const char* name, const char* description, bool on) {
    return std::string(name) + "|" + description + "|" + folder + "|" + (on ? "on" : "off");
  };
  const std::string rowA = row("a.spi", "Reader A", true);
  const std::string rowB = row("b.spi", "Reader B", false);
  const std::string rowC = row("c.spi", "Reader C", true);
  // The row of a library that cannot load shows unchecked, though its ini row was 1.
  const std::string rowGone = row("gone.spi", "(読み込めません)", false);
  int result = RunRegisterDialog(plugin, [&](const RegisterDialog& d) {
    EXPECT_EQ(d.Rows(), (Texts{rowA, rowGone, rowB, rowC, rowC}));
    EXPECT_EQ(d.Buttons(), "0000") << "nothing selected";
    EXPECT_TRUE(d.Formats().empty());
    d.Select(0);
    // Row 0 cannot move up, while down, settings and delete are on; the formats are a.spi's two
    // patterns.
    EXPECT_EQ(d.Buttons(), "0111");
    EXPECT_EQ(d.Formats(), (Texts{"Tiny pictures (*.tpic)", "Tiny pictures (*.tp2)"}));
    // Opens a.spi's own settings; the log checked after the dialog shows the call.
    d.Click(1013);
    d.Select(1);
    EXPECT_EQ(d.Buttons(), "1101") << "no settings for a library that does not load";
    EXPECT_TRUE(d.Formats().empty());

    // Deleting row 0 (a.spi) leaves gone, b, c, c; deleting the last c at index 3 then leaves
    // three rows, with the selection moved to index 2.
    d.Select(0);
    d.Click(1014);
    d.Select(3);
    d.Click(1014);
    EXPECT_EQ(d.Rows(), (Texts{rowGone, rowB, rowC}));
    EXPECT_EQ(d.Selected(), 2) << "the new last row";

    // C.SPI names c.spi in another case and b is already listed, so both are duplicates; arc.spi
    // is an archive plug-in, notes.txt and x.spi are no libraries, and a.spi is added once though
    // dropped twice.
    d.Drop({folder + "\\C.SPI", b, archive, notes, stage.Folder().Write("x.spi", "no library"), a, a});
    EXPECT_EQ(d.Rows(), (Texts{rowGone, rowB, rowC, rowA})) << "a.spi once, the others refused";

    d.Select(3);
    // The last row cannot move down.
    EXPECT_EQ(d.Buttons(), "1011");
    // Two moves up take a.spi from index 3 to index 1.
    d.Click(1007);
    d.Click(1007);
    EXPECT_EQ(d.Rows(), (Texts{rowGone, rowA, rowB, rowC}));
    // These three changes leave only b.spi enabled.
    d.SetChecked(1, false);
    d.SetChecked(2, true);
    d.SetChecked(3, false);
    d.Click(IDOK);
  });
  EXPECT_EQ(result, kOk);
  // gone.spi was registered as 1 but is saved with 0, the unchecked state its row showed.
  Texts log = stage.TakeLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "a.spi: ConfigurationDlg 1"), log.end());

  // Four rows now, where five were: an empty key ends them.
  EXPECT_EQ(stage.IniText("dialog"), "[picbridge.zpx]\r\nPlugin1=0:" + gone + "\r\nPlugin2=0:" + a +
                                         "\r\nPlugin3=1:" + b + "\r\nPlugin4=0:" + c + "\r\nPlugin5=\r\n");
  // After OK the plug-in reads with the new list: b.spi is now the only enabled reader.
  EXPECT_EQ(Cells(plugin, picture.c_str(), 0).at(6), "b.spi") << "the registry is the dialog's list";
}

TEST_F(PicbridgeTest, ClosingKeepsTheRegistryAndDisablingTheOnlyReaderDropsItsFiles) {
  ZpxLibrary plugin(stage.AddPicbridge("close", {"1:" + stage.AddSpi("a.spi")}));
  std::string ini = stage.IniText("close");
  std::string picture = stage.Folder().Write("p.tpic", MakeTinyPic(2, 2, 24, ""));
  std::string buttons;
  int result = RunRegisterDialog(plugin, [&](const RegisterDialog& d) {
    d.Select(0);
    buttons = d.Buttons();
    d.SetChecked(0, false);
    // Closes through the system menu rather than OK, so the unchecked box is dropped.
    d.Close();
  });
  EXPECT_EQ(result, kCancelled);
  EXPECT_EQ(buttons, "0011") << "a single row moves neither way";
  // The ini text is byte for byte as before the dialog.
  EXPECT_EQ(stage.IniText("close"), ini);
  EXPECT_NE(plugin.isSupported(picture.c_str(), 0), 0);

  // This time OK saves the unchecked row, leaving no enabled reader, so the picture is refused and
  // the pattern text is empty.
  result = RunRegisterDialog(plugin, [](const RegisterDialog& d) {
    d.SetChecked(0, false);
    d.Click(IDOK);
  });
  EXPECT_EQ(result, kOk);
  EXPECT_EQ(plugin.isSupported(picture.c_str(), 0), 0);
  EXPECT_EQ(plugin.getPluginInfo(2, nullptr, 0), 0);
}

}  // namespace
