/*
 * Tests Sprite, a quad of four corners given as left, top, right and bottom in 640 × 480 view
 * units with y pointing up. Each corner has its own position, depth, colour and alpha, and the
 * quad has a texture rectangle. BuildVertices maps the corners to back-buffer pixels with y
 * flipped, then pulls each one toward the centre by 800 / (depth + 800), which also becomes its
 * rhw. Rotation, scaling and translation work about the quad's centre, either in place or into
 * another sprite. Transform2D packs such steps together with a colour, ModulateColor multiplies
 * colours, and Polyline5 holds five points spread evenly along a line.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Sprite.h"
#include "engine/Transform2D.h"
#include "engine/Vec2.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Pixel {
  float x;
  float y;
};

void ExpectVertex(const Vertex& v, Pixel expected, float rhw) {
  // A thousandth of a pixel absorbs float rounding in the projection, while rhw is compared to
  // float precision.
  EXPECT_NEAR(v.x, expected.x, 1e-3f);
  EXPECT_NEAR(v.y, expected.y, 1e-3f);
  EXPECT_FLOAT_EQ(v.rhw, rhw);
}

TEST_F(EngineTest, ProjectionMapsTheViewOntoEitherBackBuffer) {
  const struct {
    bool smallScreen;
    float w;
    float h;
  } sizes[] = {{true, 640, 480}, {false, 800, 600}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.w);
    StartEngine({size.smallScreen});
    Sprite whole(0, 480, 640, 0);
    const Vertex* v = whole.BuildVertices();
    // View (0, 480), the left-top corner, maps to pixel (0, 0). At 800 × 600 the 640 × 480 view is
    // stretched to fill the buffer.
    ExpectVertex(v[0], {0, 0}, 1.0f);
    ExpectVertex(v[1], {size.w, 0}, 1.0f);
    ExpectVertex(v[2], {0, size.h}, 1.0f);
    ExpectVertex(v[3], {size.w, size.h}, 1.0f);

    // Depth pulls toward the back buffer's centre by 800 / (depth + 800).
    Sprite deep(0, 480, 640, 0);
    // Corner 0 at depth 800 gets a factor of 800 / 1600 = 0.5, so it moves halfway from (0, 0)
    // toward the centre, to (w/4, h/4). Corner 1 at depth -400 gets 800 / 400 = 2, so it is pushed
    // out to (1.5w, -h/2).
    deep.SetDepths(800, -400, 0, 800);
    v = deep.BuildVertices();
    ExpectVertex(v[0], {size.w / 4, size.h / 4}, 0.5f);
    ExpectVertex(v[1], {size.w * 1.5f, -size.h / 2}, 2.0f);
    ExpectVertex(v[3], {size.w * 0.75f, size.h * 0.75f}, 0.5f);
  }
}

TEST_F(EngineTest, VerticesCarryCornerColoursAndTheTextureRectangle) {
  StartEngine();
  Sprite sprite(10, 20, 30, 0);
  sprite.SetColors(1, 2, 3, 4);
  // Alpha fills the top byte of each corner's colour, above the 24-bit colour set before it, so
  // 0x10 with 1 gives 0x10000001.
  sprite.SetAlphas(0x10, 0x20, 0x30, 0x40);
  sprite.texRect = {0.25f, 0.5f, 0.75f, 1.0f};
  const Vertex* v = sprite.BuildVertices();
  const std::uint32_t colours[4] = {0x10000001, 0x20000002, 0x30000003, 0x40000004};
  // Vertices run left-top, right-top, left-bottom, right-bottom, and take u and v from texRect's
  // left, top, right and bottom to match. z is always 0.
  const float us[4] = {0.25f, 0.75f, 0.25f, 0.75f};
  const float vs[4] = {0.5f, 0.5f, 1.0f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(v[i].colour, colours[i]);
    EXPECT_EQ(v[i].u, us[i]);
    EXPECT_EQ(v[i].v, vs[i]);
    EXPECT_EQ(v[i].z, 0.0f);
  }
}

TEST_F(EngineTest, RotationTurnsCounterClockwiseAboutTheCentre) {
  StartEngine();
  Sprite sprite(100, 300, 200, 250);  // centre (150, 275)
  Sprite quarter;
  // With y up, angle 1024 turns a quarter counter-clockwise, (x, y) to (-y, x). The offset (-50,
  // 25) becomes (-25, -50), which is (125, 225) absolute. false writes the result into quarter
  // only.
  sprite.Rotated(quarter, 1024, false);
  // The left-top corner (-50, +25 from the centre) goes to (-25, -50).
  EXPECT_NEAR(quarter.cornerX[0], 125.0f, 1e-3f);
  EXPECT_NEAR(quarter.cornerY[0], 225.0f, 1e-3f);
  EXPECT_EQ(sprite.cornerX[0], 100.0f);  // not in place: unchanged

  Sprite full;
  // 4096 is a whole turn, so every corner comes back to where it was, up to rounding.
  sprite.Rotated(full, 4096, true);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(full.cornerX[i], sprite.cornerX[i], 1e-3f);
    EXPECT_NEAR(full.cornerY[i], sprite.cornerY[i], 1e-3f);
  }

  // About a vertical axis: a quarter turn puts the right edge 50 units deep
  // and the left edge 50 units toward the viewer.
  Sprite card(100, 300, 200, 250);
  // The same sprite is both source and target here. The right corner at +50 from centre swings
  // onto x = 150 at depth 50, the left corner comes to depth -50, and y does not change.
  card.RotatedDepth(card, 1024, true);
  EXPECT_NEAR(card.cornerX[1], 150.0f, 1e-3f);
  EXPECT_NEAR(card.cornerDepth[1], 50.0f, 1e-3f);
  EXPECT_NEAR(card.cornerDepth[0], -50.0f, 1e-3f);
  EXPECT_EQ(card.cornerY[1], 300.0f);
}

TEST_F(EngineTest, ScaleAndTranslateWorkAboutTheCentre) {
  StartEngine();
  Sprite sprite(100, 300, 200, 200);
  Sprite out;
  // About the centre (150, 250), corner 0 goes from (100, 300) to (50, 275) and is then moved to
  // (55, 270) in out. The sprite itself shows only the scaling: its right-bottom x is 150 + 2 × 50
  // = 250.
  sprite.Scaled(out, 2.0f, 0.5f, true).Translated(out, 5, -5, true);
  EXPECT_EQ(out.cornerX[0], 55.0f);
  EXPECT_EQ(out.cornerY[0], 270.0f);
  EXPECT_EQ(sprite.cornerX[3], 250.0f);  // in place: both changed
}

class ShiftWarp : public ScreenWarp {
 public:
  // A ScreenWarp moves each flat point before the depth pull. BuildVertices consults it through
  // gScreenWarp.
  float MapX(float x, float) override { return x + 10; }
  float MapY(float, float y) override { return y * 2; }
};

TEST_F(EngineTest, AScreenWarpMovesTheFlatPointBeforeTheDepthPull) {
  StartEngine();
  ShiftWarp warp;
  gScreenWarp = &warp;
  Sprite sprite(100, 480, 200, 380);
  sprite.SetDepths(0, 800, 0, 0);
  const Vertex* v = sprite.BuildVertices();
  // The warp is cleared right after building, so it cannot affect later sprites.
  gScreenWarp = nullptr;
  // Corner 0 is flat (100, 0), warped to (110, 0). Corner 1, flat (200, 0) and warped to (210, 0),
  // has depth 800, so it moves halfway toward the centre (320, 240). Corner 2 is flat (100, 100),
  // warped to (110, 200).
  ExpectVertex(v[0], {110, 0}, 1.0f);
  ExpectVertex(v[1], {320 + (210 - 320) * 0.5f, 240 + (0 - 240) * 0.5f}, 0.5f);
  ExpectVertex(v[2], {110, 200}, 1.0f);
}

TEST(ModulateColor, MultipliesChannelsAndLetsWhitePass) {
  const struct {
    std::uint32_t a, b, product;
  } cases[] = {
      {0xFFFFFFFF, 0x12345678, 0x12345678},
      {0x12345678, 0xFFFFFFFF, 0x12345678},
      {0x80808080, 0x80808080, 0x40404040},
      {0xFF00FF80, 0x80FFFF00, 0x7F00FE00},
  };
  // Channels are multiplied and shifted down by 8: (0x80 × 0x80) >> 8 = 0x40, (0xFF × 0x80) >> 8 =
  // 0x7F, and (0xFF × 0xFF) >> 8 = 0xFE. An all-white operand instead returns the other colour
  // unchanged.
  for (const auto& c : cases) EXPECT_EQ(ModulateColor(c.a, c.b), c.product) << std::hex << c.a << " x " << c.b;
}

TEST_F(EngineTest, TransformsCombineWithTheOtherAppliedFirst) {
  StartEngine();
  Transform2D move;
  move.SetTranslation(100, 0);
  Transform2D turn;
  turn.SetRotation(1024, 0, 0);
  turn.colour = 0x80808080;
  Transform2D both;
  // Combine writes into both a transform that applies turn first and then move.
  move.Combine(both, turn);  // turn, then move
  EXPECT_EQ(both.colour, 0x80808080u);

  Sprite sprite(10, 0, 20, 0);
  sprite.SetColor(0x80FF0000);
  sprite.texRect = {0, 0, 2, 2};
  sprite.SetDepth(5);
  Sprite out;
  both.Apply(out, sprite);
  EXPECT_NEAR(out.cornerX[0], 100.0f, 1e-3f);  // (10, 0) turned to (0, 10), then moved
  EXPECT_NEAR(out.cornerY[0], 10.0f, 1e-3f);
  // The sprite's 0x80FF0000 is multiplied by the transform's 0x80808080: alpha (0x80 × 0x80) >> 8
  // = 0x40 and red (0xFF × 0x80) >> 8 = 0x7F.
  EXPECT_EQ(out.cornerColor[0], 0x407F0000u);
  EXPECT_EQ(out.texRect.right, 2.0f);
  EXPECT_EQ(out.cornerDepth[2], 5.0f);

  Transform2D scale;
  scale.SetScale(2, 3, 10, 10);
  // Scaling is about (10, 10), so right-top (20, 0) goes to x = 10 + 2 × 10 = 30 and y = 10 + 3 ×
  // (0 - 10) = -20.
  scale.ApplyInPlace(sprite);
  EXPECT_EQ(sprite.cornerX[1], 30.0f);
  EXPECT_EQ(sprite.cornerY[1], -20.0f);
}

TEST(Polyline5, SpreadsALineInQuartersAndAveragesBySums) {
  Polyline5 line;
  // The five points sit at quarters of the line, so point 1 of (0, 0) to (8, -4) is (2, -1) and
  // point 4 is the end point.
  line.SetLine(0, 0, 8, -4);
  EXPECT_EQ(line.points[1].x, 2.0f);
  EXPECT_EQ(line.points[4].y, -4.0f);
  line += Polyline5(Vec2{2, 2});
  line /= 2.0f;
  // Adding a Polyline5 built from one Vec2 adds that vector to every point, so point 2 goes from
  // (4, -2) to (6, 0), and halving gives (3, 0).
  EXPECT_EQ(line.points[2].x, 3.0f);
  EXPECT_EQ(line.points[2].y, 0.0f);
  EXPECT_FLOAT_EQ((Vec2{3, 6} / 3).y, 2.0f);
}

}  // namespace
