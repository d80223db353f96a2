/*
 * Checks ListView and ListBox on controls inside a test host window. ListView sorts by a column in
 * one of several modes; a second sort of the same column reverses it, and another column restarts
 * ascending. Each row carries a running parameter that moves with the row. Out-of-range rows or
 * columns read as empty. ListBox inserts, reads and deletes items.
 */
#include "viewer/util/win32/ListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/win32/HostWindow.h"
#include "viewer/util/win32/ListBox.h"

namespace {

class ListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.Attach(host.AddChild(WC_LISTVIEWA, LVS_REPORT, 1005));
    ASSERT_NE(list.Window(), nullptr);
    list.InsertColumn("Name", LVCFMT_LEFT, 100);
    list.InsertColumn("Value", LVCFMT_RIGHT, 100);
  }

  // Column 0 gets "r" and the row count; column 1 gets the value.
  void AddRows(const std::vector<std::string>& values) {
    for (const std::string& value : values) {
      int row = list.InsertItem(("r" + std::to_string(list.ItemCount())).c_str(), -1);
      list.SetItemText(row, 1, value.c_str());
    }
  }

  std::vector<std::string> Column(int column) {
    std::vector<std::string> texts;
    RefBuffer text;
    for (int row = 0; row < list.ItemCount(); ++row) {
      list.GetItemText(row, column, text);
      texts.emplace_back(text.Text());
    }
    return texts;
  }

  HostWindow host;
  ListView list;
};

using Texts = std::vector<std::string>;

