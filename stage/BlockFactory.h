#pragma once
// The block factory: a new block for the block code of a map cell.
#include <cstdint>

#include "stage/BlockCatalog.h"

class Block;

// A new block for the code, or null (code 0 and codes without a class). The
// caller sets its column, row and code.
Block* CreateBlock(std::uint8_t code);
