// Quillendorbavant.zpx loaded as the viewer loads it, its comment editor
// driven as a user would.
#include <gtest/gtest.h>

#include <functional>

#include "tests/frontend/ReplayFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/win32/DialogScript.h"
#include "tests/support/win32/WriteTime.h"
#include "tests/support/win32/ZpxLibrary.h"

namespace {

// Copies the bytes one to one into a string.
std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The reference replay container built from the fixture fields and check; every test starts from
// these bytes.
const std::string kFixture = Text(ReferenceContainer(ReplayPayloadBytes(kFixtureFields), kFixtureCheck));

std::string ReadWhole(const std::string& path) {
  std::string bytes;
  // A file that cannot be opened gives an empty string.
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[4096];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
    std::fclose(file);
  }
  return bytes;
}

FILETIME LastWriteTime(const std::string& path) {
  // Zero-filled, so a failed query yields a zero time.
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

bool SameTime(const FILETIME& a, const FILETIME& b) { return CompareFileTime(&a, &b) == 0; }

// What a user does in the open editor; it must close the dialog.
using EditorAction = std::function<void(HWND dialog, HWND edit)>;

void ReplaceText(HWND edit, const std::string& text) {
  // Selecting from 0 to -1 takes all the text, so the replacement becomes the whole new text.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string EditText(HWND edit) {
  // One more than the length leaves room for the terminator; the string is then cut to the
  // characters copied.
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(edit, &text[0], static_cast<int>(text.size()))));
  return text;
}

class ReplayPluginTest : public ::testing::Test {
 protected:
  // Each test stops early when the plug-in fails to load, printing its path.
  void SetUp() override { ASSERT_NE(plugin.module, nullptr) << QDV_REPLAY_ZPX; }

  // The cells of a named file (empty when the list export refuses it).
  std::vector<std::string> Cells(const std::string& path) {
    // A non-null sentinel, so a refusal is seen to set the block to null.
    char* block = reinterpret_cast<char*>(1);
    if (plugin.getFileInfoList(path.c_str(), 0, &block) != kOk) {
      EXPECT_EQ(block, nullptr);
      return {};
    }
    // Seven cells must fit in the block before they are read.
    EXPECT_GE(LocalSize(block), 7 * kColumnCellSize);
    std::vector<std::string> cells;
    for (int i = 0; i < 7; ++i) cells.emplace_back(block + kColumnCellSize * i);
    LocalFree(block);
    return cells;
  }

  // The comment pane's text, or "(n)" for a failing result n.
  std::string Comment(const void* p, DWORD n) {
    // Same sentinel check as in Cells; the result number is kept so tests can tell failures apart.
    char* text = reinterpret_cast<char*>(1);
    int result = plugin.getFileInfoText[0](p, n, &text);
    if (result != kOk) {
      EXPECT_EQ(text, nullptr);
      return "(" + std::to_string(result) + ")";
    }
    std::string comment = text;
    LocalFree(text);
    return comment;
  }

  // Runs EditDialog on path and acts in the editor once it shows.
  int Edit(const std::string& path, const EditorAction& action) {
    // 1001 is the editor's edit control; the action runs when the window with this title appears.
    DialogScript user({{"コメント編集", [&](HWND dialog) { action(dialog, GetDlgItem(dialog, 1001)); }}});
    // editDialog returns only after the action has closed the dialog.
    int result = plugin.editDialog(nullptr, path.c_str());
    EXPECT_TRUE(user.Done()) << "the comment editor did not open";
    return result;
  }

  ZpxLibrary plugin{QDV_REPLAY_ZPX};
  TempFolder folder;
};

