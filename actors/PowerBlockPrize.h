#pragma once
// What a power block releases when it pops (the block itself is the
// stage's, stage/PowerBlock.h): the item of its kind into the current map's
// item list, or a white kedama into its actor list.

// kind: 1 broom, 2 orb, 3 meat, 4 white kedama, 5 meat in the dark form
// only; the others release nothing. The item comes out of the cell (column,
// row), the kedama stands on top of it.
void ReleasePowerBlockPrize(int kind, int column, int row);
