/*
 * Checks the layered, corridor and Rifta backgrounds through BackgroundRig. Make builds a
 * background from a kind and a variant. View moves the camera in tiles, so the tests divide pixel
 * positions by 32. DrawsOf and Frame return the draw calls of a frame, and Vertices gives each
 * call's vertices. The tests compare how often each texture path was drawn, and the corners, u
 * coordinates and colours of its quads. The Rifta tests also read the background's mesh and eyes
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "stage/EternalBackground.h"
#include "stage/HeavenBackground.h"
#include "stage/RiftaBackground.h"
#include "tests/stage/BackgroundRig.h"

namespace {

// Every background texture path starts with this prefix. The paths use backslashes, and each
// expected string must match exactly.
const std::string kBack = "Img\\Back\\";

// Counts the draw calls whose texture path equals path. The cap tests below count the black cap
// under the empty path.
int CountOf(BackgroundRig& rig, const std::string& path) { return static_cast<int>(rig.DrawsOf(path).size()); }

TEST(LayeredBackgrounds, ForestShowsSkyAndFarLeavesAboveAndTrunksBelow) {
  BackgroundRig rig;
  rig.Make(0, 0);
  const struct {
    float sy;
    int sky, leaves, trunks;
  } cases[] = {{0, 0, 4, 3}, {330, 0, 4, 3}, {331, 1, 5, 3}, {399, 1, 5, 3}, {400, 1, 5, 0}};
  for (const auto& c : cases) {
    rig.View(0.0f, c.sy / 32.0f);
    EXPECT_EQ(CountOf(rig, kBack + "Forest\\sky_forest.png"), c.sky) << "sy " << c.sy;
    EXPECT_EQ(CountOf(rig, kBack + "Forest\\leaf-forest.png"), c.leaves) << "sy " << c.sy;
    EXPECT_EQ(CountOf(rig, kBack + "Forest\\trunk_forest.png"), c.trunks) << "sy " << c.sy;
  }
  // The nearest strip slides by sx / 640, the farthest by sx / 4480.
  rig.View(2.0f * 4480.0f / 32.0f, 12.0f);
  // With sx at 8960 pixels, the farthest strip's u is 8960 / 4480 = 2 and the nearest's is 8960 /
  // 640 = 14. The leaf draws therefore run from the farthest strip to the nearest.
  const auto leaves = rig.DrawsOf(kBack + "Forest\\leaf-forest.png");
  EXPECT_FLOAT_EQ(rig.Vertices(leaves.front())[0].u, 2.0f);  // strip 4 first
  EXPECT_FLOAT_EQ(rig.Vertices(leaves.back())[0].u, 14.0f);  // strip 0 last
}

TEST(LayeredBackgrounds, LakeWaterStaysOnTheViewBottomWithoutACamera) {
  BackgroundRig rig;
  // The false third argument builds kind 1 without a camera, so only the holder's updates move the
  // water.
  rig.Make(1, 0, false);
  // Each Update advances the holder by step. 100 updates at 3 give the 300 that the u checks below
  // divide by 32 and 320.
  rig.holder.step = 3;
  for (int i = 0; i < 100; ++i) rig.holder.Update();
  const auto water = rig.DrawsOf(kBack + "Lake\\wave_lake.png");
  ASSERT_EQ(water.size(), 2u);
  for (const DrawCall& sheet : water) {
    // Vertices 2 and 3 are the bottom corners, and y 480 is the view's bottom edge.
    EXPECT_EQ(rig.Vertices(sheet)[2].y, 480.0f);
    EXPECT_EQ(rig.Vertices(sheet)[3].y, 480.0f);
  }
  // The sheets slide against each other with the frames, the first opaque.
  EXPECT_FLOAT_EQ(rig.Vertices(water[0])[0].u, 100.0f / 8192.0f + 300.0f / 32.0f / 320.0f);
  EXPECT_FLOAT_EQ(rig.Vertices(water[1])[0].u, -100.0f / 8192.0f + 300.0f / 32.0f / 320.0f);
  EXPECT_EQ(rig.Vertices(water[0])[3].colour, 0xFFFFFFFFu);
  EXPECT_EQ(rig.Vertices(water[1])[3].colour, 0x80FFFFFFu);

  // With a camera the water's near edge drops by 4 pixels a tile.
  rig.Make(1, 0);
  rig.View(0.0f, 5.0f);
  // A view 5 tiles down moves the near edge from 480 to 500, which is 4 pixels a tile.
  EXPECT_EQ(rig.Vertices(rig.DrawsOf(kBack + "Lake\\wave_lake.png")[0])[2].y, 500.0f);
}

TEST(LayeredBackgrounds, NightSkyStripsStartAThirdApart) {
  BackgroundRig rig;
  rig.Make(2, 0);
  const char* strips[3] = {"a.png", "b.png", "c.png"};
  for (int i = 0; i < 3; ++i) {
    const auto draws = rig.DrawsOf(kBack + "Sky\\" + strips[i]);
    ASSERT_EQ(draws.size(), 1u);
    // Strips a, b and c start at u 0, 1/3 and 2/3.
    EXPECT_FLOAT_EQ(rig.Vertices(draws[0])[0].u, static_cast<float>(i) / 3.0f);
  }
  // The sky and the moon were written once and are drawn every frame.
  EXPECT_EQ(CountOf(rig, kBack + "Ovi\\StarSky.png"), 1);
  EXPECT_EQ(rig.Vertices(rig.DrawsOf(kBack + "Sky\\Moon.png")[0])[0].x, 500.0f);
  EXPECT_EQ(CountOf(rig, kBack + "Ovi\\QCloud.png"), 3);
}

TEST(LayeredBackgrounds, VillageGroundSinksWithTheViewWhileTheSkyStays) {
  BackgroundRig rig;
  rig.Make(3, 0);
  const std::string grass = kBack + "Village\\Grass.png";
  const std::string sky = kBack + "Village\\Sky.png";
  rig.View(0.0f, 0.0f);
  const float skyTop = rig.Vertices(rig.DrawsOf(sky)[0])[0].y;
  // The test takes the last grass draw as the nearest strip, and vertex 2 as one of its bottom
  // corners.
  const float nearGrass = rig.Vertices(rig.DrawsOf(grass).back())[2].y;  // the flat, nearest strip
  rig.View(0.0f, 10.0f);
  EXPECT_EQ(rig.Vertices(rig.DrawsOf(sky)[0])[0].y, skyTop);
  // Ten tiles of view lower the grass by 160 pixels, 16 a tile, while the sky's top stays the
  // same.
  EXPECT_EQ(rig.Vertices(rig.DrawsOf(grass).back())[2].y, nearGrass + 160.0f);
  EXPECT_EQ(CountOf(rig, kBack + "Village\\Field.png"), 3);
}

TEST(LayeredBackgrounds, CrimorWallOnlyInVariantZero) {
  BackgroundRig rig;
  for (int variant : {0, 1}) {
    rig.Make(5, variant);
    int grids = 0;
    // Only untextured grid calls are counted: one in variant 0, none in variant 1. The silhouette
    // is drawn in both variants.
    for (const DrawCall& call : rig.Frame()) grids += call.kind == DrawCall::Kind::kGrid ? 1 : 0;
    EXPECT_EQ(grids, variant == 0 ? 1 : 0);
    EXPECT_EQ(CountOf(rig, kBack + "Crimor\\silhouette.png"), 1);
  }
}

TEST(CorridorBackgrounds, EternalPanelsWrapEvery800PixelsAndBrightenToTheRight) {
  float offsets[3];
  // At sx 1200 the panels plus 32 land at 432, -368 and 1232. Each is 800 from the next: 1232 -
  // 800 = 432, and 432 - 800 = -368.
  CorridorHall::PanelOffsets(1200.0f, offsets);
  EXPECT_EQ(offsets[0] + 32.0f, 432.0f);
  EXPECT_EQ(offsets[1] + 32.0f, -368.0f);
  EXPECT_EQ(offsets[2] + 32.0f, 1232.0f);

  BackgroundRig rig;
  rig.Make(7, 0);
  rig.View(0.0f, 0.0f);
  const auto panels = rig.DrawsOf(kBack + "Eternal\\fusuma.png");
  ASSERT_EQ(panels.size(), 3u);
  const std::uint32_t shades[3] = {0x808A8AFF, 0x800000FF, 0x80FFFFFF};
  // The panels are checked in draw order against the three colours.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.Vertices(panels[static_cast<std::size_t>(i)])[0].colour, shades[i]);
  // Below 32 tiles the star sky and the black cap show.
  EXPECT_EQ(CountOf(rig, kBack + "Eternal\\StarSky.png"), 1);
  // The empty path here is the black cap.
  EXPECT_EQ(CountOf(rig, ""), 1);
  rig.View(0.0f, 32.0f);
  EXPECT_EQ(CountOf(rig, kBack + "Eternal\\StarSky.png"), 0);
}

TEST(CorridorBackgrounds, HeavenVariantsShowGardenHallOrScreens) {
  const std::string heaven = kBack + "Heaven\\";
  const struct {
    int variant;
    float cy;
    int sky, petals, cap, boards, screens, pillars;
  } cases[] = {
      // Pillars at x 0 and 800, three faces each, twice over.
      {0, 0, 1, 20, 0, 0, 0, 0},  {0, 40, 1, 20, 0, 0, 0, 0}, {1, 0, 1, 20, 1, 2, 0, 12},
      {1, 32, 0, 0, 0, 2, 0, 12}, {2, 0, 0, 0, 0, 0, 3, 12},
  };
  BackgroundRig rig;
  // Variant 0 shows the sky and 20 petals at cy 0 and at cy 40. Variant 1 adds the cap, 2 boards
  // and 12 pillars, and loses the sky, petals and cap at cy 32. Variant 2 draws 3 screens and the
  // pillars, without sky or petals.
  for (const auto& c : cases) {
    rig.Make(6, c.variant);
    rig.View(0.0f, c.cy);
    const std::string what = "variant " + std::to_string(c.variant) + " at cy " + std::to_string(c.cy);
    EXPECT_EQ(CountOf(rig, heaven + "blos_sky.png"), c.sky) << what;
    EXPECT_EQ(CountOf(rig, heaven + "blos_yousakura.png"), c.petals) << what;
    EXPECT_EQ(CountOf(rig, ""), c.cap) << what;
    EXPECT_EQ(CountOf(rig, heaven + "blos_ita.png"), c.boards) << what;
    EXPECT_EQ(CountOf(rig, heaven + "shouji.png"), c.screens) << what;
    EXPECT_EQ(CountOf(rig, heaven + "blos_hasi.png"), c.pillars) << what;
  }
}

TEST(CorridorBackgrounds, HeavenPetalsStandStillUnlessTheCameraMoves) {
  BackgroundRig rig;
  // Gathers the first corner of every petal in draw order.
  auto petalCorners = [&rig] {
    std::vector<float> corners;
    for (const DrawCall& petal : rig.DrawsOf(kBack + "Heaven\\blos_yousakura.png"))
      corners.insert(corners.end(), {rig.Vertices(petal)[0].x, rig.Vertices(petal)[0].y});
    return corners;
  };
  rig.Make(6, 0);
  rig.View(3.0f, 1.0f);
  const std::vector<float> first = petalCorners();
  for (int i = 0; i < 50; ++i) rig.holder.Update();
  // 50 updates leave the petals in place, a fresh Make puts them back in the same places, and only
  // moving the view from x 3 to x 4 shifts them.
  EXPECT_EQ(petalCorners(), first);
  rig.Make(6, 0);  // a second run: the same places
  EXPECT_EQ(petalCorners(), first);
  rig.View(4.0f, 1.0f);
  EXPECT_NE(petalCorners(), first);
}

TEST(RiftaBackground, GridStartsOneCellOutAndEyesAreTheSameEveryRun) {
  BackgroundRig rig;
  auto& rifta = static_cast<RiftaBackground&>(rig.Make(8, 0));
  EXPECT_NEAR(rifta.mesh->Point(0, 0).x, -32.0f, 1e-3f);  // the cosine table's quarter turn is not quite 0
  EXPECT_NEAR(rifta.mesh->Point(0, 0).y, -32.0f, 1e-3f);
  ASSERT_EQ(rifta.eyes.size(), 16u);
  std::vector<float> places;
  // Each eye's x, y, width and speed are kept so a second Make can be compared value for value.
  for (const auto& eye : rifta.eyes) places.insert(places.end(), {eye->x, eye->y, eye->width, eye->speedX});
  EXPECT_EQ(rifta.eyes[0]->width, 32.0f);
  EXPECT_EQ(rifta.eyes[0]->height, 16.0f);
  EXPECT_EQ(rifta.eyes[15]->parallaxX, 1.0f);
  auto& again = static_cast<RiftaBackground&>(rig.Make(8, 0));
  std::vector<float> placesAgain;
  for (const auto& eye : again.eyes) placesAgain.insert(placesAgain.end(), {eye->x, eye->y, eye->width, eye->speedX});
  EXPECT_EQ(placesAgain, places);
}

TEST(RiftaBackground, PupilsLookAtThePlayerAndStayCentredWithoutAStage) {
  BackgroundRig rig;
  rig.View(0.0f, 0.0f);
  auto& rifta = static_cast<RiftaBackground&>(rig.Make(8, 0));
  RiftaEye& eye = *rifta.eyes[15];  // 92 x 46
  const float centreX = eye.x + eye.width / 2.0f;
  const float centreY = eye.y + eye.height / 2.0f;
  auto pupilCentre = [&] {
    rig.Device().BeginScene();
    eye.Draw(0.0f, 0.0f);
    // Draw call 1 is the pupil, between the white and the lid.
    const Vertex* v = rig.Device().VerticesOf(rig.Device().Draws().at(1));  // white, pupil, lid
    // The pupil's centre is the midpoint of corners 0 and 3. Its y is turned into 480 - y to match
    // the eye's own y.
    return std::make_pair((v[0].x + v[3].x) / 2.0f, 480.0f - (v[0].y + v[3].y) / 2.0f);
  };
  // The player's box centred a quarter pixel right of and above the eye's
  // centre: d below 1 counts as 1.
  Player& player = rig.stage.state->player;
  const float half = 0.25f;
  // The box is given in tiles, hence the division by 32.
  player.left = player.right = (centreX + 0.25f) / 32.0f;
  player.bottom = (centreY + 0.25f - half) / 32.0f;
  player.top = (centreY + 0.25f + half) / 32.0f;
  auto [x, y] = pupilCentre();
  // A full step is the eye's height over 4 across and over 8 up, 11.5 and 5.75 pixels. With d
  // counted as 1, the 0.25-pixel offset moves the pupil 0.25 of that step: 2.875 and 1.4375.
  EXPECT_NEAR(x, centreX + 46.0f / 4.0f * 0.25f, 0.01f);
  EXPECT_NEAR(y, centreY + 46.0f / 8.0f * 0.25f, 0.01f);
  // Far to the left: a full step that way.
  player.left = player.right = -100.0f;
  std::tie(x, y) = pupilCentre();
  EXPECT_NEAR(x, centreX - 46.0f / 4.0f, 0.01f);

  rig.stage.state.reset();  // the title or the ending: no stage
  std::tie(x, y) = pupilCentre();
  // With no stage the pupil sits at the eye's centre.
  EXPECT_NEAR(x, centreX, 0.01f);
  EXPECT_NEAR(y, centreY, 0.01f);
}

}  // namespace
