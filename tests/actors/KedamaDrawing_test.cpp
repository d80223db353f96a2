// What the kedamas draw: which picture, how wide, which way it faces, and
// when nothing is drawn.
#include <gtest/gtest.h>

#include <functional>

#include "actors/BlueKedama.h"
#include "actors/MagentaKedama.h"
#include "actors/OrangeKedama.h"
#include "actors/RedKedama.h"
#include "actors/YellowKedama.h"
#include "tests/actors/KedamaRig.h"

namespace {

// Each case builds its kedama on a fresh Field(12) and draws one frame through rig.Effects. The
// textures must match in number and order, but only the first draw's width and mirroring are
// checked. So for the orange cases the 64 pixels and the facing belong to the shadow drawn
// underneath, not to the cloud.
TEST(KedamaDrawing, PictureSizeAndFacingByKindAndState) {
  struct Case {
    const char* what;
    std::function<void(KedamaRig&)> place;
    std::vector<std::string> pictures;  // in drawing order; empty: nothing drawn
    float width;                        // of the first
    bool mirrored;                      // the first
  };
  // Only the state is set and no update runs, so each case's mode, velocities and timers reach
  // Draw exactly as the case wrote them.
  auto active = [](Kedama& kedama) { kedama.state = kActorActive; };
  const Case cases[] = {
      {"a yellow walking left faces left",
       [&](KedamaRig& rig) {
         auto k = rig.Add<YellowKedama>(5, 1);
         active(*k);
         k->vx = -1.0f / 32.0f;
       },
       {"Img\\Object\\k-yellow\\kedamaG1.png"},
       64.0f,
       false},
      {"a yellow in a hop, walking right, is mirrored",
       [&](KedamaRig& rig) {
         auto k = rig.Add<YellowKedama>(5, 1);
         active(*k);
         k->mode = YellowKedama::kFirstHop;
         k->vx = 1.0f / 32.0f;
         // With the frame counter at 16 in the first hop, the expected picture is the second hop
         // frame (A2), mirrored because vx is positive.
         k->frameCounter = 16;
       },
       {"Img\\Object\\k-yellow\\kedamaA2.png"},
       64.0f,
       true},
      {"a waiting yellow is not drawn", [](KedamaRig& rig) { rig.Add<YellowKedama>(5, 1); }, {}, 0.0f, false},
      {"a big blue turning shows its turn picture unmirrored",
       [&](KedamaRig& rig) {
         auto k = rig.Add<BlueKedama>(5, 1);
         active(*k);
         // A previous velocity of the opposite sign to the current one is what makes this a turn;
         // the expected turn picture is double width, 128 pixels, like every big blue here.
         k->prevVx = -1.0f / 32.0f;
         k->vx = 1.0f / 32.0f;
       },
       {"Img\\Object\\k-blue\\kedamaF.png"},
       128.0f,
       false},
      {"a blue right of the view is culled",
       [&](KedamaRig& rig) {
         // Column 25 lies right of the starting view, so the blue is culled and draws nothing at
         // all.
         auto k = rig.Add<BlueKedama>(25, 1);
         active(*k);
       },
       {},
       0.0f,
       false},
      {"a red waiting below the map is not drawn",
       [&](KedamaRig& rig) { active(*rig.Add<RedKedama>(5, 3, 0)); },
       {},
       0.0f,
       false},
      {"a resting magenta looks the other way every 30 frames",
       [&](KedamaRig& rig) {
         auto k = rig.Add<MagentaKedama>(5, 1);
         active(*k);
         // The timer set to 30 is the case's "every 30 frames"; the expected picture stays
         // unmirrored at 128 pixels wide.
         k->timer = 30;
       },
       {"Img\\Object\\k-magenta\\kedamaG1.png"},
       128.0f,
       false},
      {"an orange cloud, three quarters size, over the shadow of an earlier burst",
       [&](KedamaRig& rig) {
         auto k = rig.Add<OrangeKedama>(5, 3);
         active(*k);
         k->shadowMark = 1;
       },
       {"Img\\Object\\k-black\\kedamaSh.png", "Img\\Object\\fluffo1.png"},
       64.0f,
       false},
      {"a defeated orange leaves its shadow only",
       [&](KedamaRig& rig) {
         auto k = rig.Add<OrangeKedama>(5, 3);
         active(*k);
         k->shadowMark = 1;
         k->mode = OrangeKedama::kDefeated;
       },
       {"Img\\Object\\k-black\\kedamaSh.png"},
       64.0f,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KedamaRig rig(Field(12));
    rig.player.SetPosition(15.0f, 1.0f);  // the orange faces the player: left
    // MapDrawer holds drawActors by reference, so setting it after the rig is built still makes
    // this frame draw the actors.
    rig.drawActors = true;
    c.place(rig);
    const std::vector<ShownEffect> shown = rig.Effects();
    // This is an ASSERT rather than an EXPECT so the index loop below never reads past either
    // vector.
    ASSERT_EQ(shown.size(), c.pictures.size());
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].picture, c.pictures[i]) << i;
    if (shown.empty()) continue;
    EXPECT_NEAR(shown[0].width, c.width, 0.01f);
    EXPECT_EQ(shown[0].mirrored, c.mirrored);
  }
}

// The expected width stays 64 pixels, as a square quad turned a quarter keeps its bounding box.
TEST(KedamaDrawing, ARedLeapShowsAQuarterTurnedBody) {
  KedamaRig rig(Field(12));
  rig.drawActors = true;
  Handle<RedKedama> red = rig.Add<RedKedama>(5, 1, 0);
  red->state = kActorActive;
  red->leaping = 1;
  // Lifted one tile above the floor, so it is drawn in mid-leap rather than resting.
  red->PlaceAt(5.0f, 2.0f);
  const std::vector<ShownEffect> shown = rig.Effects();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].picture, "Img\\Object\\k-red\\kedamaA1.png");
  EXPECT_NEAR(shown[0].width, 64.0f, 0.5f);
  // Turned about its centre (5.4375 tiles) and moved 16 pixels right.
  EXPECT_NEAR(shown[0].centreX, 5.4375f * 32.0f + 16.0f, 0.5f);
}

}  // namespace