TEST_F(ReplayPluginTest, ListsTheFixtureAndEngineWrittenReplays) {
  const std::string fixture = folder.Write("QDV_Replay0000.rpy", kFixture);
  // Cell 1 is the name, 2 the date with two-digit month and day, 3 three numbers joined by dashes,
  // 4 the score, 5 the next number; cells 0 and 6 stay empty.
  EXPECT_EQ(Cells(fixture), (std::vector<std::string>{"", "AB", "2006/03/09", "2-5-1", "12345", "50", ""}));

  const std::string engine = folder / "QDV_Replay0001.rpy";
  // The score 4000000000 is beyond the signed 32-bit range and must be shown as written.
  ASSERT_TRUE(SaveReplay(
      engine, {"\x83\x4e\x83\x42(ry", 2007, 1, 1, 4000000000u, 100, 7, 12, 3, std::string("\x10\0\x18\0", 4)}));
  EXPECT_EQ(Cells(engine),
            (std::vector<std::string>{"", "\x83\x4e\x83\x42(ry", "2007/01/01", "7-12-3", "4000000000", "100", ""}));

  // A comment behind the container changes nothing in the row.
  const std::string commented = folder.Write("c.rpy", kFixture + std::string("\x03\0\0\0abc", 7));
  // The trailer here is a 4-byte length, 3, followed by "abc".
  EXPECT_EQ(Cells(commented), Cells(fixture));
}

TEST_F(ReplayPluginTest, OnlyNamedValidReplaysAreListed) {
  std::string flipped = kFixture;
  // One flipped bit at offset 30 makes the container fail its check.
  flipped[30] ^= 0x01;
  std::string huge = kFixture;
  // Bytes 4 to 11 are all set to 0xFF.
  huge.replace(4, 8, 8, '\xFF');
  // The two broken containers, a 4-byte prefix and an empty file are each refused by both exports.
  for (const std::string& bytes : {flipped, huge, std::string("QDV_"), std::string()}) {
    const std::string path = folder.Write("bad.rpy", bytes);
    EXPECT_EQ(plugin.isSupported(path.c_str(), 0), 0);
    EXPECT_TRUE(Cells(path).empty());
  }
  // A valid replay offered as bytes (an archive member) is never ours.
  EXPECT_EQ(plugin.isSupported(kFixture.data(), static_cast<DWORD>(kFixture.size())), 0);
  char* cells = reinterpret_cast<char*>(1);
  EXPECT_EQ(plugin.getFileInfoList(kFixture.data(), static_cast<DWORD>(kFixture.size()), &cells), kNotSupported);
  EXPECT_EQ(cells, nullptr);
}

TEST_F(ReplayPluginTest, AReplayChangedOnDiskIsListedAnew) {
  // Only the score differs between files, so the score cell, index 4, tells which version was
  // read.
  auto fields = [](std::uint32_t score) {
    return ReplayFields{"AB", 2006, 3, 9, score, 50, 2, 5, 1, std::string(64, '\x10')};
  };
  std::vector<std::string> paths;
  for (int i = 0; i < 3; ++i) {
    paths.push_back(folder / ("QDV_Replay000" + std::to_string(i) + ".rpy"));
    ASSERT_TRUE(SaveReplay(paths.back(), fields(100 + i)));
  }
  auto scores = [&] {
    std::vector<std::string> listed;
    for (const std::string& path : paths) {
      // Each file is asked whether it is supported before its row is read.
      EXPECT_NE(plugin.isSupported(path.c_str(), 0), 0) << path;
      std::vector<std::string> cells = Cells(path);
      listed.push_back(cells.empty() ? "-" : cells[4]);
    }
    return listed;
  };
  EXPECT_EQ(scores(), (std::vector<std::string>{"100", "101", "102"}));

  // A new score in a file of the same size, written later.
  const std::size_t size = ReadWhole(paths[1]).size();
  std::uint32_t score = 199;
  // Tries scores from 200 up until the rewritten file has its old size, so size alone cannot tell
  // the new file from the old.
  do {
    ASSERT_LT(++score, 300u) << "no new score keeps the size";
    ASSERT_TRUE(SaveReplay(paths[1], fields(score)));
  } while (ReadWhole(paths[1]).size() != size);
  // Moves the write time forward, so the rewrite also differs in time.
  ASSERT_TRUE(MoveWriteTimeOn(paths[1], 2));
  EXPECT_EQ(scores(), (std::vector<std::string>{"100", std::to_string(score), "102"}));
}

