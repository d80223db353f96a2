/*
 * Checks the volcano's lava and the stomach's spring mesh. The volcano is stepped through
 * BackgroundRig; the stomach is stepped directly and through the rig. Tests read the height and
 * speed arrays and the SpriteGrid points directly. Whole runs are compared as flat float vectors,
 * so equal means the same floats bit for bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "stage/StomachBackground.h"
#include "stage/VolcanoBackground.h"
#include "tests/stage/BackgroundRig.h"

namespace {

using Volcano = VolcanoBackground;

// Copies the whole height array, by its size in bytes, into one flat vector, so the comparisons
// cover every element.
std::vector<float> Heights(const Volcano& volcano) {
  const float* first = &volcano.height[0][0][0];
  return std::vector<float>(first, first + sizeof volcano.height / sizeof(float));
}

TEST(VolcanoBackground, LavaRipplesWithinItsBoundsOnASeamlessRing) {
  BackgroundRig rig;
  auto& volcano = static_cast<Volcano&>(rig.Make(4, 0, false));
  rig.holder.step = 7;  // the ring must follow the view
  for (int frame = 0; frame < 3000; ++frame) {
    rig.holder.Update();
    for (int s = 0; s < Volcano::kSegments; ++s) {
      const int next = (s + 1) % Volcano::kSegments;
      for (int r = 0; r < Volcano::kRows; ++r) {
        const float h0 = volcano.height[s][0][r];
        // Segment s's column 0 must equal the last column of the segment before it, counted round
        // four. This keeps the ring seamless.
        ASSERT_EQ(volcano.height[(s + 3) % 4][Volcano::kColumns][r], h0) << "frame " << frame;
        for (int c = 0; c <= Volcano::kColumns; ++c) {
          const float h = volcano.height[s][c][r];
          // The first and last rows stay exactly at their base level, and inner rows stay within
          // 20 pixels of it.
          if (r == 0 || r == Volcano::kRows - 1) {
            ASSERT_EQ(h, Volcano::BaseLevel(r));
          } else {
            ASSERT_LE(std::fabs(h - Volcano::BaseLevel(r)), 20.0f);
          }
        }
      }
      // Each segment's last column stands where the next one begins, unless
      // the next has just jumped round the 2560-pixel ring.
      const float end = volcano.mesh[s]->Point(0, Volcano::kColumns).x;
      const float start = volcano.mesh[next]->Point(0, 0).x;
      // A segment's last point either meets the next segment's first point or lies 2560 pixels
      // right of it, after a wrap.
      ASSERT_TRUE(end == start || end - 2560.0f == start) << "frame " << frame << " segment " << s;
      // No segment starts left of -1280.
      ASSERT_GE(volcano.mesh[s]->Point(0, 0).x, -1280.0f);
    }
  }
  const std::vector<float> rippled = Heights(volcano);
  // The heights are compared with a freshly made volcano to show that 3000 frames changed them.
  EXPECT_NE(rippled, Heights(static_cast<Volcano&>(rig.Make(4, 0, false))));  // it did ripple

  // Two runs show the same lava.
  std::vector<float> runs[2];
  for (auto& run : runs) {
    // With the default camera and 200 updates, two runs must give identical heights.
    auto& fresh = static_cast<Volcano&>(rig.Make(4, 0));
    for (int i = 0; i < 200; ++i) rig.holder.Update();
    run = Heights(fresh);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

// Snapshot of every mesh point as x, y pairs in row-major order.
struct MeshPoints {
  std::vector<float> xy;
  explicit MeshPoints(SpriteGrid& mesh) {
    for (int r = 0; r < mesh.rows; ++r)
      for (int c = 0; c < mesh.cols; ++c) xy.insert(xy.end(), {mesh.Point(r, c).x, mesh.Point(r, c).y});
  }
};

TEST(StomachBackground, BorderAndPinsHoldWhileTheInsideWobblesBoundedForever) {
  BackgroundRig rig;
  for (std::uint32_t seed : {1u, 1000u, 0xDEADBEEFu}) {
    StomachBackground stomach(seed);
    SpriteGrid& mesh = *stomach.mesh;
    const MeshPoints start(mesh);
    auto still = [&](int r, int c) {
      // Indexes the snapshot the way MeshPoints filled it: two floats a point, row by row.
      const int i = 2 * (r * mesh.cols + c);
      return mesh.Point(r, c).x == start.xy[static_cast<std::size_t>(i)] &&
             mesh.Point(r, c).y == start.xy[static_cast<std::size_t>(i) + 1];
    };
    bool column18Moved = false;
    for (int frame = 1; frame <= 100000; ++frame) {
      stomach.Update();
      if (frame % 1000 != 0) continue;
      for (int r = 0; r < mesh.rows; ++r) {
        for (int c = 0; c < mesh.cols; ++c) {
          // The outer two rows and columns on every side stay put. Points (2, 2), (2, 18), (13, 2)
          // and (13, 18) are also pinned.
          const bool border = r <= 1 || r >= 14 || c <= 1 || c >= 19;
          const bool pinned = (r == 2 || r == 13) && (c == 2 || c == 18);
          if (border || pinned) {
            ASSERT_TRUE(still(r, c)) << r << "," << c;
          }
          ASSERT_TRUE(std::isfinite(mesh.Point(r, c).x) && std::isfinite(mesh.Point(r, c).y));
          // No point drifts 200 pixels or more from its column's x of 32 × c, even after 100000
          // frames.
          ASSERT_LT(std::fabs(mesh.Point(r, c).x - 32.0f * static_cast<float>(c)), 200.0f) << "seed " << seed;
        }
        // Column 18 is pinned only at rows 2 and 13, so its other points must move at some point.
        column18Moved = column18Moved || !still(r, 18);
      }
    }
    EXPECT_TRUE(column18Moved) << "seed " << seed;
    EXPECT_EQ(stomach.frameCount, 100000);
  }
}

TEST(StomachBackground, ARelaxedMeshStaysAndTheCameraChangesNothing) {
  BackgroundRig rig;
  auto& stomach = static_cast<StomachBackground&>(rig.Make(12, 0));
  SpriteGrid& mesh = *stomach.mesh;
  rig.View(0.0f, 0.0f);
  const auto first = rig.Frame();
  // The first draw call carries every mesh point as a vertex. The copy is compared after the
  // camera moves to (40, 25) tiles.
  std::vector<Vertex> atOrigin(rig.Vertices(first[0]), rig.Vertices(first[0]) + mesh.PointCount());
  rig.View(40.0f, 25.0f);
  const auto second = rig.Frame();
  const Vertex* moved = rig.Vertices(second[0]);
  for (std::uint32_t i = 0; i < mesh.PointCount(); ++i) {
    EXPECT_EQ(moved[i].x, atOrigin[i].x);
    EXPECT_EQ(moved[i].y, atOrigin[i].y);
  }

  // Every spring exactly 32 pixels long: nothing pushes.
  for (int r = 0; r < mesh.rows; ++r) {
    for (int c = 0; c < mesh.cols; ++c) {
      // Puts every point on a 32-pixel grid, so every spring is at rest.
      mesh.Point(r, c).x = 32.0f * static_cast<float>(c);
      mesh.Point(r, c).y = 32.0f * static_cast<float>(r);
    }
  }
  // Both speed arrays are zeroed as 21 × 16 floats.
  std::fill(&stomach.speedX[0][0], &stomach.speedX[0][0] + 21 * 16, 0.0f);
  std::fill(&stomach.speedY[0][0], &stomach.speedY[0][0] + 21 * 16, 0.0f);
  const MeshPoints relaxed(mesh);
  for (int i = 0; i < 10; ++i) stomach.Update();
  // At rest and with zero speed, ten updates leave every point bit-for-bit unchanged.
  EXPECT_EQ(MeshPoints(mesh).xy, relaxed.xy);
}

}  // namespace
