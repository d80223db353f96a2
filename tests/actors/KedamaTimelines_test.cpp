// Each kind's own movement, frame by frame, on small maps.
#include <gtest/gtest.h>

#include <vector>

#include "actors/BlueKedama.h"
#include "actors/DropKedama.h"
#include "actors/MagentaKedama.h"
#include "actors/OrangeKedama.h"
#include "actors/RedKedama.h"
#include "actors/WhiteKedama.h"
#include "actors/YellowKedama.h"
#include "tests/actors/KedamaRig.h"

namespace {

// The lengths of the runs of equal values, in order.
std::vector<std::pair<int, int>> Runs(const std::vector<int>& values) {
  // Example: {0,0,1,1,1,0} gives {(0,2),(1,3),(0,1)}; the tests read mode sequences this way to
  // count how many frames each mode lasted.
  std::vector<std::pair<int, int>> runs;
  for (int value : values) {
    if (runs.empty() || runs.back().first != value)
      runs.push_back({value, 1});
    else
      ++runs.back().second;
  }
  return runs;
}

// Puts the player's feet 0.1 tile below the kedama's top with its previous box 0.3 higher, so the
// contact reads as a fall onto it from above.
void Stomp(KedamaRig& rig, Kedama& kedama) {
  rig.PlayerMoving(kedama.CentreX() - 0.375f, kedama.top - 0.1f, 0.0f, -0.3f);
  rig.player.state = kStateInAir;
  kedama.TouchPlayer(rig.player);
}

TEST(RedKedamaTimeline, TheTwoCodesLeap240FramesApartForEver) {
  KedamaRig rig(Field(12));
  Handle<RedKedama> early = rig.Add<RedKedama>(10, 1, 0);
  Handle<RedKedama> late = rig.Add<RedKedama>(14, 1, 1);
  // Row 1 with code 0 puts its bottom at -1.
  EXPECT_EQ(early->bottom, -1.0f);  // waiting two rows below its cell
  std::vector<int> earlyStarts, lateStarts;
  float highest = 0.0f;
  for (int frame = 0; frame < 3000; ++frame) {
    // A rise in the leaping value marks a leap start, which is recorded against the index of the
    // Play that caused it.
    const int wasEarly = early->leaping, wasLate = late->leaping;
    rig.Play();
    if (early->leaping > wasEarly) earlyStarts.push_back(frame);
    if (late->leaping > wasLate) lateStarts.push_back(frame);
    highest = std::max(highest, early->top);
  }
  // Activated in frame 0; the first leaps after 241 and 481 frames.
  ASSERT_GE(earlyStarts.size(), 3u);
  // The first leaps come at frames 241 and 481, so code 1 starts exactly 240 frames after code 0.
  EXPECT_EQ(earlyStarts[0], 241);
  EXPECT_EQ(lateStarts.at(0), 481);
  // Checks each pair of leaps stays 240 frames apart, and that both kedamas repeat with the same
  // period so the gap never drifts.
  for (size_t i = 0; i + 1 < earlyStarts.size() && i < lateStarts.size(); ++i) {
    EXPECT_EQ(lateStarts[i] - earlyStarts[i], 240) << i;
    EXPECT_EQ(earlyStarts[i + 1] - earlyStarts[i], lateStarts.at(i + 1) - lateStarts[i]) << i;
  }
  EXPECT_NEAR(highest, 9.2f, 0.2f);  // through the floor, about 9.2 tiles up
}

TEST(MagentaKedamaTimeline, RestsAndChargesFor121FramesEach) {
  KedamaRig rig(Field(12, '#', 80));
  // The player is kept 66 tiles from the magenta so it never reaches it and never takes part.
  rig.player.SetPosition(70.0f, 1.0f);
  Handle<MagentaKedama> magenta = rig.Add<MagentaKedama>(4, 1);
  std::vector<int> modes;
  for (int frame = 0; frame < 400; ++frame) {
    rig.Play();
    modes.push_back(magenta->mode);
  }
  // runs[0] covers the frames before the first charge; the next two runs must each last exactly
  // 121 frames.
  const auto runs = Runs(modes);
  ASSERT_GE(runs.size(), 3u);
  EXPECT_EQ(runs[1], std::make_pair(static_cast<int>(MagentaKedama::kCharging), 121));
  EXPECT_EQ(runs[2], std::make_pair(static_cast<int>(MagentaKedama::kResting), 121));
  EXPECT_EQ(rig.Log("play Sound\\cursor.wav loop"), 2);
  // Each play stops the buffer twice first; the charge's end once more.
  EXPECT_EQ(rig.Log("stop Sound\\cursor.wav"), 2 * 2 + 1);
}

TEST(MagentaKedamaTimeline, AWallLeapLandsAndChargesOnWithTheSoundAgain) {
  std::vector<std::string> rows = Field(12);
  rows[10][12] = rows[9][12] = '#';  // a wall two tiles high
  KedamaRig rig(rows);
  rig.player.SetPosition(30.0f, 1.0f);
  Handle<MagentaKedama> magenta = rig.Add<MagentaKedama>(6, 1);
  std::vector<int> modes;
  for (int frame = 0; frame < 300; ++frame) {
    rig.Play();
    modes.push_back(magenta->mode);
  }
  // Resting, then charging and leaping until the charge time is over.
  const auto runs = Runs(modes);
  // At least five runs: the rest, then at least charge, leap and charge again.
  ASSERT_GE(runs.size(), 5u);
  EXPECT_EQ(runs[1].first, MagentaKedama::kCharging);
  EXPECT_EQ(runs[2].first, MagentaKedama::kLeaping);
  EXPECT_EQ(runs[3].first, MagentaKedama::kCharging);
  int charge = 0, leaps = 0;
  // Adds up every run from the first charge until resting resumes. The total must be 121, so time
  // spent leaping counts toward the charge time.
  for (size_t run = 1; run < runs.size() && runs[run].first != MagentaKedama::kResting; ++run) {
    charge += runs[run].second;
    leaps += runs[run].first == MagentaKedama::kLeaping ? 1 : 0;
  }
  EXPECT_EQ(charge, 121);
  EXPECT_GT(magenta->left, 13.0f);  // over the wall
  // The charge sound once at the start and again after each landing.
  EXPECT_EQ(rig.Log("play Sound\\cursor.wav loop"), 1 + leaps);
}

TEST(MagentaKedamaTimeline, HitPointsSurviveAMiss) {
  KedamaRig rig(Field(12));
  Handle<MagentaKedama> magenta = rig.Add<MagentaKedama>(10, 1);
  for (int stomp = 1; stomp <= 3; ++stomp) {
    // Update makes it active again after the previous Reset, so the stomp can land.
    magenta->Update();  // active again
    Stomp(rig, *magenta);
    EXPECT_EQ(magenta->hitPoints, 3 - stomp);
    EXPECT_EQ(magenta->state == kActorFinished, stomp == 3);
    // Reset between stomps must leave hit points alone; after the third stomp it is finished and
    // is not reset.
    if (stomp < 3) magenta->Reset();
  }
}

TEST(MagentaKedamaTimeline, AHeadHitOnAPowerBlockReleasesAWhiteKedama) {
  KedamaRig rig(Field(12));
  rig.stage.Place(80, 11, 5);  // above its right edge as it rises
  Handle<MagentaKedama> magenta = rig.Add<MagentaKedama>(10, 1);
  rig.Play();
  magenta->mode = MagentaKedama::kLeaping;
  // Forces an upward leap at 0.5 tile a frame so its head reaches the block within the 20 frames.
  magenta->vy = 0.5f;
  int whites = 0;
  // The loop stops at the first white kedama, so the count of 1 also shows only one is released in
  // that frame.
  for (int frame = 0; frame < 20 && whites == 0; ++frame) {
    rig.Play();
    rig.stage.state->CurrentArea()->actors.ForEach(
        [&whites](Actor& actor) { whites += dynamic_cast<WhiteKedama*>(&actor) != nullptr ? 1 : 0; });
  }
  EXPECT_EQ(whites, 1);
}

TEST(BlueKedamaTimeline, SquashedThenSmallAndFastTheSameWayUntilAReset) {
  KedamaRig rig(Field(12));
  Handle<BlueKedama> blue = rig.Add<BlueKedama>(10, 1);
  rig.Play();
  EXPECT_EQ(blue->vx, 1.0f / 32.0f);  // away from the player on its left
  Stomp(rig, *blue);
  // Moved away so later frames cannot touch the blue again.
  rig.player.SetPosition(30.0f, 1.0f);
  EXPECT_EQ(blue->form, BlueKedama::kSquashed);
  const float centre = blue->CentreX();
  const float left = blue->left;
  // For 20 frames it stays squashed with its left edge fixed; the 21st frame turns it small.
  for (int frame = 1; frame <= 20; ++frame) {
    rig.Play();
    EXPECT_EQ(blue->form, BlueKedama::kSquashed) << frame;
    EXPECT_EQ(blue->left, left) << frame;
  }
  rig.Play();
  EXPECT_EQ(blue->form, BlueKedama::kSmall);
  EXPECT_EQ(blue->width, 0.875f);
  EXPECT_EQ(blue->top - blue->bottom, 0.75f);
  // The small form's centre ends up 3/32 tile right of the centre at the stomp.
  EXPECT_FLOAT_EQ(blue->CentreX(), centre + 3.0f / 32.0f);
  blue->Reset();
  EXPECT_EQ(blue->form, BlueKedama::kBig);
  EXPECT_EQ(blue->right - blue->left, 1.875f);
  // Reset restores the big form: 1.875 wide and 1.75 high on the floor at 1, so its top is 2.75.
  EXPECT_EQ(blue->top, 2.75f);
}

TEST(YellowKedamaTimeline, WalksTwiceThenHopsTwiceAndJumps) {
  KedamaRig rig(Field(12));
  Handle<YellowKedama> yellow = rig.Add<YellowKedama>(20, 1);
  std::vector<int> modes;
  float highest = 0.0f;
  for (int frame = 0; frame < 330; ++frame) {
    rig.Play();
    modes.push_back(yellow->mode);
    if (yellow->mode == YellowKedama::kHighJump) highest = std::max(highest, yellow->bottom);
  }
  const auto runs = Runs(modes);
  ASSERT_GE(runs.size(), 6u);
  // Expects modes 0, 1, 2, 3, 4, then 0 again; for i = 5, (5+5)%5 is 0.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(runs[static_cast<size_t>(i)].first, (i + 5) % 5 == 0 ? 0 : i) << i;
  EXPECT_EQ(runs[0].second, 60);  // counted from its first active frame
  EXPECT_EQ(runs[1].second, 61);
  EXPECT_NEAR(runs[2].second, 32, 2);
  EXPECT_NEAR(runs[3].second, 32, 2);
  // The high jump's bottom peaks about 4.4 tiles above the floor at 1.
  EXPECT_NEAR(highest, 1.0f + 4.4f, 0.3f);
}

TEST(OrangeKedamaTimeline, ACloudThenBurstShadowAndChase) {
  std::vector<std::string> rows = Field(12, '#', 120);
  // Column 5 stands between the orange at 10 and the player at 2, so its chase has to jump it.
  rows[10][5] = rows[9][5] = '#';  // a wall between it and the player
  KedamaRig rig(rows);
  rig.player.SetPosition(2.0f, 1.0f);
  Handle<OrangeKedama> orange = rig.Add<OrangeKedama>(10, 3);
  std::vector<int> modes;
  for (int frame = 0; frame < 300; ++frame) {
    rig.Play();
    modes.push_back(orange->mode);
  }
  const auto runs = Runs(modes);
  ASSERT_GE(runs.size(), 5u);
  // It stays a cloud for 121 frames before bursting.
  EXPECT_EQ(runs[0], std::make_pair(static_cast<int>(OrangeKedama::kCloud), 121));
  EXPECT_EQ(runs[1].first, OrangeKedama::kBursting);
  EXPECT_EQ(runs[2].first, OrangeKedama::kInAir);
  EXPECT_EQ(runs[3].first, OrangeKedama::kWalking);
  EXPECT_EQ(runs[4].first, OrangeKedama::kInAir);  // the wall, on its way to the player
  EXPECT_EQ(orange->shadowMark, 1);
  EXPECT_EQ(rig.Log("play Sound\\blockbreak.wav"), 1);
  EXPECT_LT(orange->left, 5.0f);  // over the wall

  // Out of the wide view it parks at home; back in view it is a cloud again.
  rig.stage.state->camera->viewX = 80.0f;
  rig.Play();
  EXPECT_EQ(orange->state, kActorParked);
  EXPECT_NEAR(orange->left, 10.0f, 0.01f);  // home, and its step of that frame
  rig.Play();
  // One frame after parking it is waiting again.
  EXPECT_EQ(orange->state, kActorWaiting);
  rig.stage.state->camera->viewX = 0.0f;
  rig.Play();
  EXPECT_EQ(orange->state, kActorActive);
  EXPECT_EQ(orange->mode, OrangeKedama::kCloud);
  EXPECT_EQ(orange->shadowMark, 1);
}

TEST(OrangeKedamaTimeline, AWallWhileRunningAwayStopsItWithoutAJump) {
  std::vector<std::string> rows = Field(12);
  rows[10][12] = rows[9][12] = '#';
  KedamaRig rig(rows);
  rig.player.SetPosition(2.0f, 1.0f);
  Handle<OrangeKedama> orange = rig.Add<OrangeKedama>(10, 1);
  rig.Play();
  orange->mode = OrangeKedama::kWalking;
  orange->PlaceAt(11.1f, 1.0f);
  // Walking right at 0.125 tile a frame from 11.1 into the wall at column 12. It must stop with vx
  // 0 and stay walking rather than jump.
  orange->vx = 0.125f;
  rig.Play();
  EXPECT_EQ(orange->vx, 0.0f);
  EXPECT_EQ(orange->mode, OrangeKedama::kWalking);
}

TEST(OrangeKedamaTimeline, ADefeatedOneStaysAndIgnoresResets) {
  KedamaRig rig(Field(12));
  Handle<OrangeKedama> orange = rig.Add<OrangeKedama>(10, 1);
  rig.Play();
  orange->Defeat(1);
  // A defeated orange ignores Reset. It stays active in its defeated mode and is never unlinked,
  // so the map keeps one actor.
  orange->Reset();
  rig.Plays(3);
  EXPECT_EQ(orange->mode, OrangeKedama::kDefeated);
  EXPECT_EQ(orange->state, kActorActive);
  EXPECT_EQ(rig.stage.state->CurrentArea()->actors.size(), 1u);
}

TEST(DropKedamaTimeline, OneTileBesideDoesNotTriggerIt) {
  KedamaRig rig(Field(12));
  Handle<DropKedama> drop = rig.Add<DropKedama>(10, 6);
  rig.Play();
  // The player's right edge is exactly one tile left of the drop.
  rig.player.SetPosition(drop->left - 1.0f - rig.player.width, 1.0f);
  drop->TouchPlayer(rig.player);
  EXPECT_EQ(drop->mode, DropKedama::kHanging);
  rig.player.SetPosition(drop->right + 1.0f, 1.0f);
  drop->TouchPlayer(rig.player);
  EXPECT_EQ(drop->mode, DropKedama::kHanging);
  // A gap of 0.99 tile sets it off, while exactly 1.0 on either side does not.
  rig.player.SetPosition(drop->right + 0.99f, 1.0f);
  drop->TouchPlayer(rig.player);
  EXPECT_EQ(drop->mode, DropKedama::kDropping);
}

TEST(DropKedamaTimeline, DropsOntoEitherCellRestsAndClimbsBack) {
  struct Case {
    const char* what;
    const char* floor;  // row 0
    int column;
  };
  // The gap at column 11 or 10 leaves only one of the two cells under it solid; column 19 has
  // nothing right of it.
  const Case cases[] = {
      {"two solid cells", "####################", 10},
      {"only the left cell", "###########.########", 10},
      {"only the right cell", "##########.#########", 10},
      {"the last column, nothing beside the map", "####################", 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> rows(8, std::string(20, '.'));
    rows.back() = c.floor;
    KedamaRig rig(rows);
    Handle<DropKedama> drop = rig.Add<DropKedama>(c.column, 5);
    rig.Play();
    drop->mode = DropKedama::kDropping;
    int frames = 0;
    while (drop->mode == DropKedama::kDropping && frames < 100) {
      rig.Play();
      ++frames;
    }
    EXPECT_EQ(drop->bottom, 1.0f);
    // It rests on the floor at 1 with its height of 1.96875.
    EXPECT_EQ(drop->top, 1.0f + 1.96875f);
    EXPECT_EQ(rig.Log("play Sound\\blockbreak.wav"), 1);
    // 61 frames of rest end with the sound played again and the climb begun.
    rig.Plays(61);
    EXPECT_EQ(rig.Log("play Sound\\blockbreak.wav"), 2);  // once more as it rests
    EXPECT_EQ(drop->mode, DropKedama::kClimbing);
    // 128 frames fit four tiles, from 1 back up to 5, at 1/32 tile a frame.
    rig.Plays(4 * 32);
    EXPECT_EQ(drop->mode, DropKedama::kHanging);
    EXPECT_EQ(drop->bottom, 5.0f);
  }
}

TEST(DropKedamaTimeline, OverAGapItParksAndDropsAgainAtOnce) {
  std::vector<std::string> rows(8, std::string(30, '.'));
  // Columns 10 and 11 are open beneath the drop at column 10, so it finds no floor.
  rows.back() = "##########..##################";
  KedamaRig rig(rows);
  Handle<DropKedama> drop = rig.Add<DropKedama>(10, 5);
  rig.Play();
  drop->mode = DropKedama::kDropping;
  // Runs until it parks, with 60 frames as the limit.
  for (int frame = 0; frame < 60 && drop->state == kActorActive; ++frame) rig.Play();
  EXPECT_EQ(drop->state, kActorParked);
  EXPECT_EQ(drop->bottom, 5.0f);
  EXPECT_EQ(drop->mode, DropKedama::kDropping);
  // A parked drop kedama still sets off and hurts.
  rig.player.SetPosition(10.5f, 1.0f);
  drop->TouchPlayer(rig.player);
  EXPECT_FALSE(rig.Hurt());
  // At column 10.5 the drop hurts only once the player is raised to 4, near its parked body at 5.
  rig.player.SetPosition(10.5f, 4.0f);
  drop->TouchPlayer(rig.player);
  EXPECT_TRUE(rig.Hurt());
  // Out of view and back: it drops in its first active frame.
  rig.player.SetPosition(0.0f, 1.0f);
  // Moving the view away and back re-activates it, and it drops in that first active frame.
  rig.stage.state->camera->viewX = 60.0f;
  rig.Play();
  rig.stage.state->camera->viewX = 0.0f;
  rig.Play();
  EXPECT_EQ(drop->state, kActorActive);
  EXPECT_LT(drop->bottom, 5.0f);
}

}  // namespace