TEST_F(ReplayPluginTest, TheCommentPaneShowsTheWholeTrailer) {
  const std::string plain = folder.Write("plain.rpy", kFixture);
  // Without a trailer the text export fails with 2.
  EXPECT_EQ(Comment(plain.c_str(), 0), "(2)");
  // The trailer's length 5 covers "ab\0cd"; the pane text stops at the NUL, giving "ab".
  const std::string abc = folder.Write("abc.rpy", kFixture + std::string("\x05\0\0\0ab\0cd", 9));
  EXPECT_EQ(Comment(abc.c_str(), 0), "ab");
  EXPECT_EQ(Comment(kFixture.data(), static_cast<DWORD>(kFixture.size())), "(2)");  // bytes are not served
  const std::string long600 = std::string(599, 'x') + "!";
  // Length bytes 0x58 0x02 are 600 little-endian: the 599 x's and the '!'.
  const std::string longer = folder.Write("long.rpy", kFixture + std::string("\x58\x02\0\0", 4) + long600);
  EXPECT_EQ(Comment(longer.c_str(), 0), long600);
}

TEST_F(ReplayPluginTest, OkWithANewTextAppendsTheTrailer) {
  const std::string path = folder.Write("r.rpy", kFixture);
  std::string shown = "?";
  EXPECT_EQ(Edit(path,
                 [&](HWND dialog, HWND edit) {
                   char caption[64] = {};
                   GetWindowTextA(dialog, caption, sizeof caption);
                   EXPECT_STREQ(caption, "コメント編集");
                   // The editor starts empty because the file has no trailer.
                   shown = EditText(edit);
                   ReplaceText(edit, "abc");
                   DialogScript::Press(dialog, IDOK);
                 }),
            kOk);
  EXPECT_EQ(shown, "");
  // OK appends a 4-byte length, 3, and the three bytes behind the untouched container.
  EXPECT_EQ(ReadWhole(path), kFixture + std::string("\x03\0\0\0abc", 7));
  EXPECT_EQ(Comment(path.c_str(), 0), "abc");
  EXPECT_EQ(Cells(path)[1], "AB");  // the game's reader still opens it
}

TEST_F(ReplayPluginTest, LongCommentsAreShownAndSavedWhole) {
  // 300 single bytes and 150 two-byte pairs make 600 bytes, matching the length 0x258 written
  // before them.
  std::string comment(300, 'z');
  for (int i = 0; i < 150; ++i) comment += "\x83\x4e";  // a double-byte character
  const std::string path = folder.Write("r.rpy", kFixture + std::string("\x58\x02\0\0", 4) + comment);
  std::string shown;
  EXPECT_EQ(Edit(path,
                 [&](HWND dialog, HWND edit) {
                   shown = EditText(edit);
                   SendMessageA(edit, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);  // the caret to the end
                   SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("!"));
                   DialogScript::Press(dialog, IDOK);
                 }),
            kOk);
  // The editor shows all 600 bytes, and the saved comment is the old one with '!' added.
  EXPECT_EQ(shown, comment);
  EXPECT_EQ(Comment(path.c_str(), 0), comment + "!");
}

