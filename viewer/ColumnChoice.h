#pragma once
// The column dialog's rules over a tab's column order (entry c: the display
// position of column c, -1 hidden): the shown and hidden lists it starts
// from, the texts of their items, and the order it gives back on OK.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ColumnLists {
  std::vector<int> shown;   // columns in display order
  std::vector<int> hidden;  // columns in column order
};

// Shown: for each position 0 .. n-1 the first column there (positions
// without one are skipped). Hidden: every other column, so that a column
// with a duplicate or outside position is still offered.
ColumnLists FillColumnLists(const std::vector<std::int32_t>& order);
// "%02d:%s" of the column's index and title; the hidden list sorts by it.
std::string ColumnItemText(int column, const char* title);
// The order after OK: item i of the shown list (read back as the leading
// number of its text) at position i, every other column -1.
std::vector<std::int32_t> OrderFromShownTexts(const std::vector<std::string>& shownTexts, std::size_t columnCount);
// Every column shown, in the plug-in's order.
std::vector<std::int32_t> PluginColumnOrder(std::size_t columnCount);
