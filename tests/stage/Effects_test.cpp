// Stage effects: defeated bodies, the miss picture, thrown blocks and broken
// ice, followed frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/TextureManager.h"
#include "stage/DefeatEffect.h"
#include "stage/IceDebris.h"
#include "stage/MissEffect.h"
#include "stage/ThrownProp.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// The mean height of the four corners, used to track how high a tumbling body is drawn.
float MeanY(const Sprite& sprite) {
  return (sprite.cornerY[0] + sprite.cornerY[1] + sprite.cornerY[2] + sprite.cornerY[3]) / 4.0f;
}

// Compares texture objects, so the picture must have been loaded through the same texture manager
// for path.
bool Shows(const Drawable& picture, const std::string& path) {
  return picture.GetTexture().Get() == gTextureManager->Get(path).Get();
}

TEST(DefeatEffect, FlyingBodyPeaksAfterNineFramesAndDiesBelowTheView) {
  EngineStage stage;
  Handle<Camera> camera(new Camera);
  DefeatEffect body;
  // Tile (3, 2) is pixel (96, 64) at 32 pixels a tile; the body faces 1, has kind 0 and is small.
  body.Init(3.0f, 2.0f, 1, 0, 0, camera, DefeatEffect::kFlying);
  // 64 x 40 pixels on the feet, showing the lower five eighths of the image.
  EXPECT_FLOAT_EQ(body.body.shape.cornerX[0], 64.0f);
  EXPECT_FLOAT_EQ(body.body.shape.cornerY[0], 104.0f);
  EXPECT_FLOAT_EQ(body.body.shape.texRect.top, 0.375f);
  float highest = 0.0f;
  int peak = 0;
  // Over 28 updates the mean height peaks at the ninth, and the body stays alive throughout.
  for (int frame = 1; frame <= 28; ++frame) {
    body.Update();
    ASSERT_FALSE(body.IsDead()) << frame;
    if (MeanY(body.body.working) > highest) {
      highest = MeanY(body.body.working);
      peak = frame;
    }
  }
  EXPECT_EQ(peak, 9);
  // The offset grows 2 pixels and the angle 300 per update: 28 × 2 = 56.
  EXPECT_FLOAT_EQ(body.body.offsetX, 56.0f);  // toward its facing side
  EXPECT_EQ(body.body.angle, 28 * 300);
  body.Update();  // its top edge leaves 4 pixels below the view
  EXPECT_TRUE(body.IsDead());

  DefeatEffect left;
  left.Init(3.0f, 2.0f, 0, 0, 1, camera, DefeatEffect::kFlying);
  EXPECT_FLOAT_EQ(left.body.shape.cornerY[0], 144.0f);  // big: 128 x 80
  EXPECT_FLOAT_EQ(left.body.shape.cornerX[0], 32.0f);
  camera->viewX = 1.0f;
  // Facing 0 turns the 2-pixel step left. The mean height is the base 64, plus half of the
  // 80-pixel height, plus a first rise of 7.
  left.Update();
  EXPECT_FLOAT_EQ(left.body.offsetX, -2.0f);
  EXPECT_FLOAT_EQ(MeanY(left.body.working), 64.0f + 40.0f + 7.0f);
}

TEST(DefeatEffect, SquashedBodyFadesFrom254AndGoesAfter128Frames) {
  EngineStage stage;
  Handle<Camera> camera(new Camera);
  for (std::uint8_t big : {0, 1}) {
    DefeatEffect body;
    body.Init(3.0f, 2.0f, 1, 4, big, camera, DefeatEffect::kSquashed);
    EXPECT_FLOAT_EQ(body.body.shape.cornerY[0] - body.body.shape.cornerY[2], big != 0 ? 8.0f : 4.0f);
    camera->viewY = 1.0f;
    // With the view a tile up, the ground at 64 pixels is drawn at 32. Alpha starts at 254 and
    // drops 2 per update, reaching 0 at update 128: 254 − 127 × 2 = 0.
    body.Update();
    EXPECT_EQ(body.body.working.cornerColor[0] >> 24, 254u);
    EXPECT_FLOAT_EQ(body.body.working.cornerY[2], 32.0f);  // stays on the ground as the view moves
    for (int frame = 2; frame <= 128; ++frame) body.Update();
    EXPECT_FALSE(body.IsDead());
    EXPECT_EQ(body.body.working.cornerColor[0] >> 24, 0u);
    body.Update();
    EXPECT_TRUE(body.IsDead());
    // Resets the shared camera so the next size starts from the same view.
    camera->viewY = 0.0f;
  }
}