TEST_F(ReplayPluginTest, NothingIsWrittenUnlessTheTextChanged) {
  // A 10-byte trailer: the length 0x0A and the ten digits.
  const std::string original = kFixture + std::string(
                                              "\x0A\0\0\0"
                                              "0123456789",
                                              14);
  struct Case {
    const char* what;
    EditorAction action;
    int result;
  };
  const Case cases[] = {
      {"cancel",
       [](HWND dialog, HWND edit) {
         ReplaceText(edit, "other");
         DialogScript::Press(dialog, IDCANCEL);
       },
       kCancelled},
      {"close box",
       [](HWND dialog, HWND edit) {
         ReplaceText(edit, "other");
         // Posted rather than sent, so the dialog's own loop handles the close.
         PostMessageA(dialog, WM_CLOSE, 0, 0);
       },
       kCancelled},
      {"OK untouched", [](HWND dialog, HWND) { DialogScript::Press(dialog, IDOK); }, kOk},
      {"OK, same text typed again",
       [](HWND dialog, HWND edit) {
         // Typing the same text in again counts as no change.
         ReplaceText(edit, "0123456789");
         DialogScript::Press(dialog, IDOK);
       },
       kOk},
  };
  for (const Case& c : cases) {
    // The file is written anew for each case, so one case cannot affect the next.
    const std::string path = folder.Write("r.rpy", original);
    const FILETIME before = LastWriteTime(path);
    // Waits so that any write during Edit would leave a different write time.
    Sleep(20);
    EXPECT_EQ(Edit(path, c.action), c.result) << c.what;
    EXPECT_EQ(ReadWhole(path), original) << c.what;
    EXPECT_TRUE(SameTime(LastWriteTime(path), before)) << c.what;
  }

  // An empty comment over the ten-byte one: ten bytes shorter, four zero bytes at the end.
  const std::string path = folder.Write("r.rpy", original);
  EXPECT_EQ(Edit(path,
                 [](HWND dialog, HWND edit) {
                   ReplaceText(edit, "");
                   DialogScript::Press(dialog, IDOK);
                 }),
            kOk);
  // The length becomes 0 and no text follows it.
  EXPECT_EQ(ReadWhole(path), kFixture + std::string(4, '\0'));
}

TEST_F(ReplayPluginTest, FilesThatAreNoReplayAreNeverWritten) {
  std::string flipped = kFixture;
  flipped[30] ^= 0x01;
  std::string huge = kFixture;
  huge.replace(4, 8, 8, '\xFF');
  // Each broken file answers kReadError and keeps its bytes, even though OK was pressed.
  for (const std::string& bytes : {flipped, huge, std::string("QDV_")}) {
    const std::string path = folder.Write("bad.rpy", bytes);
    EXPECT_EQ(Edit(path,
                   [](HWND dialog, HWND edit) {
                     ReplaceText(edit, "abc");
                     DialogScript::Press(dialog, IDOK);
                   }),
              kReadError);
    EXPECT_EQ(ReadWhole(path), bytes);
  }
  // A file that cannot be opened at all: nothing to write to.
  EXPECT_EQ(Edit(folder / "missing.rpy",
                 [](HWND dialog, HWND edit) {
                   ReplaceText(edit, "abc");
                   DialogScript::Press(dialog, IDOK);
                 }),
            kReadError);
  // The missing file is still absent after OK.
  EXPECT_EQ(GetFileAttributesA((folder / "missing.rpy").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ReplayPluginTest, ReadOnlyOrBusyReplaysAreLeftAlone) {
  const std::string readOnly = folder.Write("read-only.rpy", kFixture);
  // The read-only attribute stays set for the rest of the test.
  SetFileAttributesA(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
  const std::string busy = folder.Write("busy.rpy", kFixture);
  // Sharing only reads, this handle stops any other open for writing while it is held.
  HANDLE other = CreateFileA(busy.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(other, INVALID_HANDLE_VALUE);
  // Both files answer kReadError and keep the container unchanged.
  for (const std::string& path : {readOnly, busy}) {
    EXPECT_EQ(Edit(path,
                   [](HWND dialog, HWND edit) {
                     ReplaceText(edit, "abc");
                     DialogScript::Press(dialog, IDOK);
                   }),
              kReadError);
    EXPECT_EQ(ReadWhole(path), kFixture);
  }
  // Released only after both edits.
  CloseHandle(other);
}

}  // namespace
