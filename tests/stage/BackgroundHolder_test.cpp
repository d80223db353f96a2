/*
 * Tests BackgroundHolder, which turns a scene kind and a variant into one Background subclass, and
 * DriftSprite, a sprite that wraps around the view. BackgroundRig supplies the holder, a camera, a
 * device whose draws can be read back, and the list of images loaded. Create replaces the
 * background only for kinds that have one. Update advances either a camera-driven scroll or a
 * step-driven counter. Drawn vertices and the loaded image sets are checked for each kind and
 * variant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "stage/CrimorBackground.h"
#include "stage/DriftSprite.h"
#include "stage/EternalBackground.h"
#include "stage/ForestBackground.h"
#include "stage/HeavenBackground.h"
#include "stage/LakeBackground.h"
#include "stage/NightSkyBackground.h"
#include "stage/RiftaBackground.h"
#include "stage/StomachBackground.h"
#include "stage/VillageBackground.h"
#include "stage/VolcanoBackground.h"
#include "tests/stage/BackgroundRig.h"

namespace {

// True when the holder's background is T or derives from T.
template <class T> bool Holds(const BackgroundHolder& holder) {
  return dynamic_cast<T*>(holder.background.Get()) != nullptr;
}

TEST(BackgroundHolder, CreatesEachKindAndKeepsTheOldOneForKindsWithoutABackground) {
  BackgroundRig rig;
  const struct {
    int kind;
    bool (*holds)(const BackgroundHolder&);
  } kinds[] = {{0, Holds<ForestBackground>},  {1, Holds<LakeBackground>},    {2, Holds<NightSkyBackground>},
               {3, Holds<VillageBackground>}, {4, Holds<VolcanoBackground>}, {5, Holds<CrimorBackground>},
               {6, Holds<HeavenBackground>},  {7, Holds<EternalBackground>}, {8, Holds<RiftaBackground>},
               {12, Holds<StomachBackground>}};
  for (const auto& k : kinds) {
    rig.Make(k.kind, 1);
    EXPECT_TRUE(k.holds(rig.holder)) << "kind " << k.kind;
    // Each new background starts with both counters at zero.
    EXPECT_EQ(rig.holder.background->scrollCounter, 0);
    EXPECT_EQ(rig.holder.background->frameCount, 0);
  }
  // Create also takes the variant, which Heaven and Crimor keep.
  rig.holder.Create(6, 2);
  EXPECT_EQ(static_cast<HeavenBackground*>(rig.holder.background.Get())->variant, 2);
  rig.holder.Create(5, 1);
  EXPECT_EQ(static_cast<CrimorBackground*>(rig.holder.background.Get())->variant, 1);

  rig.Make(0, 0);
  const Background* forest = rig.holder.background.Get();
  // Kinds without a background, including negative and large ones, leave the same forest object in
  // place.
  for (int kind : {9, 10, 11, 13, 200, -1}) {
    rig.holder.Create(kind, 0);
    EXPECT_EQ(rig.holder.background.Get(), forest) << "kind " << kind;
  }
}

TEST(BackgroundHolder, AnEmptyHolderIgnoresUpdateDrawAndCamera) {
  BackgroundRig rig;
  // A nonzero step still changes nothing while the holder is empty.
  rig.holder.step = 5;
  rig.holder.Update();
  rig.holder.AttachCamera(rig.camera);
  EXPECT_TRUE(rig.Frame().empty());
  EXPECT_FALSE(rig.holder.background);
}

TEST(BackgroundHolder, TheScrollSourceIsTheCameraOrTheCounterAdvancedByTheStep) {
  BackgroundRig rig;
  Background& withCamera = rig.Make(0, 0);
  rig.View(12.5f, 3.0f);
  rig.holder.step = 10;
  rig.holder.Update();
  const ScrollView camera = withCamera.Scroll();
  // With a camera, the scroll is the view in tiles and in pixels at 32 per tile: 12.5 × 32 = 400
  // and 3 × 32 = 96.
  EXPECT_EQ(camera.cx, 12.5f);
  EXPECT_EQ(camera.cy, 3.0f);
  EXPECT_EQ(camera.sx, 400.0f);
  EXPECT_EQ(camera.sy, 96.0f);
  EXPECT_EQ(withCamera.frameCount, 1);

  // Scene kind 97 (10 pixels a frame), the title (1), the ending (-1).
  for (int step : {10, 1, -1}) {
    // false makes this background without a camera, so the counter drives its scroll.
    Background& free = rig.Make(7, 0, false);
    rig.holder.step = step;
    for (int i = 0; i < 64; ++i) rig.holder.Update();
    const ScrollView view = free.Scroll();
    // After 64 updates the counter is 64 × step. For step 10 that is 640 pixels, or 640 / 32 = 20
    // tiles across, with no vertical scroll.
    EXPECT_EQ(free.scrollCounter, 64 * step);
    EXPECT_EQ(view.cx, 2.0f * static_cast<float>(step)) << "step " << step;
    EXPECT_EQ(view.sx, 64.0f * static_cast<float>(step));
    EXPECT_EQ(view.cy, 0.0f);
    EXPECT_EQ(view.sy, 0.0f);
  }

  // Attaching an empty handle leaves the background without a camera.
  rig.Make(0, 0);
  // An empty handle detaches the camera rather than keeping the old one.
  rig.holder.AttachCamera(Handle<Camera>());
  EXPECT_FALSE(rig.holder.background->camera);
}

TEST(DriftSprite, WrapsToTheOtherSideWithAPeriodOfViewPlusQuad) {
  // start, speed, count, camera, parallax, size, span: position.
  const struct {
    float start, speed;
    int count;
    float camera, parallax, size, span, expected;
  } cases[] = {
      {0, -1, 128, 0, 0, 128, 640, -128},      // still touching the left edge
      {0, -1, 129, 0, 0, 128, 640, 639},       // gone: back 768 further right
      {600, 2, 40, 0, 0, 64, 640, -24},        // out on the right, in from the left
      {600, 2, 40 + 352, 0, 0, 64, 640, -24},  // one period, 640 + 64 pixels, later
      {100, 0, 0, 10, 0.5f, 64, 480, -60},     // half the camera's 320 pixels
  };
  // The wrap period is span + size. With span 640 and size 128, a sprite at −129 moves 768 right
  // to 639. In the third case 600 + 40 × 2 = 680, and 680 − 704 gives −24. In the last case the
  // camera's 10 tiles are 320 pixels, halved by parallax 0.5, so 100 − 160 = −60.
  for (const auto& c : cases) {
    EXPECT_EQ(DriftPosition(c.start, c.speed, c.count, c.camera, c.parallax, c.size, c.span), c.expected)
        << c.start << " + " << c.count << " x " << c.speed;
  }

  BackgroundRig rig;
  DriftSprite cloud;
  cloud.SetTexture("Img\\Back\\Sky\\a.png", 0);
  cloud.Set(0.0f, 100.0f, 128.0f, 64.0f, 0xFF123456);
  cloud.SetMotion(-1.0f, 0.0f, 0.0f, 0.0f);
  // After 129 steps of −1, the 128-wide cloud has wrapped to x 639, as in the second case above.
  for (int i = 0; i < 129; ++i) cloud.Update();
  for (bool mirror : {false, true}) {
    rig.Device().BeginScene();
    cloud.Draw(0.0f, 0.0f, mirror);
    const Vertex* v = rig.Device().VerticesOf(rig.Device().Draws().at(0));
    // Mirroring swaps the x of the left and right vertices: 639 and 639 + 128 = 767.
    EXPECT_EQ(v[0].x, mirror ? 767.0f : 639.0f);
    EXPECT_EQ(v[1].x, mirror ? 639.0f : 767.0f);
    // The cloud's top at 100 + 64 = 164 is flipped against the 480-pixel screen height.
    EXPECT_EQ(v[0].y, 480.0f - 164.0f);
    EXPECT_EQ(v[0].colour, 0xFF123456u);
  }
}

// Backslashes of the asset table's spelling.
using Paths = std::set<std::string>;

TEST(BackgroundHolder, EachKindAndVariantLoadsItsOwnImages) {
  const std::string back = "Img\\Back\\";
  const std::string sky = back + "Sky\\";
  const std::string eternal = back + "Eternal\\";
  const std::string heaven = back + "Heaven\\";
  const Paths heavenHall = {heaven + "blos_hasi.png", heaven + "blos_hasi2.png", heaven + "kabe.png",
                            heaven + "blos_ita.png"};
  const Paths heavenGarden = {heaven + "blos_sky.png", heaven + "blos_yousakura.png"};
  // Takes a by value and returns the union of a and b.
  auto joined = [](Paths a, const Paths& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  const Paths crimor = {back + "Crimor\\sky.png",
                        back + "Crimor\\moon.png",
                        sky + "a.png",
                        sky + "b.png",
                        sky + "c.png",
                        sky + "d.png",
                        back + "Crimor\\silhouette.png"};
  // Crimor variant 0 adds only the wall. Heaven variant 1 joins the garden and hall sets, and
  // variant 2 drops the garden for the shouji. The Stomach path uses forward slashes and must
  // match as spelled.
  const struct {
    int kind, variant;
    Paths images;
  } cases[] = {
      {0, 0, {back + "Forest\\leaf-forest.png", back + "Forest\\trunk_forest.png", back + "Forest\\sky_forest.png"}},
      {1, 0, {back + "Lake\\wave_lake.png", back + "Lake\\sky_lake.png", back + "Lake\\land_lake.png"}},
      {2,
       0,
       {back + "Ovi\\StarSky.png", sky + "Moon.png", back + "Ovi\\QCloud.png", sky + "a.png", sky + "b.png",
        sky + "c.png"}},
      {3,
       0,
       {back + "Village\\Sky.png", back + "Village\\Mountain.png", back + "Village\\Field.png",
        back + "Village\\Grass.png"}},
      {4, 0, {back + "Volcano\\Iwahada.png", back + "Volcano\\Lava.png"}},
      {5, 0, joined(crimor, {back + "Crimor\\wall.png"})},
      {5, 1, crimor},
      {6, 0, heavenGarden},
      {6, 1, joined(heavenGarden, heavenHall)},
      {6, 2, joined(heavenHall, {heaven + "shouji.png"})},
      {7,
       0,
       {eternal + "blos_hasi.png", eternal + "blos_hasi2.png", eternal + "kabe.png", eternal + "fusuma.png",
        eternal + "StarSky.png"}},
      {8,
       0,
       {back + "Rifta\\Rifta.png", back + "Rifta\\eye_.png", back + "Rifta\\eye_l.png", back + "Rifta\\eye_white.png"}},
      {12, 0, {"Img/Back/Stomach/Stomach.png"}},
  };
  BackgroundRig rig;
  for (const auto& c : cases) {
    rig.Make(c.kind, c.variant);
    // Comparing as sets ignores load order. A set would collapse an image loaded twice, which the
    // size check catches.
    EXPECT_EQ(Paths(rig.loaded.begin(), rig.loaded.end()), c.images) << c.kind << "/" << c.variant;
    EXPECT_EQ(rig.loaded.size(), c.images.size()) << "each image once";
  }
}

}  // namespace
