/*
 * Checks TransitionController and its effects on a started engine with the headless device. Frame
 * runs one update and one draw. StripArea and ExpectCorners check the sprites returned by the
 * effects' geometry helpers. Covers the fade's alpha steps and self-removal, which effect each
 * type selects, how durations of 0 and counts past the end behave, and the corner, border and
 * texture maths of the wipe, strip and tile effects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/TransitionController.h"
#include "engine/TransitionEffect.h"
#include "tests/support/EngineFixture.h"

namespace {

class TransitionTest : public EngineTest {
 protected:
  TransitionTest() { StartEngine(); }
  // One logic update and one drawn frame; the number of quads drawn.
  std::size_t Frame() {
    engine->Update();
    engine->Draw();
    return Device().Draws().size();
  }
};

// Twice the signed area of a quad in triangle-strip corner order.
float StripArea(const Sprite& s) {
  // Strip order visits corners 0, 1, 2, 3 as a zigzag; walking 0, 1, 3, 2 goes round the edge, so
  // the shoelace sum gives twice the area.
  const int order[4] = {0, 1, 3, 2};
  float area = 0.0f;
  for (int i = 0; i < 4; ++i) {
    int a = order[i], b = order[(i + 1) % 4];
    area += s.cornerX[a] * s.cornerY[b] - s.cornerX[b] * s.cornerY[a];
  }
  return area;
}

void ExpectCorners(const Sprite& s, std::vector<float> xy) {
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(xy[2 * i], s.cornerX[i], 1e-3f) << "corner " << i;
    EXPECT_NEAR(xy[2 * i + 1], s.cornerY[i], 1e-3f) << "corner " << i;
  }
}

// Over 45 frames exactly 40 draw one quad, with alpha step * 255 / 40; the first is 255 / 40 = 6.
// The task then dies and is removed from the update list.
TEST_F(TransitionTest, AFadeDrawsEveryStepUpToItsDurationThenEndsItself) {
  Handle<TransitionController> fade = gTaskManager->Add(new TransitionController(100));
  EXPECT_EQ(1u, fade->updateOrder);
  fade->Start(0, 40);
  std::vector<int> alphas;
  for (int frame = 0; frame < 45; ++frame) {
    // Alpha is the top byte of the first vertex's colour.
    if (Frame() == 1) alphas.push_back(static_cast<int>(Device().VerticesOf(Device().Draws()[0])[0].colour >> 24));
  }
  ASSERT_EQ(40u, alphas.size());
  for (int step = 1; step <= 40; ++step) EXPECT_EQ(step * 255 / 40, alphas[step - 1]);
  EXPECT_EQ(6, alphas.front());
  EXPECT_TRUE(fade->IsDead());
  EXPECT_EQ(0u, gTaskManager->List().UpdateCount());
}

TEST_F(TransitionTest, EachTypeMakesItsEffectAndAnUnknownTypeKeepsTheLast) {
  const struct {
    int type;
    std::size_t quads;
  } cases[] = {{0, 1}, {3, 1}, {1, 4}, {2, 120}, {4, 300}, {9, 0}};
  for (const auto& c : cases) {
    TransitionController controller(100);
    controller.Start(c.type, 10);
    controller.Update();
    Device().BeginScene();
    controller.Draw();
    EXPECT_EQ(c.quads, Device().Draws().size()) << "type " << c.type;
  }
  TransitionController controller(100);
  controller.Start(1, 10);
  // The unknown type still takes the new duration of 20 but keeps the wipe, so 4 quads are drawn.
  controller.Start(9, 20);
  EXPECT_EQ(20, controller.Duration());
  Device().BeginScene();
  controller.Draw();
  EXPECT_EQ(4u, Device().Draws().size());
}

TEST_F(TransitionTest, ZeroDurationsAndCountsPastTheDurationStillEnd) {
  TransitionController instant(100);
  instant.Start(0, 0);
  Device().BeginScene();
  instant.Draw();  // the end state, no division by zero
  // A duration of 0 draws the end state, fully opaque black, and the next update ends the
  // controller.
  EXPECT_EQ(0xFF000000u, Device().VerticesOf(Device().Draws().at(0))[0].colour);
  instant.Update();
  EXPECT_TRUE(instant.IsDead());

  // A second start keeps the count: 8 frames in, a 5-frame wipe is over.
  TransitionController restarted(100);
  restarted.Start(0, 10);
  for (int i = 0; i < 8; ++i) restarted.Update();
  // The count is already 8, past the new duration of 5, so the wipe draws its end state; one more
  // update ends it.
  restarted.Start(1, 5);
  Device().BeginScene();
  restarted.Draw();
  for (const DrawCall& call : Device().Draws()) {
    const Vertex* v = Device().VerticesOf(call);
    EXPECT_EQ(v[1].x, v[2].x);  // the wipe's end: every quad without area
    EXPECT_EQ(v[1].y, v[2].y);
  }
  EXPECT_FALSE(restarted.IsDead());
  restarted.Update();
  EXPECT_TRUE(restarted.IsDead());
}

TEST_F(TransitionTest, WipeQuartersOpenFromTheCentreAndVanish) {
  // Quarter(q, count, duration) on a 640 x 480 screen: at count 0 each quarter covers 320 x 240,
  // and at 20 of 40 its inner corner has moved halfway from the centre toward its own corner.
  ExpectCorners(WipeEffect::Quarter(0, 0, 40), {320, 480, 0, 480, 320, 240, 0, 240});
  ExpectCorners(WipeEffect::Quarter(1, 20, 40), {320, 480, 640, 480, 480, 360, 640, 240});
  ExpectCorners(WipeEffect::Quarter(2, 20, 40), {0, 240, 160, 120, 0, 0, 320, 0});
  ExpectCorners(WipeEffect::Quarter(3, 10, 40), {640, 240, 400, 180, 640, 0, 320, 0});
  for (int quarter = 0; quarter < 4; ++quarter) {
    // StripArea is twice the area, hence 2 * 320 * 240, and the area reaches 0 at the full
    // duration.
    EXPECT_NEAR(2 * 320 * 240, std::fabs(StripArea(WipeEffect::Quarter(quarter, 0, 40))), 1.0f);
    EXPECT_EQ(0.0f, StripArea(WipeEffect::Quarter(quarter, 40, 40))) << quarter;
  }
}

TEST_F(TransitionTest, StripEdgeRecedesAsACosineWaveHoldsThenLeaves) {
  StripEffect strips;
  const double pi = 3.14159265358979323846;
  strips.Advance(10, 40);
  for (int n : {1, 7, 60, 119})
    EXPECT_FLOAT_EQ(static_cast<float>(640.0 * (1.0 - (1.0 - std::cos(n * pi / 20.0)) * 10 / 40)), strips.Border(n));
  EXPECT_EQ(640.0f, strips.Border(0));
  EXPECT_EQ(640.0f, strips.Border(120));
  strips.Advance(20, 40);  // the half: 320 (1 + c(n)), touching 0 at 20, 60, 100
  for (int n : {20, 60, 100}) EXPECT_NEAR(0.0f, strips.Border(n), 1e-3f);
  EXPECT_NEAR(320.0f, strips.Border(10), 1e-3f);
  strips.Advance(30, 40);  // held until the last quarter
  EXPECT_NEAR(320.0f, strips.Border(10), 1e-3f);
  strips.Advance(35, 40);  // m = 2 x 5 / 40
  // In the last quarter the held border is scaled down: at 35 of 40 Border(10) goes from 320 to
  // 160 and Border(0) from 640 to 320. At 40 every border is 0.
  EXPECT_NEAR(640.0f * 0.25f, strips.Border(10), 1e-3f);
  EXPECT_NEAR(1280.0f * 0.25f, strips.Border(0), 1e-3f);
  strips.Advance(40, 40);
  for (int n = 0; n <= StripEffect::kStrips; ++n) EXPECT_EQ(0.0f, strips.Border(n));
  strips.Advance(35, 40);
  // Strip 2 spans y 8 to 12, so each strip is 4 high, 480 / 120; its left edge is 0 and its right
  // corners use borders 2 and 3.
  ExpectCorners(strips.Strip(2), {0, 8, strips.Border(2), 8, 0, 12, strips.Border(3), 12});
}

TEST_F(TransitionTest, TilesShowTheirOwnPartThenTurnAwayFromTheTopLeft) {
  // Tile (3, 5) is the 32 x 32 square from x 96 and y 160; u runs from 3/20 to 4/20, and v runs
  // from 9/15 to 10/15, so texture rows count from the other end.
  Sprite tile = TileFadeEffect::Tile(3, 5, 0, 60);
  ExpectCorners(tile, {96, 192, 128, 192, 96, 160, 128, 160});
  EXPECT_FLOAT_EQ(0.15f, tile.texRect.left);
  EXPECT_FLOAT_EQ(0.2f, tile.texRect.right);
  EXPECT_FLOAT_EQ(9 * 0.06666667f, tile.texRect.top);
  EXPECT_FLOAT_EQ(10 * 0.06666667f, tile.texRect.bottom);

  // The top left tile turns first, the bottom right one last.
  EXPECT_GT(TileFadeEffect::TileTurn(0, 14, 6, 60), 0.0f);
  // The turn is staggered: tile (19, 0) is still 0 at count 18 and starts by 20, while (0, 14) has
  // already started at 6.
  EXPECT_EQ(0.0f, TileFadeEffect::TileTurn(19, 0, 18, 60));
  EXPECT_GT(TileFadeEffect::TileTurn(19, 0, 20, 60), 0.0f);
  for (int column : {0, 19})
    for (int row : {0, 14}) {
      EXPECT_EQ(1.0f, TileFadeEffect::TileTurn(column, row, 60, 60));
      Sprite gone = TileFadeEffect::Tile(column, row, 60, 60);
      for (int i = 1; i < 4; ++i) EXPECT_NEAR(gone.cornerX[0], gone.cornerX[i], 1e-3f);  // no width left
    }
}

// With a captured texture the tiles use it with white vertices; without one they are untextured
// and opaque black.
TEST_F(TransitionTest, TilesDrawTheCapturedPictureWhiteOrPlainBlack) {
  folder.Write("Img\\capture.png", PngHeader(640, 480));
  for (bool captured : {false, true}) {
    TransitionController tiles(100);
    if (captured) tiles.SetTexture(gTextureManager->Get("Img\\capture.png"));
    tiles.Start(4, 60);
    Device().BeginScene();
    tiles.Draw();
    ASSERT_EQ(300u, Device().Draws().size());
    const DrawCall& call = Device().Draws()[0];
    EXPECT_EQ(captured ? "Img\\capture.png" : "", HeadlessRenderDevice::TextureOf(call));
    EXPECT_EQ(captured ? 0xFFFFFFFFu : 0xFF000000u, Device().VerticesOf(call)[0].colour);
  }
}

}  // namespace
