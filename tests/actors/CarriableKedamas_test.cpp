// Stunning, carrying and throwing the white and cyan kedamas, and their own
// movement, on small maps with a scripted player.
#include <gtest/gtest.h>

#include "actors/CyanKedama.h"
#include "actors/SpawnKedama.h"
#include "actors/WhiteKedama.h"
#include "actors/YellowKedama.h"
#include "stage/PowerBlock.h"
#include "tests/actors/KedamaRig.h"

namespace {

// Only the action button held; picking up and keeping hold both use it.
const PadFrame kCarry = Buttons({kButtonAction});

// A white kedama stunned where the player stands, at (8, 1).
Handle<WhiteKedama> StunnedWhite(KedamaRig& rig) {
  rig.StandAt(8.0f, 1.0f);
  Handle<WhiteKedama> white = rig.Add<WhiteKedama>(8, 1);
  // One update first, then stunned is forced and the speed zeroed, leaving the body in place.
  white->Update();
  white->mode = kCarriableStunned;
  white->vx = 0.0f;
  return white;
}

// The player walks into the kedama's left side with the buttons held.
void WalkInto(KedamaRig& rig, Kedama& kedama, PadFrame held) {
  rig.pad->Hold(held);
  rig.pad->Update();
  // The player is 0.7 tiles left of the body's left edge, moving right at 0.1 a frame, when the
  // touch is judged.
  rig.PlayerMoving(kedama.left - 0.7f, 1.0f, 0.1f, 0.0f);
  kedama.TouchPlayer(rig.player);
}

TEST(Carrying, PickedUpOnlyWithActionHeldAndNothingCarried) {
  KedamaRig rig(Field(12));
  Handle<WhiteKedama> white = StunnedWhite(rig);
  // With no buttons held the touch neither picks the body up nor hurts.
  WalkInto(rig, *white, 0);
  EXPECT_FALSE(rig.player.carried);
  EXPECT_FALSE(rig.Hurt());  // a stunned body never hurts
  WalkInto(rig, *white, kCarry);
  EXPECT_EQ(rig.player.carried.Get(), white.Get());
  EXPECT_EQ(white->carried, 1);
  rig.Play(kCarry);
  // Held beside the player, half a tile up.
  EXPECT_EQ(white->bottom, rig.player.bottom + 0.5f);

  // A second stunned body touched while the first is held stays put, and the player keeps the
  // first.
  Handle<WhiteKedama> second = rig.Add<WhiteKedama>(12, 1);
  second->Update();
  second->mode = kCarriableStunned;
  WalkInto(rig, *second, kCarry);
  EXPECT_EQ(second->carried, 0);
  EXPECT_EQ(rig.player.carried.Get(), white.Get());
}

TEST(Carrying, ABodyWithoutASelfHandleIsNotMarkedCarried) {
  KedamaRig rig(Field(12));
  Handle<WhiteKedama> white = StunnedWhite(rig);
  // Releasing the self handle makes the pick-up leave both sides' carry state unset.
  white->self.Release();
  WalkInto(rig, *white, kCarry);
  EXPECT_EQ(white->carried, 0);
  EXPECT_FALSE(rig.player.carried);
}

TEST(Carrying, ThrownUpItRisesAtHalfATileAndLandsStunned) {
  KedamaRig rig(Field(12));
  Handle<WhiteKedama> white = StunnedWhite(rig);
  WalkInto(rig, *white, kCarry);
  // Two more held frames, then Up alone throws.
  rig.Plays(2, kCarry);
  rig.Play(Buttons({kButtonUp}));
  EXPECT_EQ(white->mode, kCarriableThrown);
  EXPECT_EQ(white->carried, 0);
  EXPECT_FALSE(rig.player.carried);
  rig.Play();
  // First thrown frame: 0.5 up, less one frame of gravity of 1/128.
  EXPECT_EQ(white->vy, 0.5f - 1.0f / 128.0f);
  int frames = 0;
  // The 300-frame cap ends the loop even if the body never lands.
  while (white->mode == kCarriableThrown && frames < 300) {
    rig.Play();
    ++frames;
  }
  EXPECT_EQ(white->mode, kCarriableStunned);
  // Back on the ground row at bottom 1, and stunned again.
  EXPECT_EQ(white->bottom, 1.0f);
  EXPECT_GT(frames, 100);  // about 16 tiles up and down
}

TEST(Carrying, AtItsSixHundredAndFirstStunnedFrameItLeavesTheHands) {
  KedamaRig rig(Field(12));
  Handle<WhiteKedama> white = StunnedWhite(rig);
  WalkInto(rig, *white, kCarry);
  ASSERT_EQ(white->carried, 1);
  // After 600 held frames the counter reads 600 and the body is still held; the next frame frees
  // it.
  rig.Plays(600, kCarry);
  EXPECT_EQ(white->stunCounter, 600);
  EXPECT_EQ(rig.player.carried.Get(), white.Get());
  rig.Play(kCarry);
  EXPECT_EQ(white->mode, kCarriableFree);
  EXPECT_EQ(white->carried, 0);
  EXPECT_FALSE(rig.player.carried);
}

TEST(Carrying, DroppedItKeepsTheCarryingSpeedAndSlowsBy1_512) {
  KedamaRig rig(Field(12));
  Handle<WhiteKedama> white = StunnedWhite(rig);
  white->vx = 0.1f;  // as the player ran with it
  // The player stands away at (1, 1), so the updates act on the loose body alone.
  rig.player.SetPosition(1.0f, 1.0f);
  white->Update();
  // Each update takes 1/512 off vx: 0.1 − 1/512, then 0.1 − 2/512.
  EXPECT_FLOAT_EQ(white->vx, 0.1f - 1.0f / 512.0f);
  white->Update();
  EXPECT_FLOAT_EQ(white->vx, 0.1f - 2.0f / 512.0f);
}

TEST(Carrying, ThrownOrCarriedIntoAKedamaBothFallFor100) {
  struct Case {
    int mode;
    std::uint8_t carried;
    bool fell;
  };
  // Thrown, held and resting bodies: only the first two knock the yellow one down.
  for (const Case c :
       {Case{kCarriableThrown, 0, true}, Case{kCarriableStunned, 1, true}, Case{kCarriableStunned, 0, false}}) {
    KedamaRig rig(Field(12));
    rig.player.SetPosition(1.0f, 1.0f);
    Handle<WhiteKedama> white = rig.Add<WhiteKedama>(8, 1);
    Handle<YellowKedama> yellow = rig.Add<YellowKedama>(8, 1);
    white->Update();
    yellow->Update();
    // Half a tile right of the white, so the two overlap.
    yellow->PlaceAt(8.5f, 1.0f);
    white->mode = c.mode;
    white->carried = c.carried;
    white->vx = 0.1f;
    // Only the actor-contact pass runs, not a whole update.
    white->InteractWithActors();
    EXPECT_EQ(yellow->state, c.fell ? kActorFinished : kActorActive) << c.mode;
    EXPECT_EQ(white->state, c.fell ? kActorFinished : kActorActive) << c.mode;
    EXPECT_EQ(white->carried, 0);
    EXPECT_EQ(rig.Score(), c.fell ? 100 : 0);
    EXPECT_EQ(white->vx, -0.1f);  // turned from the body first
  }
}

TEST(Carrying, ThrownIntoABlockFromBelowItIsDefeated) {
  struct Case {
    const char* what;
    float vx;  // after the pick-up, from the left edge at 8.0
  };
  for (const Case c : {Case{"drifting across two columns", -1.0f / 32.0f}, Case{"inside one column", 0.0f}}) {
    std::vector<std::string> rows = Field(12);
    rows[6][8] = '#';  // row 5
    KedamaRig rig(rows);
    rig.player.SetPosition(1.0f, 1.0f);
    Handle<WhiteKedama> white = rig.Add<WhiteKedama>(8, 1);
    white->Update();
    // PickUp on its own, with no player in reach, leaves the body in the thrown mode.
    white->PickUp();
    EXPECT_EQ(white->mode, kCarriableThrown) << c.what;
    white->PlaceAt(8.0f, 1.0f);
    // At −1/32 the body crosses from column 8 into column 7 as it rises; at 0 it stays in column
    // 8.
    white->vx = c.vx;
    // At most 20 updates, stopping once the body is no longer active.
    for (int frame = 0; frame < 20 && white->state == kActorActive; ++frame) white->Update();
    EXPECT_EQ(white->state, kActorFinished) << c.what;
    // The defeat sound plays exactly once.
    EXPECT_EQ(rig.Log("play Sound\\kedamaOuch.wav"), 1) << c.what;
  }
}

TEST(Carrying, StompAndBroomStunForTheirScores) {
  KedamaRig rig(Field(12));
  Handle<WhiteKedama> white = rig.Add<WhiteKedama>(8, 1);
  white->Update();
  // Just above the body's top, falling at 0.3 and in the air: a stomp.
  rig.PlayerMoving(white->CentreX() - 0.375f, white->top - 0.1f, 0.0f, -0.3f);
  rig.player.state = kStateInAir;
  white->TouchPlayer(rig.player);
  EXPECT_EQ(white->mode, kCarriableStunned);
  EXPECT_EQ(rig.Score(), 100);
  // Bounced to vy 9/32.
  EXPECT_EQ(rig.player.vy, 0.28125f);
  EXPECT_FALSE(rig.Hurt());
  // Walking into a walking one hurts.
  Handle<WhiteKedama> walking = rig.Add<WhiteKedama>(12, 1);
  walking->Update();
  // 0.55 tiles left of the walking body, moving right into it.
  rig.PlayerMoving(walking->left - 0.55f, 1.0f, 0.1f, 0.0f);
  walking->TouchPlayer(rig.player);
  EXPECT_TRUE(rig.Hurt());
}

TEST(WhiteKedamaPlay, OneFromAPowerBlockPopsUpAndEndsOnAMiss) {
  KedamaRig rig(Field(12));
  rig.player.SetPosition(3.0f, 1.0f);
  // Hitting the block from below must add exactly one actor, a white kedama marked spawned.
  auto* block = static_cast<PowerBlock*>(rig.stage.Place(80, 8, 4));
  block->HitFromBelow();
  AreaMap& map = *rig.stage.state->CurrentArea();
  ASSERT_EQ(map.actors.size(), 1u);
  auto* white = dynamic_cast<WhiteKedama*>(map.actors.front().Get());
  ASSERT_NE(white, nullptr);
  EXPECT_EQ(white->spawned, 1);
  // Standing on the block, which fills row 4.
  EXPECT_EQ(white->bottom, 5.0f);
  rig.Play();
  // The first frame lifts it 0.25, less one frame of gravity.
  EXPECT_EQ(white->bottom, 5.25f - 1.0f / 128.0f);  // popping up
  EXPECT_EQ(white->vx, -1.0f / 32.0f);              // toward the player
  // After Reset, the next frame removes the spawned body from the map's actor list.
  white->Reset();
  rig.Play();
  EXPECT_EQ(map.actors.size(), 0u);
}

TEST(WhiteKedamaPlay, AThrownOneOffTheViewStaysUntilItLandsAWalkingOneParks) {
  KedamaRig rig(Field(12, '#', 80));
  rig.player.SetPosition(1.0f, 1.0f);
  Handle<WhiteKedama> thrown = rig.Add<WhiteKedama>(8, 1);
  Handle<WhiteKedama> walking = rig.Add<WhiteKedama>(9, 1);
  // One frame activates both.
  rig.Play();
  thrown->PickUp();
  // Moving the view 50 tiles right leaves both bodies out of view.
  rig.stage.state->camera->viewX = 50.0f;  // both far out of view
  rig.Play();
  // The walking body parks at once; the thrown one stays active until it has landed, and parks on
  // the frame after.
  EXPECT_EQ(walking->state, kActorParked);
  EXPECT_EQ(thrown->state, kActorActive);
  while (thrown->mode == kCarriableThrown) rig.Play();
  rig.Play();
  EXPECT_EQ(thrown->state, kActorParked);
}

TEST(CyanKedamaPlay, VariantZeroShowsItsTurnPictureOneFrameAtEachSwingEnd) {
  KedamaRig rig(Field(14));
  rig.player.SetPosition(1.0f, 1.0f);
  rig.drawActors = true;
  Handle<CyanKedama> cyan = rig.Add<CyanKedama>(8, 5, 0, 0, 0);
  EXPECT_EQ(cyan->left, 11.0f);  // three tiles right of its cell
  int turns = 0;
  float lowest = 99.0f, highest = -99.0f;
  for (int frame = 0; frame < 330; ++frame) {
    const float before = cyan->vx;
    rig.Play();
    lowest = std::min(lowest, cyan->left);
    highest = std::max(highest, cyan->left);
    // A turn is a frame on which vx changes sign; a zero speed counts on neither side.
    const bool signChanged = (before < 0.0f && cyan->vx > 0.0f) || (before > 0.0f && cyan->vx < 0.0f);
    const auto shown = rig.Effects();
    ASSERT_EQ(shown.size(), 1u);
    // One effect is drawn each frame, and it shows the turn picture exactly on turn frames.
    EXPECT_EQ(shown[0].picture == "Img\\Object\\k-cyan\\kedamaF.png", signChanged) << frame << shown[0].picture;
    turns += signChanged ? 1 : 0;
  }
  EXPECT_EQ(turns, 4);  // two whole swings of 163.84 frames
  // The swing spans 5 to 11, six tiles left of its start.
  EXPECT_NEAR(lowest, 5.0f, 0.01f);
  EXPECT_NEAR(highest, 11.0f, 0.01f);
}

TEST(CyanKedamaPlay, ASpawnedOneLeavingTheMapIsFinishedAPlacedOneParks) {
  KedamaRig rig(Field(14));
  rig.player.SetPosition(30.0f, 1.0f);
  CyanKedama& spawned = SpawnKedama(new CyanKedama(2, 0, 1), 2, 5);
  EXPECT_EQ(spawned.state, kActorActive);
  // Spawned at column 2 with the player at 30, it drifts right.
  EXPECT_EQ(spawned.vx, 3.0f / 64.0f);  // drifting toward the player
  Handle<CyanKedama> placed = rig.Add<CyanKedama>(3, 5, 2, 0, 0);
  rig.Play();
  // Both are moved three tiles past the map's left edge.
  spawned.PlaceAt(-3.0f, 5.0f);
  placed->PlaceAt(-3.0f, 5.0f);
  rig.Play();
  AreaMap& map = *rig.stage.state->CurrentArea();
  // Only the placed body is still listed; the spawned one was removed.
  EXPECT_EQ(map.actors.size(), 1u);
  EXPECT_EQ(placed->state, kActorParked);
  EXPECT_EQ(placed->left, 3.0f);  // back at its start
}

TEST(CyanKedamaPlay, StunnedItFallsAndFliesOnFromWhereItLanded) {
  KedamaRig rig(Field(14));
  rig.player.SetPosition(1.0f, 1.0f);
  Handle<CyanKedama> cyan = rig.Add<CyanKedama>(8, 5, 1, 0, 0);
  rig.Play();
  cyan->mode = kCarriableStunned;
  // 120 frames are enough to fall from row 5 to the ground.
  rig.Plays(120);
  EXPECT_EQ(cyan->bottom, 1.0f);
  // Setting the counter to kStunFrames frees the body on the next frame.
  cyan->stunCounter = CarriableKedama::kStunFrames;
  rig.Play();
  EXPECT_EQ(cyan->mode, kCarriableFree);
  float highest = 1.0f, lowest = 1.0f;
  for (int frame = 0; frame < 170; ++frame) {
    rig.Play();
    highest = std::max(highest, cyan->bottom);
    lowest = std::min(lowest, cyan->bottom);
  }
  EXPECT_NEAR(highest - lowest, 6.0f, 0.1f);  // a whole swing through the landing place
}

}  // namespace
