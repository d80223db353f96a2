/*
 * Holds a plug-in tab's column records beside a parallel order vector that gives each column's
 * display position, -1 when hidden. ReadTable resets every position to -1, so no column shows
 * until SetOrder or ReplaceOrder follows.
 */
#include "viewer/TabColumns.h"

#include "viewer/ColumnPositions.h"

void TabColumns::ReadTable(const ColumnInfo* table, std::size_t maxRecords) {
  columns_.clear();
  for (std::size_t i = 0; i < maxRecords && table[i].title[0] != '\0'; ++i) {
    ColumnInfo column = table[i];
    // The copy's title is forced to end in NUL, so a title that fills its array is still a
    // terminated text.
    column.title[sizeof column.title - 1] = '\0';
    if (column.alignment > 2) column.alignment = 0;
    if (column.sortKind > 2) column.sortKind = 0;
    if (column.hostField > 8) column.hostField = 0;
    columns_.push_back(column);
  }
  order_.assign(columns_.size(), -1);
}

void TabColumns::SetOrder(const char* positionsText) { order_ = ParseColumnPositions(positionsText, columns_.size()); }

void TabColumns::WriteOrder(char* text, std::size_t size) const { FormatColumnPositions(order_, text, size); }

void TabColumns::ReplaceOrder(const std::vector<std::int32_t>& order) {
  order_ = order;
  // Entries past the column count are cut off, and missing ones are filled with -1, leaving one
  // entry per column.
  order_.resize(columns_.size(), -1);
}

int TabColumns::ColumnAt(int position) const {
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (order_[i] == position) return static_cast<int>(i);
  }
  return -1;
}

std::vector<int> TabColumns::Shown() const {
  std::vector<int> shown;
  for (int position = 0; position < Count(); ++position) {
    int column = ColumnAt(position);
    // A gap stops the walk: with positions 0 and 2 held, only the column at 0 is shown.
    if (column < 0) break;
    shown.push_back(column);
  }
  return shown;
}

ListSort TabColumns::SortModeOf(int column) const {
  switch (columns_[column].sortKind) {
    case 1: return kSortIntegerCommas;
    case 2: return kSortReal;
    default: return kSortLocaleText;
  }
}

void TabColumns::Clear() {
  columns_.clear();
  order_.clear();
}
