#include "engine/Color.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct HueCase {
  std::uint32_t argb;
  float hue;
  int chroma;
  int value;
};

TEST(Color, HueChromaValueTable) {
  const HueCase cases[] = {
      {0xFFFF0000, 360.0f, 255, 255},  // red: green and blue tie for the minimum
      {0xFF00FF00, 120.0f, 255, 255}, {0xFF0000FF, 240.0f, 255, 255},
      {0xFFFFFF00, 60.0f, 255, 255},   // red and green tie for the maximum: green wins
      {0xFF00FFFF, 180.0f, 255, 255},  // green and blue tie: green wins
      {0xFFFF00FF, 300.0f, 255, 255},  // blue and red tie: blue wins
      {0xFF808080, 0.0f, 0, 128},      // grey
      {0x00000000, 0.0f, 0, 0},       {0xFFFF8000, 60.0f * 128 / 255.0f, 255, 255},  // red max, blue min
      {0x80204060, 210.0f, 64, 96},  // blue max, red min: 180 + 60 * 32 / 64
  };
  for (const HueCase& c : cases) {
    Color colour(c.argb);
    EXPECT_FLOAT_EQ(c.hue, colour.Hue()) << std::hex << c.argb;
    EXPECT_EQ(c.chroma, colour.Chroma()) << std::hex << c.argb;
    EXPECT_EQ(c.value, colour.Value()) << std::hex << c.argb;
  }
}

TEST(Color, RotateHueTurnsPrimariesAndKeepsAlpha) {
  const struct {
    std::uint32_t from;
    float degrees;
    std::uint32_t to;
  } cases[] = {
      {0xFFFF0000, 120.0f, 0xFF00FF00},  {0xFFFF0000, 240.0f, 0xFF0000FF}, {0xFFFF0000, 0.0f, 0xFFFF0000},
      {0x40FF0000, -120.0f, 0x400000FF}, {0x12808080, 90.0f, 0x12808080},  // grey keeps its channels
      {0x7FFF0000, 30.0f, 0x7FFF7F00},                                     // sector 0: t = int(30 * 255 / 60)
      {0xFF00FF00, 540.0f, 0xFFFF00FF},
  };
  for (const auto& c : cases) {
    Color colour(c.from);
    colour.RotateHue(c.degrees);
    EXPECT_EQ(c.to, colour.argb) << std::hex << c.from << " by " << c.degrees;
  }
}

TEST(Color, SetHsvCoversEverySector) {
  // Hue 30 + 60 s with chroma 120 and value 200: t = 60, min = 80.
  const std::uint32_t expected[6] = {0xFFC88C50, 0xFF8CC850, 0xFF50C88C, 0xFF508CC8, 0xFF8C50C8, 0xFFC8508C};
  for (int sector = 0; sector < 6; ++sector) {
    Color colour(0xFF000000);
    colour.SetHsv(30.0f + 60.0f * sector, 120, 200);
    EXPECT_EQ(expected[sector], colour.argb) << "sector " << sector;
  }
}

TEST(Color, WrapHueTable) {
  const struct {
    float in;
    float out;
  } cases[] = {{-30.0f, 330.0f}, {725.0f, 5.0f},   {-360.0f, 0.0f}, {360.0f, 0.0f},
               {0.0f, 0.0f},     {359.5f, 359.5f}, {720.0f, 0.0f},  {-725.0f, 355.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.out, WrapHue(c.in)) << c.in;
}

}  // namespace