TEST(DefeatEffect, EachColourKindShowsItsPicture) {
  EngineStage stage;
  Handle<Camera> camera(new Camera);
  // Kinds 0 to 8 pick a coloured folder and kind 9 a boss picture; any other kind leaves no
  // texture and the effect dead at once.
  const char* const folders[] = {"k-white",   "k-black",  "k-blue", "k-cyan",  "k-green",
                                 "k-magenta", "k-orenge", "k-red",  "k-yellow"};
  for (int kind = 0; kind < 10; ++kind) {
    const std::string path = kind == 9 ? "Img\\boss\\gourdle\\gourdle_rakka01.png"
                                       : std::string("Img\\Object\\") + folders[kind] + "\\kedamaF.png";
    DefeatEffect body;
    body.Init(1.0f, 1.0f, 1, kind, 0, camera, DefeatEffect::kFlying);
    EXPECT_TRUE(Shows(body.picture, path)) << kind;
    EXPECT_FALSE(body.IsDead()) << kind;
  }
  for (int kind : {-1, 10, 255}) {
    DefeatEffect body;
    body.Init(1.0f, 1.0f, 1, kind, 0, camera, DefeatEffect::kFlying);
    EXPECT_TRUE(body.IsDead()) << kind;
    EXPECT_FALSE(body.picture.GetTexture()) << kind;
  }
}

TEST(MissEffect, DeathPictureFallsEverFaster) {
  EngineStage stage;
  Handle<Camera> camera(new Camera);
  camera->viewX = 2.0f;
  MissEffect withCamera;
  // Tile (5, 3) is pixel (160, 96); the picture is 64 high, so its top starts at 160.
  withCamera.InitWithCamera(5.0f, 3.0f, 1, camera);
  MissEffect without;
  without.Init(5.0f, 3.0f);
  EXPECT_TRUE(Shows(withCamera.picture, "Img\\Kelvra\\n_death.png"));
  EXPECT_FLOAT_EQ(withCamera.body.working.cornerY[0], 96.0f + 64.0f);  // drawn before its first update
  const float falls[] = {5.0f, 10.5f, 16.5f};
  // Each update falls 0.5 pixels further than the last: 5, then 5.5, then 6.
  for (float fall : falls) {
    withCamera.Update();
    without.Update();
    EXPECT_FLOAT_EQ(withCamera.body.working.cornerY[2], 96.0f - fall);
    EXPECT_FLOAT_EQ(without.body.working.cornerY[2], 96.0f - fall);
  }
  // The left edge is 160 less 32 for half the width, less the view's 2 tiles (64 pixels) when a
  // camera is given.
  EXPECT_FLOAT_EQ(withCamera.body.working.cornerX[0], 160.0f - 32.0f - 64.0f);
  EXPECT_FLOAT_EQ(without.body.working.cornerX[0], 160.0f - 32.0f);
  camera.Release();  // the camera gone: the picture keeps its map pixels
  withCamera.Update();
  // 128 is the same position as without a camera.
  EXPECT_FLOAT_EQ(withCamera.body.working.cornerX[0], 128.0f);
}

