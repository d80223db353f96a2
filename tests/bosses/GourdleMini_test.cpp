// Gourdle's small walker on small maps with a scripted player: its walk and
// turns, the stomp, pick-up and throw, its contacts, its blocks, its waking
// in the player's hands, its reset and its pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/YellowKedama.h"
#include "bosses/GourdleMini.h"
#include "tests/actors/KedamaRig.h"

namespace {

// One thirty-second of a tile per frame, the walking speed. It is a power of two, so exactly
// representable, and the EXPECT_EQ checks on vx and positions can compare floats exactly.
constexpr float kWalk = 1.0f / 32.0f;
// The action button held down: the stunned mini is grabbed while it is held and kept in the hands
// while it stays held.
const PadFrame kCarry = Buttons({kButtonAction});

// A mini placed at (column, 1) and woken, the player standing well left.
Handle<GourdleMini> Walker(KedamaRig& rig, int column, int spawned = 0) {
  Handle<GourdleMini> mini = rig.Add<GourdleMini>(column, 1, spawned);
  // This one update is where a mini within range wakes and takes its first step, so callers get it
  // already active.
  mini->Update();
  return mini;
}

TEST(GourdleMini, WakesNearTheViewWalkingTowardThePlayerAndTurnsToItEvery91WalkingFrames) {
  KedamaRig rig(Field(12));
  rig.StandAt(2.0f, 1.0f);
  // At column 60 it is too far from the player to wake, so the update below leaves it waiting
  // until it is moved nearer.
  Handle<GourdleMini> mini = rig.Add<GourdleMini>(60, 1, 0);  // beyond 1.5 views
  mini->Update();
  EXPECT_EQ(mini->state, kActorWaiting);
  mini->PlaceAt(20.0f, 1.0f);
  mini->Update();
  ASSERT_EQ(mini->state, kActorActive);
  EXPECT_EQ(mini->vx, -kWalk);
  // Waking and the first step come in the same update: 20 minus 1/32.
  EXPECT_EQ(mini->left, 20.0f - kWalk);
  // Turned away by hand; the walk timer turns it back at its 91st frame.
  mini->vx = kWalk;
  // With the timer at 0, updates 1 to 90 only count it up to 90 and keep the hand-set speed. The
  // 91st update turns it toward the player at x 2 and restarts the count at 0.
  mini->walkTimer = 0;
  for (int frame = 1; frame < 91; ++frame) mini->Update();
  EXPECT_EQ(mini->vx, kWalk);
  EXPECT_EQ(mini->walkTimer, 90);
  mini->Update();
  EXPECT_EQ(mini->vx, -kWalk);
  EXPECT_EQ(mini->walkTimer, 0);
}

TEST(GourdleMini, TurnsAtLedgesWallsAndTheMapsEdges) {
  struct Case {
    const char* where;
    int column;   // where it starts
    float speed;  // its walk
    std::vector<std::string> rows;
  };
  // The last string is the floor row, so clearing its column 14 opens a ledge in front of a walker
  // starting at column 12.
  std::vector<std::string> ledge = Field(6, '#', 24);
  ledge.back()[14] = '.';
  std::vector<std::string> wall = Field(6, '#', 24);
  // Row strings are listed top first, so index 4 of 6 is row 1, the walker's own row: a one-tile
  // wall at column 14.
  wall[4][14] = '#';
  const Case cases[] = {
      {"ledge", 12, kWalk, ledge},
      {"wall", 12, kWalk, wall},
      {"right edge", 22, kWalk, Field(6, '#', 24)},
      {"left edge", 1, -kWalk, Field(6, '#', 24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    KedamaRig rig(c.rows);
    rig.StandAt(c.speed > 0.0f ? 12.0f : 0.5f, 1.0f);
    // The player waits ahead in the direction of the walk. A turn from the walk timer would then
    // keep the same direction, so any flip of vx within the loop's 90 frames comes from the ledge,
    // wall or map edge.
    rig.player.SetPosition(c.speed > 0.0f ? 23.0f : 0.0f, 3.0f);  // ahead: the timer keeps it going
    Handle<GourdleMini> mini = Walker(rig, c.column);
    mini->vx = c.speed;
    int frames = 0;
    while (mini->vx == c.speed && frames < 90) {
      mini->Update();
      ++frames;
    }
    EXPECT_EQ(mini->vx, -c.speed) << "after " << frames << " frames";
    EXPECT_EQ(mini->bottom, 1.0f);  // still on the floor
    // The turn may come one step late, so the box may hang over the left edge by at most one step
    // of 1/32.
    EXPECT_GE(mini->left, -kWalk);  // a step over the edge at most
    EXPECT_LE(mini->right, 24.0f);
  }
}

// Side codes as SweptBoxSide gives them; the player moves into the walking
// mini's box from that side.
void Touch(KedamaRig& rig, GourdleMini& mini, int side) {
  switch (side) {
    // Top: the player's box starts 0.1 inside the mini's top and falls at 0.3 a frame. Left: 0.7
    // left of the mini, moving right. Right: overlapping the right edge by 0.05, moving left.
    case kSideTop: rig.PlayerMoving(mini.CentreX() - 0.375f, mini.top - 0.1f, 0.0f, -0.3f); break;
    case kSideLeft: rig.PlayerMoving(mini.left - 0.7f, 1.0f, 0.1f, 0.0f); break;
    default: rig.PlayerMoving(mini.right - 0.05f, 1.0f, -0.1f, 0.0f); break;
  }
  mini.TouchPlayer(rig.player);
}

TEST(GourdleMini, ContactsByFormMotionAndSide) {
  enum Outcome { kStunned, kDefeated, kHurts, kUntouched };
  struct Case {
    const char* what;
    int form;
    int state;
    int side;
    bool ram;
    bool stunnedFirst;
    Outcome outcome;
    int score;
  };
  const Case cases[] = {
      {"stomp", kFormNormal, kStateInAir, kSideTop, false, false, kStunned, 100},
      {"dive", kFormNormal, kStateHipDrop, kSideTop, false, false, kDefeated, 100},
      {"left side", kFormNormal, kStateWalking, kSideLeft, false, false, kHurts, 0},
      {"right side", kFormNormal, kStateWalking, kSideRight, false, false, kHurts, 0},
      {"dark form", kFormDark, kStateWalking, kSideLeft, false, false, kDefeated, 100},
      {"dark form, stunned", kFormDark, kStateWalking, kSideLeft, false, true, kDefeated, 100},
      {"broom ram", kFormBroom, kStateWalking, kSideNone, true, false, kStunned, 100},
      {"broom ram, stunned", kFormBroom, kStateWalking, kSideNone, true, true, kUntouched, 0},
      {"stunned, walked into", kFormNormal, kStateWalking, kSideLeft, false, true, kUntouched, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KedamaRig rig(Field(12));
    Handle<GourdleMini> mini = Walker(rig, 8);
    // A stun set by hand, so each case can check how an already stunned mini answers the same
    // contact.
    if (c.stunnedFirst) mini->mode = kCarriableStunned;
    rig.player.form = c.form;
    if (c.ram) {
      // The ram leaves half a tile between the player's right edge and the mini, with no motion.
      // The expected stun in that case therefore comes from the active attack facing right, not
      // from the boxes overlapping.
      rig.PlayerMoving(mini->left - rig.player.width - 0.5f, 1.0f, 0.0f, 0.0f);
      rig.player.attackActive = 1;
      rig.player.facing = 1;
      mini->TouchPlayer(rig.player);
    } else {
      rig.player.state = c.state;
      Touch(rig, *mini, c.side);
    }
    EXPECT_EQ(mini->state == kActorFinished, c.outcome == kDefeated);
    // A defeated mini's mode is not checked. Otherwise it must be stunned just when this contact
    // stuns it or it was stunned before.
    if (c.outcome != kDefeated) {
      EXPECT_EQ(mini->mode == kCarriableStunned, c.outcome == kStunned || c.stunnedFirst);
    }
    EXPECT_EQ(rig.Hurt(), c.outcome == kHurts);
    EXPECT_EQ(rig.Score(), c.score);
  }
}

TEST(GourdleMini, StompedPickedUpAndThrownIntoAKedamaBothFallFor100) {
  KedamaRig rig(Field(12));
  rig.StandAt(7.0f, 1.0f);
  Handle<GourdleMini> mini = Walker(rig, 9);
  Handle<YellowKedama> yellow = rig.Add<YellowKedama>(9, 1);
  yellow->Update();
  // Held at x 7.75, high over the spot where the mini will be carried, so the throw straight up
  // reaches it.
  yellow->PlaceAt(7.75f, 5.0f);  // waiting above the throw
  // Stomped while walking right: it lies facing right.
  mini->vx = kWalk;
  rig.PlayerMoving(mini->CentreX() - 0.375f, mini->top - 0.1f, 0.0f, -0.3f);
  rig.player.state = kStateInAir;
  mini->TouchPlayer(rig.player);
  ASSERT_EQ(mini->mode, kCarriableStunned);
  EXPECT_EQ(mini->stunnedFacing, 1);
  EXPECT_EQ(rig.Log("play Sound\\step.wav"), 1);
  // The stomp's 100 is kept, so the check at the end can show the throw into the kedama adds a
  // single 100 for both defeats.
  const int stomp = rig.Score();
  EXPECT_EQ(stomp, 100);

  rig.StandAt(7.0f, 1.0f);
  mini->PlaceAt(7.8f, 1.0f);
  rig.PlayerMoving(7.1f, 1.0f, 0.1f, 0.0f);
  rig.pad->Hold(kCarry);
  // The pad must be updated after Hold, so the button already reads as down when TouchPlayer
  // decides on the pick-up.
  rig.pad->Update();
  mini->TouchPlayer(rig.player);
  ASSERT_EQ(rig.player.carried.Get(), mini.Get());
  EXPECT_EQ(mini->mode, kCarriableStunned);
  rig.Plays(2, kCarry);  // held still: thrown straight up
  // Carried half a tile above the player's bottom while the player stands still.
  EXPECT_EQ(mini->bottom, rig.player.bottom + 0.5f);
  rig.Play(Buttons({kButtonUp}));  // let go with up held: thrown
  EXPECT_EQ(mini->mode, kCarriableThrown);
  EXPECT_FALSE(rig.player.carried);
  // Up into the kedama, held where it waits.
  for (int frame = 0; frame < 20 && mini->state == kActorActive; ++frame) {
    mini->Update();
    mini->InteractWithActors();
  }
  EXPECT_EQ(mini->state, kActorFinished);
  EXPECT_EQ(yellow->state, kActorFinished);
  EXPECT_EQ(rig.Score(), stomp + 100);
}

TEST(GourdleMini, WakesAfter600StunnedFramesEvenInTheHandsAndWalksLeft) {
  KedamaRig rig(Field(12));
  rig.StandAt(8.0f, 1.0f);
  Handle<GourdleMini> mini = Walker(rig, 8);
  mini->mode = kCarriableStunned;
  // The speed is cleared, so the walk left after waking cannot come from a leftover velocity.
  mini->vx = 0.0f;
  rig.PlayerMoving(mini->left - 0.7f, 1.0f, 0.1f, 0.0f);
  rig.pad->Hold(kCarry);
  rig.pad->Update();
  mini->TouchPlayer(rig.player);
  ASSERT_EQ(mini->carried, 1);
  // Six hundred carried frames still leave it in the hands. The next frame wakes it, drops it and
  // sets it walking left.
  rig.Plays(600, kCarry);
  EXPECT_EQ(rig.player.carried.Get(), mini.Get());
  rig.Play(kCarry);
  EXPECT_EQ(mini->mode, kCarriableFree);
  EXPECT_EQ(mini->carried, 0);
  EXPECT_FALSE(rig.player.carried);
  EXPECT_EQ(mini->vx, -kWalk);
}

TEST(GourdleMini, ABumpedBlockUnderItOrABlockAboveItsFlightDefeatsIt) {
  std::vector<std::string> rows = Field(12);
  // A block at row 5, column 8, over the mini that is picked up and flies up below.
  rows[6][8] = '#';  // row 5, over the thrown one
  KedamaRig rig(rows);
  rig.player.SetPosition(1.0f, 1.0f);
  Handle<GourdleMini> standing = Walker(rig, 14);
  // Marking the block under column 14 as bumped defeats the mini standing on it at its next
  // update, for 100.
  CellBlock(*rig.stage.state, 14, 0)->bumped = 1;
  standing->Update();
  EXPECT_EQ(standing->state, kActorFinished);
  EXPECT_EQ(rig.Score(), 100);

  Handle<GourdleMini> thrown = Walker(rig, 8);
  // Picked up directly with no player involved; its flight up meets the row-5 block. That defeat
  // scores nothing but still plays the second ouch sound.
  thrown->PickUp();
  for (int frame = 0; frame < 20 && thrown->state == kActorActive; ++frame) thrown->Update();
  EXPECT_EQ(thrown->state, kActorFinished);
  EXPECT_EQ(rig.Score(), 100);  // no score for the block above
  EXPECT_EQ(rig.Log("play Sound\\kedamaOuch.wav"), 2);
}

TEST(GourdleMini, AResetRemovesASpawnedMiniAndSendsAPlacedOneHome) {
  KedamaRig rig(Field(12));
  rig.StandAt(2.0f, 1.0f);
  // The third argument marks it as spawned rather than placed in the map.
  Handle<GourdleMini> spawned = Walker(rig, 8, 1);
  Handle<GourdleMini> placed = Walker(rig, 10);
  placed->PlaceAt(5.0f, 3.0f);
  placed->mode = kCarriableStunned;
  placed->carried = 1;
  placed->stunCounter = 200;
  placed->walkTimer = 40;
  spawned->Reset();
  placed->Reset();
  EXPECT_EQ(spawned->state, kActorFinished);
  EXPECT_EQ(placed->state, kActorWaiting);
  // Back at the column and row it was added at, waiting, with its stun, carry and walk timer
  // cleared.
  EXPECT_EQ(placed->left, 10.0f);
  EXPECT_EQ(placed->bottom, 1.0f);
  EXPECT_EQ(placed->vx, -kWalk);  // toward the player
  EXPECT_EQ(placed->mode, kCarriableFree);
  EXPECT_EQ(placed->carried, 0);
  EXPECT_EQ(placed->stunCounter, 0);
  EXPECT_EQ(placed->walkTimer, 0);
}

TEST(GourdleMini, ASpawnedMiniIsGoneOnceItLeavesTheScreenAtTheOrigin) {
  KedamaRig rig(Field(12));
  rig.StandAt(2.0f, 1.0f);
  Handle<GourdleMini> spawned = Walker(rig, 8, 1);
  Handle<GourdleMini> placed = Walker(rig, 8);
  for (GourdleMini* mini : {spawned.Get(), placed.Get()}) {
    // With the view at the origin, a left edge of 20.125 puts it beyond the view. Only the spawned
    // mini is removed for that; the placed one stays active.
    mini->PlaceAt(20.125f, 1.0f);
    mini->Update();
  }
  EXPECT_EQ(spawned->state, kActorFinished);
  EXPECT_EQ(placed->state, kActorActive);
}

TEST(GourdleMini, DrawsOnlyWhollyInsideTheViewByItsState) {
  struct Case {
    const char* what;
    int mode;
    float vx, vy;
    std::uint8_t stunnedFacing;
    const char* picture;
    bool mirrored;
  };
  const Case cases[] = {
      {"walking left", kCarriableFree, -kWalk, 0.0f, 0, "gourdle_walk01", false},
      {"walking right", kCarriableFree, kWalk, 0.0f, 0, "gourdle_walk01", true},
      {"stunned", kCarriableStunned, 0.0f, 0.0f, 0, "gourdle_down02", true},
      {"stunned facing right", kCarriableStunned, 0.0f, 0.0f, 1, "gourdle_down02", false},
      {"flying", kCarriableThrown, 0.0f, -0.1f, 0, "gourdle_rakka01", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KedamaRig rig(Field(12));
    rig.drawActors = true;
    rig.StandAt(2.0f, 1.0f);
    Handle<GourdleMini> mini = Walker(rig, 8);
    // Pinning the animation counter fixes which picture each mode shows.
    mini->frameCounter = 0;
    mini->mode = c.mode;
    mini->vx = c.vx;
    mini->vy = c.vy;
    mini->stunnedFacing = c.stunnedFacing;
    std::vector<ShownEffect> shown = rig.Effects();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].picture, std::string("Img\\boss\\gourdle\\") + c.picture + ".png");
    // Walk pictures are mirrored when moving right. Down pictures are mirrored when stunnedFacing
    // is 0.
    EXPECT_EQ(shown[0].mirrored, c.mirrored);
    // The picture is centred on the box, in pixels at 32 per tile.
    EXPECT_EQ(shown[0].centreX, mini->CentreX() * 32.0f);
    // Moving to 19.5 pushes the picture's right edge past the view, and then nothing at all is
    // drawn.
    mini->PlaceAt(19.5f, 1.0f);  // its picture's right edge out of the view
    EXPECT_TRUE(rig.Effects().empty());
  }
}

}  // namespace
