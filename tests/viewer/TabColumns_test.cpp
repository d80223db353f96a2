// A tab's columns: the plug-in's table, the shown order from ColumnPos, the
// sort mode of each column.
#include "viewer/TabColumns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Starts from a zeroed record and copies at most one byte less than the title field, so the
// title's last byte stays NUL even when the source is longer.
ColumnInfo Column(const char* title, std::uint32_t alignment, std::uint32_t sortKind, std::uint32_t hostField) {
  ColumnInfo column = {};
  std::strncpy(column.title, title, sizeof column.title - 1);
  column.alignment = alignment;
  column.sortKind = sortKind;
  column.hostField = hostField;
  return column;
}

// The fourth record has an empty title and ends the table, so three columns are read, with
// alignment and sort kind 0, 1 and 2. Positions are applied only after the table is read.
TabColumns Three(const char* positions) {
  ColumnInfo table[] = {Column("a", 0, 0, 0), Column("b", 1, 1, 0), Column("c", 2, 2, 0), Column("", 0, 0, 0)};
  TabColumns columns;
  columns.ReadTable(table, 4);
  columns.SetOrder(positions);
  return columns;
}

// The cases expect entry i to be the place of column i. A -1 or out-of-range entry hides its
// column but is written back as it stands. Empty entries are dropped before places are given, and
// missing trailing entries are written as -1. No column is shown when no column takes place 0, as
// with "1" and "1,,2".
TEST(TabColumns, PositionsDecideWhatIsShownAndInWhichOrder) {
  struct Case {
    const char* positions;
    std::vector<int> shown;
    const char* written;
  } cases[] = {
      {"", {0, 1, 2}, "0,1,2"}, {"2,0,1", {1, 2, 0}, "2,0,1"}, {"0,-1,1", {0, 2}, "0,-1,1"}, {"0,5,1", {0, 2}, "0,5,1"},
      {"1", {}, "1,-1,-1"},     {"1,,2", {}, "1,2,-1"},        {"1,,0", {1, 0}, "1,0,-1"},
  };
  // With "2,0,1", column 0 takes place 2, column 1 takes place 0 and column 2 takes place 1, so
  // the shown list reads 1, 2, 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.positions);
    TabColumns columns = Three(c.positions);
    EXPECT_EQ(columns.Shown(), c.shown);
    char text[512];
    columns.WriteOrder(text, sizeof text);
    EXPECT_STREQ(text, c.written);
  }
}

// Alignment 7, sort kind 3 and host field 9 are read as 0, while host field 8 is kept. The record
// after the empty title is never read.
TEST(TabColumns, TableEndsAtAnEmptyTitleAndUnknownValuesBecomeZero) {
  ColumnInfo table[] = {Column("x", 7, 3, 9), Column("y", 2, 2, 8), Column("", 1, 1, 1), Column("z", 0, 0, 0)};
  TabColumns columns;
  columns.ReadTable(table, 4);
  ASSERT_EQ(columns.Count(), 2);
  EXPECT_EQ(columns.At(0).alignment, 0u);
  EXPECT_EQ(columns.At(0).sortKind, 0u);
  EXPECT_EQ(columns.At(0).hostField, 0u);
  EXPECT_EQ(columns.At(1).hostField, 8u);
  // A table without its end record is read no further than the block holds.
  columns.ReadTable(table, 1);
  EXPECT_EQ(columns.Count(), 1);
  // An unterminated title keeps within its field.
  ColumnInfo full = Column("", 0, 0, 0);
  std::memset(full.title, 'w', sizeof full.title);
  columns.ReadTable(&full, 1);
  EXPECT_EQ(std::strlen(columns.At(0).title), sizeof full.title - 1);
  // Starting at the empty-title record gives no columns at all and an empty shown list.
  columns.ReadTable(table + 2, 2);
  EXPECT_EQ(columns.Count(), 0);
  EXPECT_TRUE(columns.Shown().empty());
}

// Sort kinds 0, 1 and 2 select locale text, integer with thousands commas, and real number.
TEST(TabColumns, SortKindsPickTheListSortModes) {
  TabColumns columns = Three("");
  EXPECT_EQ(columns.SortModeOf(0), kSortLocaleText);
  EXPECT_EQ(columns.SortModeOf(1), kSortIntegerCommas);
  EXPECT_EQ(columns.SortModeOf(2), kSortReal);
}

}  // namespace
