#pragma once
// The check a picture's two blocks pass before GDI reads them: a BITMAPINFO
// block (40-byte header, bit-field masks, colour table) and the pixel rows.
// Blocks come from outside libraries, so nothing in them is trusted. No
// Windows header here, so the tests and fuzzers reach it on every host.
#include <cstdint>

// True when the info block of infoSize bytes holds a 40-byte header of a
// picture of plain rows (uncompressed, or bit fields at 16 or 32 bits) with
// width > 0 and height != 0, its masks and the colour table the header
// claims, and a bits block of bitsSize bytes holds every row.
bool DibBlocksFit(const std::uint8_t* info, std::uint64_t infoSize, std::uint64_t bitsSize);
