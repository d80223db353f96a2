/*
 * The base DibReader declines every file: Accept answers 0, and neither read sets an output.
 */
#include "plugins/shared/DibReader.h"

int DibReader::Accept(const std::uint8_t*, std::uint32_t, const char*) { return 0; }

bool DibReader::InfoHeader(const std::uint8_t*, std::uint32_t, BITMAPINFOHEADER*) { return false; }

bool DibReader::Image(const std::uint8_t*, std::uint32_t, HLOCAL*, HLOCAL*) { return false; }
