// The kedama train: its line of followers, its moods and its contacts.
#include <gtest/gtest.h>

#include "actors/KedamaTrain.h"
#include "tests/actors/KedamaRig.h"

namespace {

class Train : public ::testing::Test {
 protected:
  // The player stands at x = 3 and the train is added at column 15, so the player is on the
  // train's left; this is why the first test expects the head's left edge to shrink each frame.
  Train() : rig(Field(14, '#', 60)) {
    rig.StandAt(3.0f, 1.0f);
    train = rig.Add<KedamaTrain>(15, 1);
  }

  // Puts the player at the head's left edge, just below its top, moving straight down at 0.3 per
  // frame while in the air, then lets the train judge that contact.
  void Stomp() {
    rig.PlayerMoving(train->left, train->top - 0.1f, 0.0f, -0.3f);
    rig.player.state = kStateInAir;
    train->TouchPlayer(rig.player);
  }
  // Reads the left edge stored in the train's position history at the slot Entry(k) picks for k;
  // entry 0 follows the head, and the tests read 24, 48 and 96 for followers further back.
  float EntryLeft(int k) const { return train->historyLeft[train->Entry(k)]; }

  KedamaRig rig;
  Handle<KedamaTrain> train;
};

TEST_F(Train, TheFirstFollowerSeparatesAfterTheHeadWalked24Frames) {
  for (int walked = 1; walked <= 25; ++walked) {
    train->Update();
    ASSERT_EQ(train->animationCounter, walked);
    // Each frame moves the head 1/64 left: after 25 frames it is at 15 - 25/64 = 14.609375.
    EXPECT_EQ(EntryLeft(0), 15.0f - walked / 64.0f);  // toward the player
    // Entry 24 still holds the start position through frame 24 and changes only from frame 25 on;
    // entry 96 stays put for all 25 frames.
    EXPECT_EQ(EntryLeft(24) == 15.0f, walked <= 24) << walked;
    EXPECT_EQ(EntryLeft(96), 15.0f);
  }
}

TEST_F(Train, ACalmStompStunsItFor61FramesThenItIsAngryAtDoubleSpeed) {
  // Forty frames of walking come before the stomp, so the followers have moved off the start.
  rig.Plays(40);
  Stomp();
  EXPECT_EQ(train->mode, KedamaTrain::kStunned);
  EXPECT_EQ(rig.Score(), 100);
  EXPECT_EQ(rig.player.vy, 0.28125f);
  rig.StandAt(3.0f, 1.0f);
  const float left = train->left;
  const float follower = EntryLeft(48);
  int stunned = 0;
  // Counts updates until the mode leaves kStunned; the stun is expected to last 61 of them.
  while (train->mode == KedamaTrain::kStunned) {
    train->Update();
    ++stunned;
  }
  EXPECT_EQ(stunned, 61);
  EXPECT_EQ(train->left, left);  // the whole line stood still
  EXPECT_EQ(EntryLeft(48), follower);
  EXPECT_EQ(train->mode, KedamaTrain::kAngry);
  // The angry speed of 1/32 per frame is twice the 1/64 the head walks at while calm.
  EXPECT_EQ(train->vx, -1.0f / 32.0f);

  // It turns toward a player behind it within 30 frames.
  rig.player.SetPosition(30.0f, 1.0f);
  int turned = 0;
  // The cap of 40 keeps the loop finite if the train never turns; the EXPECT_LE below then fails
  // instead of hanging.
  while (train->vx < 0.0f && turned < 40) {
    train->Update();
    ++turned;
  }
  EXPECT_LE(turned, 30);

  Stomp();  // an angry stomp only bounces
  EXPECT_EQ(rig.Score(), 100);
  EXPECT_EQ(rig.player.vy, 0.28125f);
  EXPECT_EQ(train->mode, KedamaTrain::kAngry);
}

TEST_F(Train, ASideTouchAnywhereAlongTheLineHurts) {
  rig.Plays(100);
  // The tail is the right edge at entry 96; the player overlaps it by 0.05 while moving left, a
  // side contact.
  const float tail = train->historyRight[train->Entry(96)];
  rig.PlayerMoving(tail - 0.05f, train->bottom, -0.1f, 0.0f);
  train->TouchPlayer(rig.player);
  EXPECT_TRUE(rig.Hurt());
}

TEST_F(Train, ALobOnTheLastFollowerDefeatsAllFive) {
  rig.Plays(100);
  const int last = train->Entry(96);
  // A box two tiles right of the last follower's right edge misses; one 0.1 inside that edge hits.
  EXPECT_FALSE(train->StruckByBox(train->historyRight[last] + 2.0f, 1.2f, 0.2f, 0.2f, 0, 1));
  EXPECT_TRUE(train->StruckByBox(train->historyRight[last] - 0.1f, 1.2f, 0.2f, 0.2f, 0, 1));
  EXPECT_EQ(train->state, kActorFinished);
  // One defeat of the whole line gives 5 × 100 points, five ouch sounds and five effects.
  EXPECT_EQ(rig.Score(), 500);
  EXPECT_EQ(rig.Log("play Sound\\kedamaOuch.wav"), 5);
  EXPECT_EQ(rig.stage.state->CurrentArea()->effects.UpdateCount(), 5u);
}

}  // namespace
