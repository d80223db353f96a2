#pragma once
// Turning a copy of the back buffer into a 24-bit bottom-up BMP file in
// memory, optionally as a single-hue picture of its brightness.
#include <cstdint>
#include <vector>

#include "engine/RenderDevice.h"

struct TintRgb {
  int r;
  int g;
  int b;
};

// The colour of hue (degrees, any integer) at saturation percent / 100 and
// full value, in integer steps.
TintRgb TintColour(int hue, int percent);

// The surface as a BMP file: its real size, rows padded to 4 bytes, pixels
// converted from 32-bit and the 16-bit back-buffer formats (any other format
// reads as black). With tint set each pixel is max(r, g, b) x the tint.
std::vector<std::uint8_t> BuildCaptureBitmap(const SurfaceCopy& surface, int hue, int percent, bool tint);
