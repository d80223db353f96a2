/*
 * Checks the render-state helpers against exact state/value pairs recorded by a StateSink, and
 * checks Drawable through the headless device. The device records every draw with its texture,
 * modes, addressing and vertices and counts texture binds. Further tests check the triangle
 * indices and point layout of SpriteGrid and the wrap-around of FrameSet iteration. The numbers in
 * the expected strings follow the constants listed in each test's comment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Drawable.h"
#include "engine/FrameSet.h"
#include "engine/RenderStates.h"
#include "engine/Sprite.h"
#include "engine/SpriteGrid.h"
#include "tests/support/EngineFixture.h"

namespace {

// Writes each state change as "R|T|S state=value".
class RecordingSink : public StateSink {
 public:
  void SetRenderState(std::uint32_t state, std::uint32_t value) override { Note("R", state, value); }
  void SetTextureStageState(std::uint32_t stage, std::uint32_t type, std::uint32_t value) override {
    // Only stage and sampler 0 are expected; any other makes the test fail.
    EXPECT_EQ(stage, 0u);
    Note("T", type, value);
  }
  void SetSamplerState(std::uint32_t sampler, std::uint32_t type, std::uint32_t value) override {
    EXPECT_EQ(sampler, 0u);
    Note("S", type, value);
  }
  std::vector<std::string> calls;

 private:
  // The format gives, for example, "T 2=2" for texture-stage argument 2 set to 2.
  void Note(const char* kind, std::uint32_t state, std::uint32_t value) {
    calls.push_back(std::string(kind) + " " + std::to_string(state) + "=" + std::to_string(value));
  }
};

using Calls = std::vector<std::string>;

// Modes 0 to 2 each set the same three stage-0 states, and any other mode, including -1, sets
// nothing.
TEST(RenderStates, ColourModesSetStageZeroArgumentsAndAlphaOperation) {
  // COLORARG1 = 2, COLORARG2 = 3, ALPHAOP = 4; TEXTURE = 2, DIFFUSE = 0;
  // MODULATE = 4, ADD = 7, SELECTARG1 = 2.
  const struct {
    int mode;
    Calls calls;
  } cases[] = {
      {0, {"T 2=2", "T 3=0", "T 4=4"}},
      {1, {"T 2=2", "T 3=0", "T 4=7"}},
      {2, {"T 2=0", "T 3=0", "T 4=2"}},
      {3, {}},
      {-1, {}},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    ApplyColourMode(sink, c.mode);
    EXPECT_EQ(sink.calls, c.calls) << "colour mode " << c.mode;
  }
}

// Mode 2 only turns blending off and sets no factors; an unknown mode sets nothing at all.
TEST(RenderStates, BlendModesSetBlendingAndItsFactors) {
  // ALPHABLENDENABLE = 27, SRCBLEND = 19, DESTBLEND = 20; SRCALPHA = 5,
  // INVSRCALPHA = 6, ONE = 2.
  const struct {
    int mode;
    Calls calls;
  } cases[] = {
      {0, {"R 27=1", "R 19=5", "R 20=6"}},
      {1, {"R 27=1", "R 19=5", "R 20=2"}},
      {2, {"R 27=0"}},
      {7, {}},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    ApplyBlendMode(sink, c.mode);
    EXPECT_EQ(sink.calls, c.calls) << "blend mode " << c.mode;
  }
}

// Without wrap, the mirror flag is ignored: both axes clamp to a border and the border colour is
// 0.
TEST(RenderStates, AddressingRepeatsMirrorsOrClampsToATransparentBorder) {
  // ADDRESSU = 1, ADDRESSV = 2, BORDERCOLOR = 4; WRAP = 1, MIRROR = 2, BORDER = 4.
  const struct {
    bool wrap, mirror;
    Calls calls;
  } cases[] = {
      {true, false, {"S 1=1", "S 2=1"}},
      {true, true, {"S 1=2", "S 2=2"}},
      {false, false, {"S 1=4", "S 2=4", "S 4=0"}},
      {false, true, {"S 1=4", "S 2=4", "S 4=0"}},
  };
  for (const auto& c : cases) {
    RecordingSink sink;
    ApplyAddressing(sink, c.wrap, c.mirror);
    EXPECT_EQ(sink.calls, c.calls) << "wrap " << c.wrap << " mirror " << c.mirror;
  }
}

// SetTexture with 0, 0 records border addressing here, while the next test's a2, given 1, 1,
// records mirror addressing.
TEST_F(EngineTest, DrawRecordsTheQuadWithItsTextureAndModes) {
  folder.Write("Img\\a.png", PngHeader(32, 32));
  StartEngine({/*smallScreen=*/false});
  Drawable drawable;
  drawable.SetTexture(gTextureManager->Get("Img\\a.png"), 0, 0);
  Sprite sprite(0, 480, 320, 240);
  sprite.SetColor(0x80FF0000);
  Device().BeginScene();
  drawable.Draw(sprite, 2, 1);
  drawable.Draw(sprite, 9, 9);  // unknown modes keep the last states

  // Both calls carry the modes of the first draw, because modes 9 and 9 change nothing.
  ASSERT_EQ(Device().Draws().size(), 2u);
  for (const DrawCall& call : Device().Draws()) {
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(call), "Img\\a.png");
    EXPECT_EQ(call.colourMode, 2);
    EXPECT_EQ(call.blendMode, 1);
    EXPECT_EQ(call.addressU, samp::kBorder);
    ASSERT_EQ(call.vertexCount, 4u);
    const Vertex* v = Device().VerticesOf(call);
    EXPECT_FLOAT_EQ(v[3].x, 400.0f);
    EXPECT_FLOAT_EQ(v[3].y, 300.0f);
    EXPECT_EQ(v[0].colour, 0x80FF0000u);
  }
}

