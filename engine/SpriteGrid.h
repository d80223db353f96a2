#pragma once
// A mesh of cols x rows points drawn as one indexed triangle list with a
// Drawable's texture (Drawable::RenderGrid), for backgrounds and
// distortions. Users shape it by writing the points directly.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ByteBuffer.h"
#include "engine/RenderDevice.h"

struct ViewRect;

struct GridPoint {
  float x;  // view units
  float y;
  float depth;
  std::uint32_t colour;
  float u;
  float v;
};

// The six indices a, c, b, c, b, d of every cell, row by row, where a is the
// cell's corner on the lower row, b the next point, c and d the points above.
std::vector<std::uint16_t> GridIndices(int cols, int rows);

class SpriteGrid {
 public:
  // cols and rows at least 2. With default texture coordinates the points
  // spread the whole texture (the bottom row samples its bottom).
  SpriteGrid(int cols, int rows, bool defaultTexCoords = true);
  SpriteGrid(const SpriteGrid&) = delete;
  SpriteGrid& operator=(const SpriteGrid&) = delete;
  virtual ~SpriteGrid();

  // Spreads the positions evenly: row 0 on the bottom edge, the last row on
  // the top edge. Depth, colour and texture coordinates stay.
  void SetRect(float left, float top, float right, float bottom);
  GridPoint& Point(int row, int col) { return points.Data()[row * cols + col]; }

  // Projects every point like a Sprite corner (never warped) and fills the
  // vertex buffer; returns the vertices.
  const Vertex* BuildVertices();

  std::uint32_t PointCount() const { return static_cast<std::uint32_t>(cols * rows); }
  std::uint32_t TriangleCount() const { return static_cast<std::uint32_t>(2 * (cols - 1) * (rows - 1)); }

  int cols;
  int rows;
  TypedBuffer<GridPoint> points;
  TypedBuffer<Vertex> vertices;
  std::unique_ptr<VertexBuffer> vertexBuffer;
  std::unique_ptr<IndexBuffer> indexBuffer;
  const ViewRect* view;
  float backBufferWidth;
  float backBufferHeight;
};
