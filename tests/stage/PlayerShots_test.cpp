// The player's orbs and the score chains.
#include <gtest/gtest.h>

#include <vector>

#include "stage/PlayerShot.h"
#include "stage/ScoreChain.h"
#include "tests/stage/PlayerRig.h"

namespace {

// Worked from 100: 100, 200, 400, 800, then 1000 rather than 1600, then doubling to 8000, then
// 10000, where it stays.
TEST(ScoreChain, DoublesSkipsSixteenHundredAndStopsAtTenThousand) {
  struct Case {
    int start;
    std::vector<int> values;
  };
  const Case cases[] = {
      {100, {100, 200, 400, 800, 1000, 2000, 4000, 8000, 10000, 10000}},
      {1000, {1000, 2000, 4000, 8000, 10000, 10000}},
  };
  for (const Case& c : cases) {
    ScoreChain chain(c.start);
    std::vector<int> seen;
    for (size_t i = 0; i < c.values.size(); ++i) {
      // The value is read before Advance, so each sequence begins with the start value.
      seen.push_back(chain.value);
      chain.Advance();
    }
    EXPECT_EQ(seen, c.values) << c.start;
  }
}

// The player standing on a wide floor, and the shots in the item list.
class ShotRig : public PlayerRig {
 public:
  // A floor 60 wide and 15 rows high, with the player standing at (4, 1).
  ShotRig() : PlayerRig(Field(15, '#', 60)) { StandAt(4.0f, 1.0f); }
  // Items that aren't shots appear as null. Indices follow the item list's order.
  PlayerShot* Shot(size_t index) {
    std::vector<PlayerShot*> shots;
    stage.state->CurrentArea()->items.ForEach(
        [&shots](ItemBase& item) { shots.push_back(dynamic_cast<PlayerShot*>(&item)); });
    return index < shots.size() ? shots[index] : nullptr;
  }
  size_t Items() const { return stage.state->CurrentArea()->items.size(); }
  // Each throw is counted by its sound line in the audio log.
  int Throws() const { return Log("play Sound\\OnmyouAttack.wav"); }
};

TEST(OrbShots, AtMostFiveAliveAndTheSixthPressDoesNothing) {
  ShotRig rig;
  rig.player.form = kFormOrb;
  // Each throw frame is followed by a frame with nothing held, so the next press counts as new.
  for (int i = 0; i < 5; ++i) {
    rig.Frame(Buttons({kButtonAction, kButtonUp}));  // lobs live long
    rig.Frame();
  }
  EXPECT_EQ(rig.Items(), 5u);
  EXPECT_EQ(gPlayerShotCount, 5);
  // Three idle frames let the throw pose return to 0 before the sixth press.
  rig.Frames(3);
  ASSERT_EQ(rig.player.orbPose, 0);
  rig.Frame(Buttons({kButtonAction}));
  EXPECT_EQ(rig.Items(), 5u);
  EXPECT_EQ(rig.Throws(), 5);
  EXPECT_EQ(rig.player.orbPose, 0);  // no throwing picture either

  // The next Frame's Walk drops items marked dead, and the shot count follows down to 4.
  rig.Shot(0)->dead = 1;
  rig.Frame();
  EXPECT_EQ(gPlayerShotCount, 4);
  rig.Frame(Buttons({kButtonAction}));
  EXPECT_EQ(rig.Items(), 5u);
  EXPECT_EQ(rig.player.orbPose, 4);
  // Clearing the list alone brings the count to 0, so the count tracks shots as they are
  // destroyed.
  rig.stage.state->CurrentArea()->items.clear();
  EXPECT_EQ(gPlayerShotCount, 0);
}

TEST(OrbShots, StraightShotFallsToItsLimitAndBouncesOnTheFloor) {
  ShotRig rig;
  rig.player.form = kFormOrb;
  rig.Frame(Buttons({kButtonAction}));
  PlayerShot* shot = rig.Shot(0);
  ASSERT_NE(shot, nullptr);
  // Thrown from the whole cell of the centre and the feet: (4, 1), a tile up
  // and a quarter forward; the first update has moved it already.
  EXPECT_FLOAT_EQ(shot->x, 4.25f + 0.3125f);
  // Each update adds −1/64 to vy: −1/64 after the first, −2/64 after the second.
  EXPECT_FLOAT_EQ(shot->vy, -1.0f / 64.0f);
  std::vector<float> speeds;
  bool bounced = false;
  for (int frame = 0; frame < 40 && !bounced; ++frame) {
    const float x = shot->x;
    rig.Frame();
    // The horizontal speed stays 0.3125 per frame until the bounce.
    EXPECT_FLOAT_EQ(shot->x - x, 0.3125f);
    bounced = shot->vy > 0.0f;
    if (!bounced) speeds.push_back(shot->vy);
  }
  ASSERT_TRUE(bounced);
  EXPECT_FLOAT_EQ(shot->vy, 0.1875f);
  EXPECT_EQ(shot->y, 1.0f);  // lifted onto the floor's top
  EXPECT_FLOAT_EQ(speeds.at(0), -2.0f / 64.0f);
  // The fall speed is capped at 0.1875 downward.
  EXPECT_GE(speeds.back(), -0.1875f);
  // Far beyond the view it dies.
  for (int frame = 0; frame < 200 && rig.Items() > 0; ++frame) rig.Frame();
  EXPECT_EQ(rig.Items(), 0u);
}

TEST(OrbShots, LobTakesOnTheThrowersMovement) {
  ShotRig rig;
  rig.player.form = kFormOrb;
  rig.player.vx = kRunSpeed;
  rig.player.state = kStateWalking;
  rig.Frame(Buttons({kButtonAction, kButtonUp, kButtonRight}));
  PlayerShot* lob = rig.Shot(0);
  ASSERT_NE(lob, nullptr);
  EXPECT_EQ(lob->lob, 1);
  EXPECT_EQ(lob->launched, 1);
  // The lob's own 0.078125 plus the thrower's run speed. Its vy is already one frame of gravity
  // below 0.375.
  EXPECT_FLOAT_EQ(lob->vx, 0.078125f + kRunSpeed);
  EXPECT_FLOAT_EQ(lob->vy, 0.375f - 1.0f / 64.0f);

  // From a lift: one and a half times the ride speed.
  PlayerShot thrown(1, 1);
  thrown.player = &rig.player;
  thrown.Place(4.0f, 1.0f);
  rig.player.mode = kModeRiding;
  rig.player.rideVx = 0.1f;
  thrown.Update();
  // Worked: 0.078125 + 0.1 × 1.5 = 0.228125.
  EXPECT_FLOAT_EQ(thrown.vx, 0.078125f + 0.1f * 1.5f);
}

// An actor that counts the shots asked about and answers as told.
class Target : public AreaActor {
 public:
  explicit Target(bool hit) : hit(hit) {}
  // A straight shot thrown facing right reports a 0.5 × 0.5 box, facing 1 and lob 0.
  bool StruckByBox(float, float, float width, float height, std::uint8_t facing, std::uint8_t lob) override {
    ++asked;
    EXPECT_EQ(width, 0.5f);
    EXPECT_EQ(height, 0.5f);
    EXPECT_EQ(facing, 1);
    EXPECT_EQ(lob, 0);
    return hit;
  }
  bool hit;
  int asked = 0;
};

// The second target answers true, so the third is never asked and the shot is gone in the same
// frame.
TEST(OrbShots, TheFirstActorThatAnswersEndsTheShot) {
  ShotRig rig;
  AreaMap& map = *rig.stage.state->CurrentArea();
  Target* targets[3] = {new Target(false), new Target(true), new Target(true)};
  for (Target* target : targets) map.actors.push_back(Handle<Actor>(target));
  rig.player.form = kFormOrb;
  rig.Frame(Buttons({kButtonAction}));
  EXPECT_EQ(rig.Items(), 0u);
  EXPECT_EQ(targets[0]->asked, 1);
  EXPECT_EQ(targets[1]->asked, 1);
  EXPECT_EQ(targets[2]->asked, 0);
}

TEST(OrbShots, DrawnWithUpToThreeFadingCopies) {
  ShotRig rig;
  rig.player.form = kFormOrb;
  rig.Frame(Buttons({kButtonAction}));
  PlayerShot* shot = rig.Shot(0);
  HeadlessRenderDevice& device = rig.stage.engine->Device();
  auto alphas = [&]() {
    rig.stage.engine->Draw();  // the fixture's main list draws the tiles only
    shot->Draw();
    std::vector<int> seen;
    for (const DrawCall& call : device.Draws())
      if (HeadlessRenderDevice::TextureOf(call) == "Img\\Item\\onmyouA.png")
        seen.push_back(static_cast<int>(device.VerticesOf(call)->colour >> 24));
    return seen;
  };
  // Right after the throw only the orb itself is drawn. Trail copies then appear 64 alpha apart
  // below 255, at most three of them.
  EXPECT_EQ(alphas(), (std::vector<int>{255}));
  rig.Frame();
  rig.Frame();
  EXPECT_EQ(alphas(), (std::vector<int>{127, 191, 255}));
  rig.Frame();
  rig.Frame();
  EXPECT_EQ(alphas(), (std::vector<int>{63, 127, 191, 255}));
}

TEST(FreeFlightShots, FlyLevelThroughBlocksWithoutALimit) {
  ShotRig rig;
  // Replaces the grid with a small map holding one block on the shots' path.
  BuildGrid(*rig.stage.state, {"..........", "..........", "......#...", ".........."});
  Player& player = rig.player;
  player.form = kFormFreeFlight;
  player.SetPosition(1.0f, 1.0f);
  // Seven shots stay alive, more than the five allowed to orbs.
  for (int i = 0; i < 7; ++i) {
    rig.Frame(Buttons({kButtonJump}));
    rig.Frame();
  }
  EXPECT_EQ(rig.Items(), 7u);
  PlayerShot* first = rig.Shot(0);
  EXPECT_EQ(first->noGravity, 1);
  EXPECT_FLOAT_EQ(first->vy, 0.0f);
  EXPECT_FLOAT_EQ(first->y, 1.0f);  // the player's bottom: Place puts it a tile above bottom - 1
  EXPECT_FLOAT_EQ(first->vx, 0.3125f);
  // A slow throw is a lob.
  rig.Frame(Buttons({kButtonJump, kButtonAction}));
  EXPECT_EQ(rig.Shot(7)->lob, 1);
}

}  // namespace
