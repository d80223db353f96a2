#pragma once
// The one vertex layout of the game: a pre-transformed point in back-buffer
// pixels (y downward) with a colour and one pair of texture coordinates,
// 28 bytes, as the device's XYZRHW | DIFFUSE | TEX1 format lays it out.
#include <cstdint>

struct Vertex {
  float x;
  float y;
  float z;
  float rhw;
  std::uint32_t colour;  // ARGB
  float u;
  float v;
};
static_assert(sizeof(Vertex) == 28, "the device reads 28-byte vertices");

// XYZRHW | DIFFUSE | TEX1.
constexpr std::uint32_t kVertexFormat = 0x004 | 0x040 | 0x100;