TEST(ThrownProp, FallsFromItsCellAndIsDrawnByTheBlock) {
  EngineStage stage;
  // ProbeBlock records where it is drawn, so the prop's drawing can be checked through the block.
  auto* probe = new ProbeBlock;
  probe->column = 4;
  probe->row = 1;
  Handle<Block> block(probe);
  Camera camera;
  ThrownProp prop;
  prop.Launch(block, &camera);
  // The fall grows by 0.125 each update: 0.125, then 0.25, then 0.375 tiles.
  const float heights[] = {1.0f - 0.125f, 1.0f - 0.375f, 1.0f - 0.75f};
  for (float height : heights) {
    prop.Update();
    EXPECT_FLOAT_EQ(prop.y, height);
  }
  camera.viewX = 1.0f;
  // Drawn at column 4 less the view's one tile, 3 × 32 = 96 pixels, and at height 0.25 × 32 = 8.
  prop.Draw();
  ASSERT_FALSE(probe->draws.empty());
  EXPECT_FLOAT_EQ(probe->draws.back().first, 96.0f);
  EXPECT_FLOAT_EQ(probe->draws.back().second, 8.0f);
  int frames = 3;
  // Three updates have already been made, and the cap keeps a prop that never dies from hanging
  // the test.
  while (!prop.IsDead() && frames < 100) {
    prop.Update();
    ++frames;
  }
  EXPECT_LT(prop.y, -2.0f);
  EXPECT_GE(prop.y - prop.vy, -2.0f);  // alive on the frame before
}

TEST(IceDebris, FourMirroredQuartersFlyUntilTheLastLeavesTheView) {
  EngineStage stage;
  Handle<Camera> camera(new Camera);
  IceDebris debris;
  // Tile (2, 1) is pixel (64, 32). The 16-pixel quarters cover 64 to 96 across and 32 to 64 up.
  // The upper pieces fly at ±2 across with 7 up, and the lower ones at ±3 with 10.
  debris.Init(2.0f, 1.0f, camera);
  struct Expected {
    float left, top, right, bottom, vx, vy;
  };
  // Corner 0's x: the right edge for the mirrored pieces.
  const Expected pieces[] = {
      {64, 64, 80, 48, -2, 7}, {96, 64, 80, 48, 2, 7}, {64, 48, 80, 32, -3, 10}, {96, 48, 80, 32, 3, 10}};
  for (int i = 0; i < IceDebris::kPieces; ++i) {
    const TumblingSprite& body = debris.fragments[i].body;
    EXPECT_FLOAT_EQ(body.shape.cornerX[0], pieces[i].left) << i;
    EXPECT_FLOAT_EQ(body.shape.cornerY[0], pieces[i].top) << i;
    EXPECT_FLOAT_EQ(body.shape.cornerX[3], pieces[i].right) << i;
    EXPECT_FLOAT_EQ(body.shape.cornerY[3], pieces[i].bottom) << i;
    EXPECT_FLOAT_EQ(body.vx, pieces[i].vx) << i;
    EXPECT_FLOAT_EQ(body.vy, pieces[i].vy) << i;
    EXPECT_FLOAT_EQ(body.shape.texRect.right - body.shape.texRect.left, 1.0f) << i;  // the whole image
    EXPECT_TRUE(Shows(debris.fragments[i].picture, "Img\\Object\\breakICE.png")) << i;
  }
  // Run through a TaskList, whose update count drops as the debris dies; it must all be gone
  // within 200 updates.
  TaskList effects;
  effects.Add(new IceDebris)->Init(2.0f, 1.0f, camera);
  int frames = 0;
  while (effects.UpdateCount() != 0 && frames < 200) {
    effects.Update();
    ++frames;
  }
  EXPECT_EQ(effects.UpdateCount(), 0u);
  // Right of the view: every fragment goes at its first update, the
  // debris at the next.
  IceDebris outside;
  // Tile 30 is pixel 960, right of the view.
  outside.Init(30.0f, 1.0f, camera);
  outside.Update();
  for (const IceFragment& fragment : outside.fragments) EXPECT_TRUE(fragment.IsDead());
  EXPECT_FALSE(outside.IsDead());
  outside.Update();
  EXPECT_TRUE(outside.IsDead());
}

}  // namespace
