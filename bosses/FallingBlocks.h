#pragma once
// Floors that give way under a boss fight: a block taken out of its cell
// falls off the screen as a ThrownProp.

// Takes the block of the cell out of the current map of the running stage
// (gGameState) and adds it to the map's effects as a ThrownProp falling
// with gravity 1/32. An empty cell, or one outside the map, is left alone;
// answers whether a block fell.
bool DropBlock(int column, int row);
