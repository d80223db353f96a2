#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/datagen/Makers.h"

namespace {

Rgba ColourFromText(const AssetLine& line, const std::string& text) {
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw std::runtime_error(line.table + ":" + std::to_string(line.lineNumber) + ": colours must be RRGGBB");
  unsigned long value = std::stoul(text, nullptr, 16);
  return Rgba{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
              static_cast<std::uint8_t>(value), 255};
}

// A mid-bright colour picked by the path, so neighbouring pictures differ.
Rgba ColourFromPath(const std::string& path) {
  std::uint32_t h = PathHash(path);
  return Rgba{static_cast<std::uint8_t>(64 + (h & 0x7F)), static_cast<std::uint8_t>(64 + ((h >> 8) & 0x7F)),
              static_cast<std::uint8_t>(64 + ((h >> 16) & 0x7F)), 255};
}

std::string FileNameOf(const std::string& path) {
  size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The square of how far a pixel lies from the picture's centre, 1 on the
// oval that fills the picture.
double OvalRadiusSquared(const Canvas& canvas, int x, int y) {
  const double rx = canvas.Width() / 2.0;
  const double ry = canvas.Height() / 2.0;
  const double dx = (x + 0.5 - rx) / rx;
  const double dy = (y + 0.5 - ry) / ry;
  return dx * dx + dy * dy;
}

// Pictures drawn over others (eyes, petals, clouds): transparent outside
// the oval that fills the picture.
void ClearOutsideOval(Canvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (OvalRadiusSquared(canvas, x, y) > 1.0) canvas.At(x, y) = Rgba{0, 0, 0, 0};
}

// A vignette (shape=hole): the fill colour at the edges, fading out toward
// a clear oval in the middle; no border or label.
void CutHole(Canvas& canvas, Rgba fill) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const double opacity = std::clamp((std::sqrt(OvalRadiusSquared(canvas, x, y)) - 0.5) / 0.5, 0.0, 1.0);
      canvas.At(x, y) = Rgba{fill.r, fill.g, fill.b, static_cast<std::uint8_t>(fill.a * opacity)};
    }
  }
}

// skyline=H1,H2,...: the picture split into as many equal columns, each
// kept only up to its height in pixels above the bottom edge and clear over
// it (a row of pipes of different heights, a figure in the lower part of a
// tall picture).
void ClearAboveSkyline(const AssetLine& line, const std::string& text, Canvas& canvas) {
  std::vector<int> heights;
  std::istringstream list(text);
  for (std::string item; std::getline(list, item, ',');) {
    size_t used = 0;
    int height = -1;
    try {
      height = std::stoi(item, &used);
    } catch (const std::exception&) {
    }
    if (used != item.size() || height < 0 || height > canvas.Height())
      throw std::runtime_error(line.table + ":" + std::to_string(line.lineNumber) +
                               ": skyline heights are pixels within the picture, separated by commas");
    heights.push_back(height);
  }
  const int columns = static_cast<int>(heights.size());
  for (int x = 0; x < canvas.Width(); ++x) {
    const int kept = heights[static_cast<size_t>(x * columns / canvas.Width())];
    for (int y = 0; y < canvas.Height() - kept; ++y) canvas.At(x, y) = Rgba{0, 0, 0, 0};
  }
}

}  // namespace

void MakeImage(const AssetLine& line, const std::string& outPath, MakerContext& context) {
  int width = 0, height = 0;
  line.SizeParam("size", width, height);
  std::string colourText = line.Param("color");
  Rgba fill = colourText.empty() ? ColourFromPath(line.path) : ColourFromText(line, colourText);
  fill.a = static_cast<std::uint8_t>(std::clamp(line.IntParam("alpha", 255), 0, 255));
  Canvas canvas(width, height, fill);
  if (line.Param("shape") == "hole") {
    CutHole(canvas, fill);
    canvas.WritePng(outPath);
    return;
  }
  const std::string bandText = line.Param("band");
  if (!bandText.empty()) canvas.FillRect(0, 0, width / 4, height, ColourFromText(line, bandText));

  // Lines of a lighter shade every grid pixels show how a picture is
  // stretched, warped or scrolled.
  const int grid = line.IntParam("grid", 0);
  if (grid > 0) {
    const Rgba light{static_cast<std::uint8_t>((fill.r + 255) / 2), static_cast<std::uint8_t>((fill.g + 255) / 2),
                     static_cast<std::uint8_t>((fill.b + 255) / 2), fill.a};
    for (int x = grid; x < width; x += grid) canvas.FillRect(x, 0, 1, height, light);
    for (int y = grid; y < height; y += grid) canvas.FillRect(0, y, width, 1, light);
  }

  const Rgba border{255, 255, 255, 255};
  int edge = std::max(1, std::min(width, height) / 32);
  canvas.FillRect(0, 0, width, edge, border);
  canvas.FillRect(0, height - edge, width, edge, border);
  canvas.FillRect(0, 0, edge, height, border);
  canvas.FillRect(width - edge, 0, edge, height, border);

  // A picture drawn facing one way (face=left) carries a dark mark in its
  // upper corner on that side, clear of the label, so that a mirrored
  // drawing shows.
  if (line.Param("face") == "left")
    canvas.FillRect(edge, edge, std::max(1, width / 4), std::max(1, height / 5), Rgba{0, 0, 0, 255});

  if (line.IntParam("label", 1) != 0) {
    // The largest size at which the name fits; tiny pictures stay unlabelled.
    std::string name = FileNameOf(line.path);
    for (int px = std::min(height / 3, 24); px >= 6; --px) {
      int textWidth = context.font.TextWidth(name, px);
      if (textWidth <= width - 2 * edge - 2) {
        context.font.Draw(canvas, name, (width - textWidth) / 2, (height - px) / 2, px, Rgba{0, 0, 0, 255});
        break;
      }
    }
  }
  if (line.Param("shape") == "oval") ClearOutsideOval(canvas);
  const std::string skyline = line.Param("skyline");
  if (!skyline.empty()) ClearAboveSkyline(line, skyline, canvas);
  canvas.WritePng(outPath);
}