TEST_F(ListViewTest, SortModes) {
  struct Case {
    ListSort mode;
    Texts values;
    Texts ascending;
  };
  // Integer: "1,200" reads as 1 unless commas are allowed, and "x" reads as 0. Real: "abc" and
  // "nan" sort as 0, between -20 and 1.5. Hex: " 10" is 16 and ff is 255. Bytes compare unsigned,
  // so "B" is first and "\x81\x40" is last.
  const Case cases[] = {
      {kSortIntegerCommas, {"1,200", "999", "-5", "x"}, {"-5", "x", "999", "1,200"}},
      {kSortInteger, {"1,200", "999", "-5", "x"}, {"-5", "x", "1,200", "999"}},
      {kSortReal, {"1.5", "-2e1", "abc", "10", "nan"}, {"-2e1", "abc", "nan", "1.5", "10"}},
      {kSortHex, {"1FFFFFFFF", "ff", " 10"}, {" 10", "ff", "1FFFFFFFF"}},  // 1FFFFFFF from 8 bytes
      {kSortBytes, {"b", "B", "ab", "a", "\x81\x40"}, {"B", "a", "ab", "b", "\x81\x40"}},
      {kSortLocaleText, {"cherry", "apple", "banana"}, {"apple", "banana", "cherry"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // A row of -1 deletes every row.
    list.DeleteItem(-1);
    AddRows(c.values);
    list.Sort(1, c.mode);
    EXPECT_EQ(Column(1), c.ascending);
    list.Sort(1, c.mode);
    EXPECT_EQ(Column(1), Texts(c.ascending.rbegin(), c.ascending.rend()));
  }
}

TEST_F(ListViewTest, SortDirectionFollowsTheColumn) {
  AddRows({"2", "1", "3"});
  list.Sort(1, kSortInteger);
  EXPECT_EQ(list.SortDirection(), 1);
  list.Sort(1, kSortInteger);
  EXPECT_EQ(list.SortDirection(), -1);
  list.Sort(1, kSortInteger);
  EXPECT_EQ(list.SortDirection(), 1);
  list.Sort(0, kSortBytes);
  EXPECT_EQ(list.SortColumn(), 0);
  EXPECT_EQ(list.SortDirection(), 1);
  list.Sort(1, kSortInteger);
  EXPECT_EQ(list.SortDirection(), 1) << "another column in between restarts ascending";
  EXPECT_EQ(Column(1), (Texts{"1", "2", "3"}));
  // The row showing "1" was inserted second, so it keeps parameter 1 after sorting.
  EXPECT_EQ(list.ItemParam(0), 1);  // rows move, parameters stay with them

  list.DeleteItem(-1);
  AddRows({"only"});
  list.Sort(1, kSortBytes);
  // Sorting a single row sets no sort column and no direction.
  EXPECT_EQ(list.SortColumn(), -1);
  EXPECT_EQ(list.SortDirection(), 0);
}

TEST_F(ListViewTest, RowsTextsAndParameters) {
  std::string longText(600, 'x');
  AddRows({longText, ""});
  EXPECT_EQ(list.ItemTextLength(0, 1), 600);
  EXPECT_EQ(Column(1), (Texts{longText, ""}));
  RefBuffer text;
  // A row or column out of range gives a one-byte buffer holding only the NUL.
  list.GetItemText(5, 1, text);
  EXPECT_EQ(text.Size(), 1u);
  EXPECT_EQ(text.Data()[0], 0);
  list.GetItemText(0, 7, text);
  EXPECT_EQ(text.Size(), 1u);
  list.SetItemText(0, 9, "ignored");
  EXPECT_EQ(list.ItemParam(1), 1);
  // Parameters run 0 and 1 for the rows added; a missing row gives -1.
  EXPECT_EQ(list.ItemParam(2), -1);
  EXPECT_EQ(list.InsertItemWithParam("p", 77, 0), 0);
  EXPECT_EQ(list.ItemParam(0), 77);
  EXPECT_EQ(list.InsertItem("q", -1), 3);
  EXPECT_EQ(list.ItemParam(3), 2) << "the running parameter skips given ones";
  list.DeleteItem(-1);
  list.InsertItem("again", -1);
  // Deleting every row restarts the running parameter at 0.
  EXPECT_EQ(list.ItemParam(0), 0);
  list.DeleteAllColumns();
  EXPECT_EQ(list.ColumnCount(), 0);
  // Deleting all columns also leaves no rows.
  EXPECT_EQ(list.ItemCount(), 0);
}

TEST_F(ListViewTest, SelectionAndChecks) {
  AddRows({"a", "b", "c", "d"});
  int first = -1;
  int last = -1;
  EXPECT_EQ(list.SelectedSpan(&first, &last), 0);
  EXPECT_EQ(list.FirstSelected(), -1);
  list.SetSelected(true, 1, 2);
  EXPECT_EQ(list.SelectedSpan(&first, &last), 2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 2);
  // A last of -1 here unselects row 1 alone, leaving row 2 as the first selected.
  list.SetSelected(false, 1, -1);
  EXPECT_EQ(list.FirstSelected(), 2);

  list.SetCheckBoxes(true);
  list.SetCheck(0, true);
  list.SetCheck(1, false);
  EXPECT_TRUE(list.IsChecked(0));
  EXPECT_FALSE(list.IsChecked(1));
  // A row that does not exist reads as unchecked.
  EXPECT_FALSE(list.IsChecked(9));
}

TEST_F(ListViewTest, AutomaticWidthFitsTheHeaderUnlessACellIsWider) {
  auto widthWith = [&](int code) {
    SendMessageA(list.Window(), LVM_SETCOLUMNWIDTH, 1, code);
    return SendMessageA(list.Window(), LVM_GETCOLUMNWIDTH, 1, 0);
  };
  AddRows({"1", "22"});
  // When no cell is wider than the header, the automatic width equals LVSCW_AUTOSIZE_USEHEADER.
  list.AutoSizeColumn(-1, -100);
  LRESULT automatic = SendMessageA(list.Window(), LVM_GETCOLUMNWIDTH, 1, 0);
  EXPECT_EQ(automatic, widthWith(LVSCW_AUTOSIZE_USEHEADER));

  AddRows({"a cell far wider than its column title"});
  list.AutoSizeColumn(1, -100);
  automatic = SendMessageA(list.Window(), LVM_GETCOLUMNWIDTH, 1, 0);
  // Once a cell is wider than the header, the automatic width equals LVSCW_AUTOSIZE.
  EXPECT_EQ(automatic, widthWith(LVSCW_AUTOSIZE));
  list.AutoSizeColumn(1, 55);
  // A positive width is set exactly.
  EXPECT_EQ(SendMessageA(list.Window(), LVM_GETCOLUMNWIDTH, 1, 0), 55);
}

TEST(ListBox, ItemsTextsAndNumbers) {
  HostWindow host;
  ListBox box;
  box.Attach(nullptr);
  EXPECT_EQ(box.Window(), nullptr);
  box.Attach(host.AddChild("LISTBOX", 0, 7));
  EXPECT_EQ(box.Insert(" -12 apples", -1), 0);
  EXPECT_EQ(box.Insert("first", 0), 0);
  EXPECT_EQ(box.Count(), 2);
  // GetInt skips leading spaces and reads " -12 apples" as -12; "first" reads as 0.
  EXPECT_EQ(box.GetInt(1), -12);
  EXPECT_EQ(box.GetInt(0), 0);
  char small[4];
  box.GetText(1, small, sizeof small);
  // A four-byte buffer receives three characters and the NUL.
  EXPECT_STREQ(small, " -1");
  box.SetSelection(1);
  EXPECT_EQ(box.Selection(), 1);
  box.Delete(0);
  EXPECT_EQ(box.Count(), 1);
  box.Delete(-1);
  EXPECT_EQ(box.Count(), 0);
  // Once the box is empty, the selection is -1.
  EXPECT_EQ(box.Selection(), -1);
}

}  // namespace
