#pragma once
// A plug-in tab's columns: the records its plug-in reports and the order in
// which they are shown (the display position of each column, -1 hidden).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plugins/shared/PluginTypes.h"
#include "viewer/util/ListSort.h"

class TabColumns {
 public:
  // Copies the records up to the first one whose title is empty, reading at
  // most maxRecords; unknown alignments, sort kinds and host fields become 0.
  void ReadTable(const ColumnInfo* table, std::size_t maxRecords);
  // The order from the ini text (identity when empty).
  void SetOrder(const char* positionsText);
  // The ini text of the order.
  void WriteOrder(char* text, std::size_t size) const;
  const std::vector<std::int32_t>& Order() const { return order_; }
  // An order chosen by the user; entries beyond the columns are dropped,
  // missing ones hidden.
  void ReplaceOrder(const std::vector<std::int32_t>& order);

  int Count() const { return static_cast<int>(columns_.size()); }
  const ColumnInfo& At(int column) const { return columns_[column]; }
  // The first column shown at this display position, -1 when none.
  int ColumnAt(int position) const;
  // The columns shown, in display order: positions 0, 1, ... up to the first
  // position that no column holds.
  std::vector<int> Shown() const;
  // How the list sorts the column's texts.
  ListSort SortModeOf(int column) const;
  void Clear();

 private:
  std::vector<ColumnInfo> columns_;
  std::vector<std::int32_t> order_;
};
