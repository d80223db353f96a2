// The knife enemy's fight, frame by frame, in a small arena whose floor top
// lies at y = 2.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "actors/KnifeEnemy.h"
#include "actors/StraightBullet.h"
#include "engine/GraphicsDevice.h"
#include "engine/SinTable.h"
#include "tests/actors/KedamaRig.h"

namespace {

// An arena 30 columns wide: two rows of floor and walls at both ends.
std::vector<std::string> Arena() {
  // Copying the bottom row into row 12 makes the floor two rows deep, and setting both ends of
  // every row to '#' closes the arena with walls.
  std::vector<std::string> rows = Field(14, '#', 30);
  rows[12] = rows[13];
  for (std::string& row : rows) row.front() = row.back() = '#';
  return rows;
}

class KnifeFight : public ::testing::Test {
 protected:
  KnifeFight() : rig(Arena()) {
    rig.StandAt(3.0f, 2.0f);
    // The figure starts at column 14 on the floor row, eleven tiles right of the player.
    knife = rig.Add<KnifeEnemy>(14, 2);
  }

  // The player comes down on the figure's top, hip dropping or not.
  void Stomp(bool hipDrop) {
    // The player arrives at the figure's left edge just below its top, falling at 0.3 per frame.
    rig.PlayerMoving(knife->left, knife->top - 0.1f, 0.0f, -0.3f);
    rig.player.state = hipDrop ? kStateHipDrop : kStateInAir;
    knife->TouchPlayer(rig.player);
  }
  // Counted stomps, each after the previous stun has passed; the player
  // then stands aside.
  void CountedStomps(int count) {
    for (int i = 0; i < count; ++i) {
      while (knife->stunned != 0) knife->Update();
      Stomp(true);
    }
    // Moving the player away keeps later updates from touching the figure.
    rig.StandAt(3.0f, 2.0f);
  }
  // Counting the area's bullets before and after a frame is how the tests spot the shots fired in
  // that frame.
  int Bullets() const { return static_cast<int>(rig.stage.state->CurrentArea()->bullets.size()); }

