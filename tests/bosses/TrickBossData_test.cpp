// The pictures the trick bosses' bullets name by file alone get their
// folder when they are made, unseen by the data check of the sources: each
// loads from the data the asset tables make.
#include <gtest/gtest.h>

#include "actors/ArcBullet.h"
#include "actors/StraightBullet.h"
#include "tests/bosses/BossBench.h"

TEST(TrickBossData, TheBulletPicturesTheyComposeLoad) {
  BossBench bench;
  bench.Start(5011);
  ArcBullet spray(&bench.Hero(), bench.State().camera.Get());
  spray.SetImage("cyan.png", 16.0f, 16.0f, 0);  // Vulpa's
  EXPECT_TRUE(spray.picture.GetTexture());
  StraightBullet fan(&bench.Hero(), bench.State().camera.Get());
  fan.SetImage("red.png", 64.0f, 64.0f, 0);  // Sabrel's ghost's
  EXPECT_TRUE(fan.picture.GetTexture());
}
