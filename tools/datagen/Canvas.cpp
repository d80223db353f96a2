/*
 * Keeps width by height pixels in one row-major vector indexed y*width+x. FillRect and Blend clip
 * through Contains, and WritePng passes the rows top to bottom to libpng as 8-bit RGBA.
 */
#include "tools/datagen/Canvas.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Canvas::FillRect(int x, int y, int width, int height, Rgba colour) {
  // A rectangle may lie partly or wholly off the canvas; those pixels are skipped.
  for (int row = y; row < y + height; ++row)
    for (int col = x; col < x + width; ++col)
      if (Contains(col, row)) At(col, row) = colour;
}

void Canvas::Blend(int x, int y, Rgba colour, int coverage) {
  if (!Contains(x, y) || coverage <= 0) return;
  Rgba& p = At(x, y);
  auto mix = [coverage](int under, int over) {
    // A weighted average that truncates: under 0, over 255, coverage 128 gives 128. Coverage 255
    // gives the colour exactly.
    return static_cast<std::uint8_t>((under * (255 - coverage) + over * coverage) / 255);
  };
  p.r = mix(p.r, colour.r);
  p.g = mix(p.g, colour.g);
  p.b = mix(p.b, colour.b);
  p.a = mix(p.a, colour.a);
}

void Canvas::WritePng(const std::string& path) const {
  // fclose runs on every exit, including the throws below.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng could not start for " + path);
  }
  // libpng jumps back here on error; its structs are freed before throwing.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed on " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height_; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels_[static_cast<size_t>(y) * width_]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}