  KedamaRig rig;
  Handle<KnifeEnemy> knife;
};

TEST_F(KnifeFight, OnlyAHipDropOnAnUnstunnedFigureCountsAndTheFifthStartsTheNextPhase) {
  // Two updates come first: the second one gives the figure the play state's random generator, as
  // the orb test below checks.
  knife->Update();
  knife->Update();
  // A plain stomp leaves hitsLeft at 5 but still bounces: the player's bottom is set to the
  // figure's top and vy to 0.28125.
  Stomp(false);
  EXPECT_EQ(knife->hitsLeft, 5);
  EXPECT_EQ(knife->stunned, 0);
  EXPECT_EQ(rig.player.state, kStateInAir);  // bounced all the same
  EXPECT_EQ(rig.player.bottom, knife->top);
  EXPECT_EQ(rig.player.vy, 0.28125f);

  // A hip drop on an unstunned figure counts: hitsLeft goes from 5 to 4 and the stun starts at 1.
  Stomp(true);
  EXPECT_EQ(knife->hitsLeft, 4);
  EXPECT_EQ(knife->stunned, 1);
  EXPECT_EQ(rig.Log("play Sound\\step.wav"), 1);
  Stomp(true);  // stunned: bounced aside, not counted
  EXPECT_EQ(knife->hitsLeft, 4);
  // The sideways push equals the player's left minus the figure's left, so it points away from the
  // figure.
  EXPECT_EQ(rig.player.vx, rig.player.left - knife->left);

  // Four more counted stomps take hitsLeft from 4 to 0; the figure then enters phase 3 with
  // hitsLeft refilled to 5.
  CountedStomps(4);
  EXPECT_EQ(knife->phase, 3);
  EXPECT_EQ(knife->hitsLeft, 5);
  int stunFrames = 0;
  while (knife->stunned != 0) {
    knife->Update();
    ++stunFrames;
  }
  EXPECT_EQ(stunFrames, 61);
  // In phase 3 the figure is 1.75 tall and walks at 0.125 per frame; the new height only reaches
  // top after the next update.
  EXPECT_EQ(knife->height, 1.75f);
  EXPECT_EQ(knife->vx, 0.125f);
  knife->Update();
  EXPECT_EQ(knife->top, knife->bottom + 1.75f);
}

TEST_F(KnifeFight, AnySideButTheTopKillsUnlessInvincible) {
  // The player is 0.7 left of the figure at floor height and moving right, a side contact.
  rig.PlayerMoving(knife->left - 0.7f, 2.0f, 0.1f, 0.0f);
  knife->TouchPlayer(rig.player);
  EXPECT_TRUE(rig.Hurt());
  // Clearing deathFlag lets the second Hurt() check see only the second contact.
  rig.stage.state->deathFlag = 0;
  rig.player.invincibility = 10;
  knife->TouchPlayer(rig.player);
  EXPECT_FALSE(rig.Hurt());
}

TEST_F(KnifeFight, WalksThrowingOrbsThenLeapsOntoTheFloorWithAShake) {
  knife->Update();
  knife->Update();  // armed: the generator of the play state
  ASSERT_TRUE(knife->random);
  std::vector<int> orbs;
  int walked = 0;
  while (knife->step == KnifeEnemy::kWalk) {
    const int before = Bullets();
    rig.Play();
    ++walked;
    // frameCounter is read after the frame, so orbs are expected at counts 90, 180 and 270 and the
    // walk lasts 301 frames.
    if (Bullets() > before) orbs.push_back(knife->frameCounter);
  }
  EXPECT_EQ(orbs, (std::vector<int>{90, 180, 270}));
  EXPECT_EQ(walked, 301);
  const auto& orb = dynamic_cast<const StraightBullet&>(*rig.stage.state->CurrentArea()->bullets.back());
  EXPECT_EQ(orb.spin, 1);
  EXPECT_EQ(orb.width, 0.5f);

  float highest = 0.0f;
  // The leap is followed to its end; its highest bottom must pass 10 before it lands.
  while (knife->step == KnifeEnemy::kLeap) {
    rig.Play();
    highest = std::max(highest, knife->bottom);
  }
  EXPECT_GT(highest, 10.0f);
  EXPECT_EQ(knife->bottom, KnifeEnemy::kFloorTop);  // exactly, whatever the speed
  EXPECT_EQ(knife->top, KnifeEnemy::kFloorTop + 2.0f);
  bool shaken = false;
  // Five shake updates are enough to see the view leave its 480/0 rest edges at least once.
  for (int i = 0; i < 5; ++i) {
    gGraphicsDevice->UpdateShake();
    shaken = shaken || gGraphicsDevice->View().top != 480 || gGraphicsDevice->View().bottom != 0;
  }
  EXPECT_TRUE(shaken);

  // One hundred and one landed frames return the figure to walking, with switchTime somewhere from
  // 180 to 600.
  rig.Plays(101);  // landed for 101 frames, then a walk of 180 to 600
  EXPECT_EQ(knife->step, KnifeEnemy::kWalk);
  EXPECT_GE(knife->switchTime, 180);
  EXPECT_LE(knife->switchTime, 600);
}

TEST_F(KnifeFight, TheSecondPhaseHopsAndThrowsFansOfEightBesideThePlayerEvery96Frames) {
  knife->Update();
  knife->Update();
  CountedStomps(5);
  while (knife->stunned != 0) rig.Play();
  std::vector<int> fans;
  float lowest = 100.0f;
  for (int frame = 0; frame < 300; ++frame) {
    const int before = Bullets();
    rig.Play();
    lowest = std::min(lowest, knife->bottom);
    if (Bullets() == before) continue;
    fans.push_back(knife->frameCounter);
    ASSERT_EQ(Bullets() - before, 8);
    // Each knife's heading against the line to the player: 256 + 512 k.
    std::vector<bool> offsets(8, false);
    // The aim runs from the figure's centre to the player's centre, in the SinTable's angle units,
    // 4096 to a turn.
    const float aimX = rig.player.left + rig.player.width * 0.5f - (knife->left + knife->right) * 0.5f;
    const float aimY = (rig.player.bottom + rig.player.top) * 0.5f - (knife->bottom + knife->top) * 0.5f;
    const int aim = gSinTable->Atan2(aimY, aimX);
    rig.stage.state->CurrentArea()->bullets.ForEach([&](Bullet& bullet) {
      const auto* knifeShot = dynamic_cast<const StraightBullet*>(&bullet);
      // Only knives fired this frame are checked: a frameCounter of 0 and a drawWidth of 32 pick
      // them out of the other bullets.
      if (knifeShot == nullptr || knifeShot->frameCounter != 0 || knifeShot->drawWidth != 32.0f) return;
      // Adding 4096 keeps the difference non-negative and adding 8 lets a heading up to 8 units
      // short fall into the right bin; offset 768 gives k = (768 - 256) / 512 = 1 with a remainder
      // of 0, well within 16, so slot 1 is marked.
      const int offset = (gSinTable->Atan2(knifeShot->vy, knifeShot->vx) - aim + 4096 + 8) % 4096;
      const int k = (offset - 256 + 4096) % 4096 / 512;
      if (std::abs((offset - 256 - 512 * k + 8192) % 4096) <= 16) offsets[static_cast<size_t>(k)] = true;
    });
    EXPECT_EQ(offsets, std::vector<bool>(8, true)) << frame;
  }
  ASSERT_EQ(fans.size(), 3u);
  for (size_t i = 0; i < fans.size(); ++i) {
    // Every fan falls on a multiple of 96 frames, and the three fans are exactly 96 frames apart.
    EXPECT_EQ(fans[i] % 96, 0) << fans[i];
    if (i > 0) EXPECT_EQ(fans[i] - fans[i - 1], 96);
  }
  EXPECT_GE(lowest, KnifeEnemy::kFloorTop - 0.5f);  // it hops on the floor
  // Three fans of eight knives give 24 throw sounds.
  EXPECT_EQ(rig.Log("play Sound\\shubahh.wav"), 24);
}

TEST_F(KnifeFight, TwentyCountedStompsWinTheFightWithTheBossPictures) {
  knife->Update();
  knife->Update();
  // Nineteen counted stomps leave the figure in phase 1; the twentieth brings it to phase 0.
  CountedStomps(19);
  EXPECT_EQ(knife->phase, 1);
  CountedStomps(1);
  EXPECT_EQ(knife->phase, 0);
  // The goal is only set after the last stun ends and one more update runs; before that goalFlag
  // stays 0.
  EXPECT_EQ(rig.stage.state->goalFlag, 0);
  while (knife->stunned != 0) knife->Update();
  EXPECT_EQ(knife->height, 1.0f);
  knife->Update();
  EXPECT_EQ(knife->fightState, KnifeEnemy::kWon);
  EXPECT_EQ(rig.stage.state->goalFlag, 1);
  EXPECT_EQ(rig.stage.state->bossClear, 1);
  EXPECT_TRUE(rig.stage.state->screenPicture1);
  EXPECT_TRUE(rig.stage.state->screenPicture2);
  // Once the fight is won a plain stomp gets no bounce, so the player's bottom is not snapped to
  // the figure's top.
  Stomp(false);  // the won fight ignores the player
  EXPECT_EQ(rig.player.state, kStateInAir);
  EXPECT_NE(rig.player.bottom, knife->top);
}

TEST_F(KnifeFight, AMissPutsItBackAtItsCellKeepingPhaseAndHits) {
  knife->Update();
  knife->Update();
  // Five stomps reach phase 3 and two more leave hitsLeft at 3; Reset keeps both and clears only
  // stun, counter and position.
  CountedStomps(7);
  rig.Plays(200);
  knife->Reset();
  EXPECT_EQ(knife->phase, 3);
  EXPECT_EQ(knife->hitsLeft, 3);
  EXPECT_EQ(knife->stunned, 0);
  EXPECT_EQ(knife->frameCounter, 0);
  EXPECT_EQ(knife->left, 15.0f - 0.875f * 0.5f);
  EXPECT_EQ(knife->bottom, 2.0f);
  // The top is the floor's 2 plus the phase-3 height of 1.75.
  EXPECT_EQ(knife->top, 3.75f);
}

TEST_F(KnifeFight, ALobbedShotIsStoppedAndAStraightOnePassesWithoutHarm) {
  EXPECT_TRUE(knife->StruckByBox(knife->left, 2.5f, 0.25f, 0.25f, 1, 1));
  EXPECT_FALSE(knife->StruckByBox(knife->left, 2.5f, 0.25f, 0.25f, 1, 0));
  // A box whose left edge lies exactly on the figure's right edge only touches it and does not
  // hit.
  EXPECT_FALSE(knife->StruckByBox(knife->right, 2.5f, 0.25f, 0.25f, 1, 1));  // touching is no overlap
  EXPECT_EQ(knife->hitsLeft, 5);
}

TEST_F(KnifeFight, DrawnAsAnUntexturedRectangleWhiteAndRedWhileStunned) {
  rig.drawActors = true;
  // Draws one frame and returns the colour of the first vertex of the first untextured draw call,
  // or 0 when there is none.
  const auto colourOfFrame = [this] {
    rig.stage.engine->Draw();
    const HeadlessRenderDevice& device = rig.stage.engine->Device();
    for (const DrawCall& call : device.Draws())
      if (HeadlessRenderDevice::TextureOf(call).empty()) return device.VerticesOf(call)[0].colour;
    return 0u;
  };
  EXPECT_EQ(colourOfFrame(), 0xFFFFFFFFu);
  Stomp(true);
  EXPECT_EQ(colourOfFrame(), 0xFFFF0000u);
}

}  // namespace
