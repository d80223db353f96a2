/*
 * Builds and projects a grid mesh. The constructor sizes the point and vertex arrays, writes the
 * index buffer once from GridIndices and can spread texture coordinates. SetRect places the
 * points, and BuildVertices projects each one through ViewProjection and copies the result into
 * the vertex buffer for drawing. Without a current render device both device buffers stay null,
 * and BuildVertices then updates only the vertex array it returns.
 */
#include "engine/SpriteGrid.h"

#include "engine/DeviceLock.h"
#include "engine/GraphicsDevice.h"
#include "engine/Sprite.h"

std::vector<std::uint16_t> GridIndices(int cols, int rows) {
  std::vector<std::uint16_t> indices;
  indices.reserve(static_cast<std::size_t>(6 * (cols - 1) * (rows - 1)));
  for (int i = 0; i + 1 < rows; ++i) {
    for (int k = 0; k + 1 < cols; ++k) {
      // With cols 3, cell (0, 0) has a 0, b 1, c 3 and d 4, giving the triangles 0,3,1 and 3,1,4.
      // The indices are 16-bit, so point numbers above 65535 wrap.
      auto a = static_cast<std::uint16_t>(i * cols + k);
      auto b = static_cast<std::uint16_t>(a + 1);
      auto c = static_cast<std::uint16_t>((i + 1) * cols + k);
      auto d = static_cast<std::uint16_t>(c + 1);
      indices.insert(indices.end(), {a, c, b, c, b, d});
    }
  }
  return indices;
}

SpriteGrid::SpriteGrid(int cols, int rows, bool defaultTexCoords)
    : cols(cols),
      rows(rows),
      points(TypedBuffer<GridPoint>::CopyOf(nullptr, PointCount())),
      vertices(TypedBuffer<Vertex>::CopyOf(nullptr, PointCount())),
      view(&gGraphicsDevice->View()),
      backBufferWidth(gGraphicsDevice->BackBufferWidth()),
      backBufferHeight(gGraphicsDevice->BackBufferHeight()) {
  InitPerspective(backBufferWidth, backBufferHeight);
  std::vector<std::uint16_t> indices = GridIndices(cols, rows);
  if (RenderDevice* device = CurrentRenderDevice()) {
    DeviceLockScope lock(gDeviceLock);
    vertexBuffer = device->CreateVertexBuffer(PointCount());
    indexBuffer = device->CreateIndexBuffer(static_cast<std::uint32_t>(indices.size()));
  }
  // The indices never change, so they are written only here; BuildVertices refills only the
  // vertices.
  if (indexBuffer != nullptr) indexBuffer->Fill(indices.data(), static_cast<std::uint32_t>(indices.size()));

  for (std::uint32_t n = 0; n < PointCount(); ++n) {
    vertices.Data()[n] = Vertex{0.0f, 0.0f, 0.0f, 1.0f, 0xFFFFFFFF, 0.0f, 0.0f};
    points.Data()[n] = GridPoint{0.0f, 0.0f, 0.0f, 0xFFFFFFFF, 0.0f, 0.0f};
  }
  if (defaultTexCoords) {
    for (int i = 0; i < rows; ++i) {
      for (int j = 0; j < cols; ++j) {
        GridPoint& p = Point(i, j);
        p.u = static_cast<float>(j) / static_cast<float>(cols - 1);
        // v runs from 1 on row 0 down to 0 on the last row; with 3 rows, row 1 gets v 0.5.
        p.v = static_cast<float>(rows - 1 - i) / static_cast<float>(rows - 1);
      }
    }
  }
}

SpriteGrid::~SpriteGrid() = default;

void SpriteGrid::SetRect(float left, float top, float right, float bottom) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      GridPoint& p = Point(i, j);
      // With cols 3 between left 0 and right 100, the columns sit at x 0, 50 and 100.
      p.x = left + (right - left) * static_cast<float>(j) / static_cast<float>(cols - 1);
      p.y = bottom + (top - bottom) * static_cast<float>(i) / static_cast<float>(rows - 1);
    }
  }
}

const Vertex* SpriteGrid::BuildVertices() {
  const ViewProjection projection(*view, backBufferWidth, backBufferHeight);
  for (std::uint32_t n = 0; n < PointCount(); ++n) {
    const GridPoint& p = points.Data()[n];
    Vertex& vertex = vertices.Data()[n];
    vertex = projection.Project(p.x, p.y, p.depth, nullptr);
    vertex.colour = p.colour;
    vertex.u = p.u;
    vertex.v = p.v;
  }
  // The whole vertex array is copied to the device buffer on each call.
  if (vertexBuffer != nullptr) vertexBuffer->Fill(vertices.Data(), PointCount());
  return vertices.Data();
}
