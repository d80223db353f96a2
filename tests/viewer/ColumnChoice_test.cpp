// The column dialog's lists from a column order, and the order it gives back.
#include "viewer/ColumnChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Order = std::vector<std::int32_t>;
using Columns = std::vector<int>;

TEST(ColumnChoice, FillsShownInDisplayOrderAndHidesTheRest) {
  struct Case {
    Order order;
    Columns shown;
    Columns hidden;
  };
  const Case cases[] = {
      {{2, -1, 0}, {2, 0}, {1}},
      {{0, 1, 2}, {0, 1, 2}, {}},
      {{-1, -1}, {}, {0, 1}},
      // Positions with a gap keep their order.
      {{3, -1, 0, -1}, {2, 0}, {1, 3}},
      // A duplicate or impossible position still offers its column, hidden.
      {{0, 0, -1}, {0}, {1, 2}},
      {{5, 0}, {1}, {0}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    ColumnLists lists = FillColumnLists(c.order);
    EXPECT_EQ(lists.shown, c.shown);
    EXPECT_EQ(lists.hidden, c.hidden);
  }
}

TEST(ColumnChoice, ItemTextsCarryTheColumnIndex) {
  EXPECT_EQ(ColumnItemText(2, "スコア"), "02:スコア");
  EXPECT_EQ(ColumnItemText(12, "x"), "12:x");
  EXPECT_EQ(ColumnItemText(100, ""), "100:");
}

TEST(ColumnChoice, OkNumbersTheShownItems) {
  // Filled from 2,-1,0 and confirmed unchanged.
  EXPECT_EQ(OrderFromShownTexts({"02:C", "00:A"}, 3), (Order{1, -1, 0}));
  // Everything hidden.
  EXPECT_EQ(OrderFromShownTexts({}, 3), (Order{-1, -1, -1}));
  // A shown hidden column at the top.
  EXPECT_EQ(OrderFromShownTexts({"01:B", "02:C", "00:A"}, 3), (Order{2, 0, 1}));
  // An index no column has is passed over.
  EXPECT_EQ(OrderFromShownTexts({"07:?", "00:A"}, 2), (Order{1, -1}));
  EXPECT_EQ(PluginColumnOrder(3), (Order{0, 1, 2}));
}

}  // namespace
