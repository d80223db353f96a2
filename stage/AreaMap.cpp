/*
 * Sizes the cell grid of an area, looks cells up with bounds checks, and resets its blocks. Cells
 * are stored column by column, indexed [column][row].
 */
#include "stage/AreaMap.h"

void AreaMap::SetSize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  // A new grid replaces the old one, and every cell starts as an empty handle.
  columns = ArrayHandle<ArrayHandle<Handle<Block>>>(new ArrayHandle<Handle<Block>>[newWidth],
                                                    static_cast<std::uint32_t>(newWidth));
  for (int c = 0; c < newWidth; ++c)
    columns[c] = ArrayHandle<Handle<Block>>(new Handle<Block>[newHeight], static_cast<std::uint32_t>(newHeight));
}

Handle<Block>* AreaMap::Cell(int column, int row) const {
  // Negative or past-edge coordinates give null, and BlockAt relies on this to answer null outside
  // the map.
  if (column < 0 || row < 0 || column >= width || row >= height) return nullptr;
  return &columns[column][row];
}

Block* AreaMap::BlockAt(int column, int row) const {
  Handle<Block>* cell = Cell(column, row);
  return cell != nullptr ? cell->Get() : nullptr;
}

void AreaMap::ResetBlocks() {
  for (int c = 0; c < width; ++c)
    for (int r = 0; r < height; ++r)
      if (Block* block = BlockAt(c, r)) block->Reset();
}
