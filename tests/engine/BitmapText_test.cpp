#include "engine/BitmapText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Transform2D.h"
#include "tests/support/EngineFixture.h"

namespace {

class BitmapTextTest : public EngineTest {
 protected:
  BitmapTextTest() {
    for (const char* path : {"Img\\char.png", "Img\\System\\END.png", "Img\\System\\shikaku.png"})
      folder.Write(path, PngHeader(64, 64));
    StartEngine();
    Device().BeginScene();
  }
  // Left, top, right and bottom of draw call i in view units (the view is
  // the 640 x 480 back buffer, y flipped).
  void ExpectQuad(std::size_t i, float left, float top, float right, float bottom) {
    const Vertex* v = Device().VerticesOf(Device().Draws().at(i));
    EXPECT_FLOAT_EQ(left, v[0].x);
    // Device y grows upwards, so a top of 66 is expected at y 480 - 66 = 414.
    EXPECT_FLOAT_EQ(480.0f - top, v[0].y);
    EXPECT_FLOAT_EQ(right, v[3].x);
    EXPECT_FLOAT_EQ(480.0f - bottom, v[3].y);
  }
};

TEST_F(BitmapTextTest, EachAlignmentPlacesTheLineAroundX) {
  // Each glyph is 16 wide with a 12 advance, so "ABC" is 40 wide. Left alignment starts the line
  // at x 100; right alignment ends it there, so it starts at 60; centre alignment starts it 20
  // before x, at 80.
  const struct {
    int alignment;
    float firstLeft;
  } cases[] = {{BitmapText::kLeft, 100.0f}, {BitmapText::kRight, 60.0f}, {BitmapText::kCentre, 80.0f}};
  for (const auto& c : cases) {
    BitmapText text;
    text.SetLayout(16.0f, 12.0f, c.alignment);
    text.SetText("ABC");  // 2 x 12 + 16 = 40 wide
    Device().BeginScene();
    text.Draw(100.0f, 50.0f, 0x80FF0000, nullptr);
    ASSERT_EQ(3u, Device().Draws().size()) << c.alignment;
    for (std::size_t i = 0; i < 3; ++i) {
      float left = c.firstLeft + 12.0f * static_cast<float>(i);
      // Each quad is 16 high and sits on y 50, so its top is at 66.
      ExpectQuad(i, left, 66.0f, left + 16.0f, 50.0f);
      const DrawCall& call = Device().Draws()[i];
      // Plain draws: colour mode 0, blend mode 0, and the given ARGB on all four corners
      // unchanged.
      EXPECT_EQ(0, call.colourMode);
      EXPECT_EQ(0, call.blendMode);
      for (int corner = 0; corner < 4; ++corner) EXPECT_EQ(0x80FF0000u, Device().VerticesOf(call)[corner].colour);
    }
  }
}

TEST_F(BitmapTextTest, BytesTakeTheirSheetCellAndControlBytesTheirPictures) {
  BitmapText text;
  text.SetLayout(16.0f, 16.0f, BitmapText::kLeft);
  text.SetText(std::string("A \x7F") + BitmapText::kEndMark + BitmapText::kBoxMark);
  text.Draw(0.0f, 0.0f, 0xFFFFFFFF, nullptr);
  const auto& draws = Device().Draws();
  ASSERT_EQ(5u, draws.size());
  // The sheet holds six columns of sixteen rows, filled column by column from ' '. 'A' is cell
  // 0x41 - 0x20 = 33, so column 33 / 16 = 2 and row 33 % 16 = 1. 0x7F is cell 95: column 5, row
  // 15. Each of the two marks draws its own whole picture instead of a sheet cell.
  const struct {
    const char* texture;
    float u0, v0, u1, v1;
  } expected[] = {
      {"Img\\char.png", 2 * 0.16666667f, 1 / 16.0f, 3 * 0.16666667f, 2 / 16.0f},  // 'A': column 2, row 1
      {"Img\\char.png", 0.0f, 0.0f, 0.16666667f, 1 / 16.0f},                      // ' ': the first cell
      {"Img\\char.png", 5 * 0.16666667f, 15 / 16.0f, 6 * 0.16666667f, 1.0f},      // 0x7F: the last cell
      {"Img\\System\\END.png", 0.0f, 0.0f, 1.0f, 1.0f},
      {"Img\\System\\shikaku.png", 0.0f, 0.0f, 1.0f, 1.0f},
  };
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const Vertex* v = Device().VerticesOf(draws[i]);
    EXPECT_EQ(expected[i].texture, HeadlessRenderDevice::TextureOf(draws[i])) << i;
    EXPECT_FLOAT_EQ(expected[i].u0, v[0].u) << i;
    EXPECT_FLOAT_EQ(expected[i].v0, v[0].v) << i;
    EXPECT_FLOAT_EQ(expected[i].u1, v[3].u) << i;
    EXPECT_FLOAT_EQ(expected[i].v1, v[3].v) << i;
    EXPECT_EQ(samp::kBorder, draws[i].addressU) << i;  // no wrapping into the next cell
  }
}

TEST_F(BitmapTextTest, TransformMovesAndTintsEveryQuadAndEmptyTextDrawsNothing) {
  BitmapText text;
  text.SetLayout(10.0f, 10.0f, BitmapText::kLeft);
  text.Draw(0.0f, 0.0f, 0xFFFFFFFF, nullptr);
  EXPECT_TRUE(Device().Draws().empty());

  // Two digits padded with '0' give "07", so two quads.
  text.SetNumber(7, 2, '0');
  Transform2D shift;
  shift.SetTranslation(5.0f, 100.0f);
  shift.colour = 0x80FFFFFF;
  // The translation adds to the draw position: 20 + 5 = 25 and 0 + 100 = 100, and the 10-high cell
  // reaches 110.
  text.Draw(20.0f, 0.0f, 0xFF00FF00, &shift);
  ASSERT_EQ(2u, Device().Draws().size());
  ExpectQuad(0, 25.0f, 110.0f, 35.0f, 100.0f);
  ExpectQuad(1, 35.0f, 110.0f, 45.0f, 100.0f);
  // Draw colour and transform colour multiply channel by channel, matching products shifted down
  // by eight: alpha 0xFF x 0x80 >> 8 = 0x7F, green 0xFF x 0xFF >> 8 = 0xFE.
  EXPECT_EQ(0x7F00FE00u, Device().VerticesOf(Device().Draws()[1])[0].colour);
}

}  // namespace
