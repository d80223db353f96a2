#pragma once
// An RGBA picture in memory, rows top to bottom, written out as PNG.
#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Canvas {
 public:
  Canvas(int width, int height, Rgba fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  void FillRect(int x, int y, int width, int height, Rgba colour);
  // Lays colour over the pixel with the given coverage (0..255).
  void Blend(int x, int y, Rgba colour, int coverage);
  // Throws std::runtime_error when the file cannot be written.
  void WritePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};