// Bind counts: a1 binds (1), a2 shares a1's texture (still 1), b binds (2), none1 binds no texture
// (3), none2 needs nothing new (3), and a1 must bind again (4).
TEST_F(EngineTest, ATextureIsBoundOnlyWhenItChanges) {
  folder.Write("Img\\a.png", PngHeader(8, 8));
  folder.Write("Img\\b.png", PngHeader(8, 8));
  StartEngine();
  Drawable a1, a2, b, none1, none2;
  a1.SetTexture(gTextureManager->Get("Img\\a.png"), 1, 0);
  a2.SetTexture(gTextureManager->Get("Img\\a.png"), 1, 1);
  b.SetTexture(gTextureManager->Get("Img\\b.png"), 1, 0);
  Sprite sprite(0, 10, 10, 0);
  Device().BeginScene();
  const struct {
    Drawable* drawable;
    int binds;  // after drawing it
    const char* bound;
  } steps[] = {{&a1, 1, "Img\\a.png"}, {&a2, 1, "Img\\a.png"}, {&b, 2, "Img\\b.png"},
               {&none1, 3, ""},        {&none2, 3, ""},        {&a1, 4, "Img\\a.png"}};
  for (const auto& step : steps) {
    step.drawable->Draw(sprite, 0, 0);
    EXPECT_EQ(Device().TextureBinds(), step.binds);
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(Device().Draws().back()), step.bound);
  }
  // Draws()[1] belongs to a2, which was set up with 1, 1.
  EXPECT_EQ(Device().Draws()[1].addressU, samp::kMirror);
}

// For w points across, each cell starting at point i gives the triangles (i, i+w, i+1) and (i+w,
// i+1, i+w+1); GridIndices(3, 2) therefore has two cells and twelve indices.
TEST(SpriteGrid, IndicesRunCellByCellAsTwoTriangles) {
  EXPECT_EQ(GridIndices(2, 2), (std::vector<std::uint16_t>{0, 2, 1, 2, 1, 3}));
  EXPECT_EQ(GridIndices(3, 2), (std::vector<std::uint16_t>{0, 3, 1, 3, 1, 4, 1, 4, 2, 4, 2, 5}));
  EXPECT_EQ(GridIndices(2, 3), (std::vector<std::uint16_t>{0, 2, 1, 2, 1, 3, 2, 4, 3, 4, 3, 5}));
}

// Three points across by two rows make 6 vertices and 2 cells, so 4 triangles drawn as one call.
TEST_F(EngineTest, AGridSpreadsItsPointsAndDrawsThemAsOneList) {
  StartEngine();
  SpriteGrid grid(3, 2);
  grid.SetRect(0, 480, 640, 0);
  EXPECT_EQ(grid.Point(0, 1).x, 320.0f);
  EXPECT_EQ(grid.Point(1, 0).y, 480.0f);
  EXPECT_EQ(grid.Point(0, 2).u, 1.0f);
  EXPECT_EQ(grid.Point(0, 0).v, 1.0f);  // the bottom row samples the bottom
  EXPECT_EQ(grid.Point(1, 0).v, 0.0f);
  grid.Point(1, 1).depth = 800;

  Drawable texture(true);
  Device().BeginScene();
  // The 2 passed here comes back as the blend mode of the recorded call.
  EXPECT_TRUE(texture.RenderGrid(grid, 0, 2));
  ASSERT_EQ(Device().Draws().size(), 1u);
  const DrawCall& call = Device().Draws()[0];
  EXPECT_EQ(call.kind, DrawCall::Kind::kGrid);
  EXPECT_EQ(call.vertexCount, 6u);
  EXPECT_EQ(call.triangleCount, 4u);
  EXPECT_EQ(call.blendMode, 2);
  const Vertex* v = Device().VerticesOf(call);
  EXPECT_FLOAT_EQ(v[2].x, 640.0f);
  EXPECT_FLOAT_EQ(v[2].y, 480.0f);
  EXPECT_FLOAT_EQ(v[4].y, 120.0f);  // (320, 0) pulled halfway to the centre
  EXPECT_FLOAT_EQ(v[4].rhw, 0.5f);
}

TEST_F(EngineTest, FrameSetsCycleThroughTheirFrames) {
  StartEngine();
  FrameSet<3> frames;
  // Next moves the iterator itself and returns it, so after two Next calls a third wraps back to
  // frames[0].
  FrameSet<3>::Iter it = frames.Begin();
  EXPECT_EQ(&it.Current(), &frames.frames[0]);
  EXPECT_EQ(it.Next().Next().Index(), 2);
  EXPECT_EQ(&it.Next().Current(), &frames.frames[0]);
}

}  // namespace
