#include "engine/TtfText.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/EngineFixture.h"

namespace {

class TtfTextTest : public EngineTest {
 protected:
  TtfTextTest() {
    StartEngine();
    Device().BeginScene();
  }
  std::uint32_t TexelOf(TtfText& text, int x, int y) {
    TexelLock lock;
    EXPECT_TRUE(Device().LockTexture(*text.GetTexture()->Get(), lock));
    std::uint32_t texel;
    std::memcpy(&texel, lock.bits + y * lock.pitch + x * 4, 4);
    return texel;
  }
};

// The message window's settings; the headless glyphs are boxes 25 high
// with an ascent of 21, 25 wide for double bytes and 12 for single bytes.
void SetUpMessageWindow(TtfText& text) {
  text.SetRect(30, 90, 610, 30);
  text.SetFont(25, 400, "ＭＳ ゴシック");
  text.SetColors(0xFFC0C0FF, 0xFF8080FF, 0xFF111111);
}

TEST_F(TtfTextTest, RendersIntoItsOwnTextureAndDrawsTheUsedPart) {
  TtfText text;
  SetUpMessageWindow(text);
  text.Draw(0xFFFFFFFF, nullptr);  // nothing rendered yet
  EXPECT_TRUE(Device().Draws().empty());

  text.Render("あいう\nabc");
  EXPECT_EQ(580, text.TextureWidth());
  EXPECT_EQ(60, text.TextureHeight());
  EXPECT_EQ(3 * 27, text.UsedWidth());
  EXPECT_EQ(27 + 25 + 2, text.UsedHeight());
  // The first glyph's box (10 x 15 texels with its outline ring) starts at
  // (1, 6): its corner is outline, its first pixel glyph over outline.
  EXPECT_EQ(0xFB111111u, TexelOf(text, 1, 6));
  EXPECT_EQ((255u * 251 + 251 * 4) / 255, TexelOf(text, 2, 7) >> 24);

  text.Draw(0, nullptr);
  EXPECT_TRUE(Device().Draws().empty());
  text.Draw(0xFFFFFFFF, nullptr);
  ASSERT_EQ(1u, Device().Draws().size());
  const DrawCall& call = Device().Draws()[0];
  const Vertex* v = Device().VerticesOf(call);
  EXPECT_FLOAT_EQ(30.0f, v[0].x);
  EXPECT_FLOAT_EQ(480.0f - 90.0f, v[0].y);
  EXPECT_FLOAT_EQ(30.0f + 81.0f, v[3].x);
  EXPECT_FLOAT_EQ(480.0f - 36.0f, v[3].y);
  EXPECT_FLOAT_EQ(81.0f / 580.0f, v[3].u);
  EXPECT_FLOAT_EQ(54.0f / 60.0f, v[3].v);
  EXPECT_EQ("<text>", HeadlessRenderDevice::TextureOf(call));
  EXPECT_EQ(samp::kWrap, call.addressU);
  EXPECT_EQ(0, call.colourMode);
  EXPECT_EQ(0, call.blendMode);
}

TEST_F(TtfTextTest, OnlyANewSizeMakesANewTexture) {
  TtfText text;
  SetUpMessageWindow(text);
  text.Render("a");
  text.SetRect(0, 60, 580, 0);  // moved, same size
  text.Render("b");
  EXPECT_EQ(1u, Device().TexturesMade().size());
  text.SetRect(0, 100, 580, 0);
  text.Render("c");
  EXPECT_EQ(2u, Device().TexturesMade().size());
  EXPECT_EQ(100, text.TextureHeight());
}

TEST_F(TtfTextTest, ATextureThatCannotBeMadeIsFatal) {
  TtfText text;
  text.SetFont(25, 400, "ＭＳ ゴシック");
  try {
    text.Render("a");
    ADD_FAILURE() << "no throw";
  } catch (const char* what) {
    EXPECT_STREQ("テクスチャ作成失敗", what);
  }
}

}  // namespace
