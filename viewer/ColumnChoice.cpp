/*
 * Converts a tab's per-column position vector into the dialog's two lists, and converts the shown
 * list's item texts back into positions.
 */
#include "viewer/ColumnChoice.h"

#include <cstdio>

#include "viewer/util/TextUtil.h"

ColumnLists FillColumnLists(const std::vector<std::int32_t>& order) {
  ColumnLists lists;
  const int count = static_cast<int>(order.size());
  std::vector<bool> placed(order.size(), false);
  // For each position the first matching column wins. Example: order {1, -1, 0} gives shown {2, 0}
  // and hidden {1}.
  for (int position = 0; position < count; ++position) {
    for (int column = 0; column < count; ++column) {
      if (order[column] != position) continue;
      lists.shown.push_back(column);
      placed[column] = true;
      break;
    }
  }
  for (int column = 0; column < count; ++column) {
    if (!placed[column]) lists.hidden.push_back(column);
  }
  return lists;
}

std::string ColumnItemText(int column, const char* title) {
  char text[160];
  std::snprintf(text, sizeof text, "%02d:%s", column, title);
  return text;
}

std::vector<std::int32_t> OrderFromShownTexts(const std::vector<std::string>& shownTexts, std::size_t columnCount) {
  std::vector<std::int32_t> order(columnCount, -1);
  for (std::size_t i = 0; i < shownTexts.size(); ++i) {
    std::int64_t column = ParseInt64(shownTexts[i].c_str(), false);
    // Texts whose number falls outside the column range are skipped, and a column named twice
    // keeps the later position.
    if (column >= 0 && static_cast<std::size_t>(column) < columnCount) order[column] = static_cast<std::int32_t>(i);
  }
  return order;
}

std::vector<std::int32_t> PluginColumnOrder(std::size_t columnCount) {
  std::vector<std::int32_t> order(columnCount);
  for (std::size_t c = 0; c < columnCount; ++c) order[c] = static_cast<std::int32_t>(c);
  return order;
}
