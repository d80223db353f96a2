// The camera: following the player inside the map, easing its offset, and
// the view test of sprites.
#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "tests/support/stage/StageFixture.h"

namespace {

// Each case gives the map size in tiles, the player's position and the follow point that
// FollowPlayer is expected to set.
TEST(Camera, FollowsThePlayerInsideTheMap) {
  EngineStage stage;
  struct Case {
    int mapWidth, mapHeight;
    float left, bottom;
    float followX, followY;
  };
  const Case cases[] = {
      {100, 30, 3.0f, 2.0f, 0.0f, 0.0f},
      {100, 30, 50.0f, 20.0f, 40.5f, 13.5f},
      {100, 30, 95.0f, 29.0f, 80.0f, 15.0f},
      {10, 8, 5.0f, 5.0f, -10.0f, -7.0f},  // smaller than the view: the upper bound wins
  };
  // The expected values fit a follow point held between zero and the map size less 20 across and
  // 15 up. A 100 by 30 map caps it at 80 and 15, and a 10 by 8 map gives -10 and -7, below zero,
  // so the upper bound is applied last.
  for (const Case& c : cases) {
    // The same stage is reused, so each case rebuilds the map before placing the player.
    stage.EmptyMap(c.mapWidth, c.mapHeight);
    stage.state->player.SetPosition(c.left, c.bottom);
    Camera& camera = *stage.state->camera;
    camera.FollowPlayer();
    EXPECT_FLOAT_EQ(camera.followX, c.followX) << c.left;
    EXPECT_FLOAT_EQ(camera.followY, c.followY) << c.left;
  }
}

TEST(Camera, ViewIsFollowPointPlusTheEasedOffset) {
  Camera camera;
  camera.followX = 10.0f;
  camera.followY = 1.0f;
  // With zero frames, the next Update sets the offset straight to (4, 0), and the view is the
  // follow point plus it: 10 + 4 = 14.
  camera.MoveTo(4.0f, 0.0f, 0);
  camera.Update();
  EXPECT_FLOAT_EQ(camera.offsetX, 4.0f);
  EXPECT_FLOAT_EQ(camera.viewX, 14.0f);
  EXPECT_FLOAT_EQ(camera.viewY, 1.0f);
  EXPECT_TRUE(camera.IsSettled());

  // Over four updates the offset eases evenly from (4, 0) to (8, -2), one unit across and half a
  // unit down per update.
  camera.MoveTo(8.0f, -2.0f, 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FALSE(camera.IsSettled()) << i;
    camera.Update();
    EXPECT_FLOAT_EQ(camera.offsetX, 4.0f + static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(camera.offsetY, -0.5f * static_cast<float>(i)) << i;
  }
  EXPECT_TRUE(camera.IsSettled());
  // The expected 5 is the one update before the second move plus the four after it.
  EXPECT_EQ(camera.frameCount, 5);
  // One more update refreshes the view from the settled offset: 10 + 8 = 18.
  camera.Update();
  EXPECT_FLOAT_EQ(camera.viewX, 18.0f);
}

TEST(Camera, SpriteInViewCountsTheBorders) {
  HeadlessEngine engine;
  struct Case {
    float left, top, right, bottom;
    bool inView;
  };
  const Case cases[] = {
      {-64, 100, 0, 50, true},                                      // right edge on x = 0
      {-64, 100, -0.5f, 50, false}, {640, 500, 700, 480, true},     // corner (640, 480)
      {100, -1, 200, -50, false},   {-100, 600, 800, -100, false},  // covers the view, no corner inside
  };
  // The cases fit a test on the sprite's corners with the borders included. A right edge on x = 0
  // or a corner on (640, 480) counts, while a sprite covering the whole view with no corner inside
  // does not.
  for (const Case& c : cases) {
    Sprite sprite(c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(SpriteInView(sprite), c.inView) << c.left << " " << c.top;
  }
}

}  // namespace
