// The broom, orb and meat: how they move, when the player takes them and
// what taking one does in each form.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "actors/BroomItem.h"
#include "actors/MeatItem.h"
#include "actors/OrbItem.h"
#include "bosses/BlackoutScene.h"
#include "tests/stage/PlayerRig.h"

namespace {

// An item made as a power block makes it, from the block at (column, row).
template <class T> T& Pop(PlayerRig& rig, int column, int row) {
  // The item lives on the heap and is handed to the area's item list as a Handle; the returned
  // reference is used while the area keeps it.
  T* item = new T;
  item->Init(column, row);
  item->player = &rig.player;
  rig.stage.state->CurrentArea()->items.push_back(Handle<ItemBase>(item));
  return *item;
}

const char* const kBroomSound = "play Sound\\bloomCatch.wav";
const char* const kOrbSound = "play Sound\\OnmyouCatch.wav";

TEST(PowerItems, WhatTakingEachItemDoesInEachForm) {
  enum Item { kBroom, kOrb, kMeat };
  struct Case {
    Item item;
    int form;
    int formAfter;
    int savedForm;
    int darkTimer;
    bool blackout;
    int score;
    int broomSounds;
    int orbSounds;
  };
  // A dark player keeps the dark form and the item's form becomes savedForm; meat gives no score,
  // starts a blackout in the other forms and, in the dark form, adds 715 to the dark timer.
  const Case cases[] = {
      {kBroom, kFormNormal, kFormBroom, kFormNormal, 100, false, 1000, 1, 0},
      {kBroom, kFormOrb, kFormBroom, kFormNormal, 100, false, 1000, 0, 1},
      {kBroom, kFormBroom, kFormBroom, kFormNormal, 100, false, 1000, 1, 0},
      {kBroom, kFormDark, kFormDark, kFormBroom, 100, false, 1000, 1, 0},
      {kOrb, kFormNormal, kFormOrb, kFormNormal, 100, false, 1000, 0, 1},
      {kOrb, kFormOrb, kFormOrb, kFormNormal, 100, false, 1000, 1, 0},
      {kOrb, kFormBroom, kFormOrb, kFormNormal, 100, false, 1000, 0, 1},
      {kOrb, kFormDark, kFormDark, kFormOrb, 100, false, 1000, 1, 0},
      {kMeat, kFormNormal, kFormNormal, kFormNormal, 100, true, 0, 0, 1},
      {kMeat, kFormOrb, kFormOrb, kFormNormal, 100, true, 0, 1, 0},
      {kMeat, kFormBroom, kFormBroom, kFormNormal, 100, true, 0, 0, 1},
      {kMeat, kFormDark, kFormDark, kFormNormal, 100 + 715, false, 0, 1, 1},
  };
  for (const Case& c : cases) {
    PlayerRig rig(Field(12));
    rig.StandAt(5.0f, 1.0f);
    rig.player.form = c.form;
    // With the timer at 100, meat taken in the dark form is expected to leave 100 + 715 = 815.
    rig.player.darkTimer = 100;
    // The three item types are chosen through their common PowerItem base, so one Update call
    // serves every case.
    PowerItem* item = c.item == kBroom ? static_cast<PowerItem*>(&Pop<BroomItem>(rig, 5, 0))
                      : c.item == kOrb ? static_cast<PowerItem*>(&Pop<OrbItem>(rig, 5, 0))
                                       : static_cast<PowerItem*>(&Pop<MeatItem>(rig, 5, 0));
    item->Update();
    const std::string what = "item " + std::to_string(c.item) + " form " + std::to_string(c.form);
    EXPECT_EQ(item->dead, 1) << what;
    EXPECT_EQ(rig.player.form, c.formAfter) << what;
    EXPECT_EQ(rig.player.savedForm, c.savedForm) << what;
    EXPECT_EQ(rig.player.darkTimer, c.darkTimer) << what;
    EXPECT_EQ(rig.stage.state->score, c.score) << what;
    EXPECT_EQ(rig.Log(kBroomSound), c.broomSounds) << what;
    EXPECT_EQ(rig.Log(kOrbSound), c.orbSounds) << what;
    // A blackout is found only in the area's scene slot, and it must carry flag 1, this player and
    // the rig's pad.
    auto* blackout = dynamic_cast<BlackoutScene*>(rig.stage.state->CurrentArea()->sceneSlot.Get());
    EXPECT_EQ(blackout != nullptr, c.blackout) << what;
    if (blackout == nullptr) continue;
    EXPECT_EQ(blackout->flag, 1);
    EXPECT_EQ(blackout->player, &rig.player);
    EXPECT_EQ(blackout->input.Get(), rig.pad.Get());
  }
}

TEST(PowerItems, TheItemChainGives1000To10000) {
  PlayerRig rig(Field(12));
  rig.StandAt(5.0f, 1.0f);
  int last = 0;
  // Each item in the chain doubles the reward up to 8000, after which it stays at 10000.
  for (const int expected : {1000, 2000, 4000, 8000, 10000, 10000}) {
    Pop<OrbItem>(rig, 5, 0).Update();
    EXPECT_EQ(rig.stage.state->score - last, expected);
    last = rig.stage.state->score;
  }
}

TEST(PowerItems, TheBroomRisesElevenUpdatesThenSwings) {
  PlayerRig rig(Field(20));
  // The broom popped from cell (3, 5) rises for eleven updates to y = 9.125 and holds there on the
  // twelfth.
  BroomItem& broom = Pop<BroomItem>(rig, 3, 5);
  for (int n = 0; n < 11; ++n) broom.Update();
  EXPECT_EQ(broom.y, 9.125f);
  broom.Update();
  EXPECT_EQ(broom.y, 9.125f);
  EXPECT_EQ(broom.x, 3.0f);
  // The swing, the same for every build of the C library's sin and cos:
  // the update count and where the broom is after it.
  const struct {
    int update;
    float x, y;
  } golden[] = {{13, 3.00963998f, 9.10021591f},  {14, 3.03854418f, 9.06509972f}, {30, 5.68806076f, 8.16982174f},
                {46, 7.79194355f, 8.45967484f},  {47, 7.77286625f, 8.42978859f}, {80, 3.00924611f, 7.79183626f},
                {120, 7.26263428f, 6.76458502f}, {300, 6.12488031f, 2.94115877f}};
  for (const auto& expected : golden) {
    while (broom.frameCounter < expected.update) broom.Update();
    char text[64], want[64];
    // Nine significant digits tell any two floats apart, so comparing the printed text is an exact
    // comparison that prints readable numbers when it fails.
    std::snprintf(text, sizeof text, "%.9g %.9g", broom.x, broom.y);
    std::snprintf(want, sizeof want, "%.9g %.9g", expected.x, expected.y);
    EXPECT_STREQ(text, want) << expected.update;
  }
  EXPECT_EQ(broom.dead, 0);
}

TEST(PowerItems, AnOrbRightUnderThePlayersCentreRollsLeft) {
  PlayerRig rig(Field(12));
  rig.StandAt(7.0f, 6.0f);
  OrbItem& orb = Pop<OrbItem>(rig, 0, 1);
  // Placing the orb half a tile left of the player's centre is the case the test names; it rolls
  // left at 1/16 per frame.
  orb.x = rig.player.CentreX() - 0.5f;
  orb.Update();
  EXPECT_EQ(orb.vx, -1.0f / 16.0f);
}

TEST(PowerItems, AnItemHalfATileBeyondThePlayersEdgeIsNotTaken) {
  PlayerRig rig(Field(12));
  rig.StandAt(5.0f, 1.0f);
  MeatItem& meat = Pop<MeatItem>(rig, 5, 0);
  // With its x on the player's right edge the meat is not taken; 0.01 further in, it is.
  meat.x = rig.player.right;
  meat.Update();
  EXPECT_EQ(meat.dead, 0);
  meat.x -= 0.01f;
  meat.Update();
  EXPECT_EQ(meat.dead, 1);
}

TEST(BlackoutScene, ChangesTheFormInUpdate67AndEndsIn136) {
  for (const std::uint8_t flag : {1, 0}) {
    PlayerRig rig(Field(12));
    Player& player = rig.player;
    // Flag 1 starts from the orb form and flag 0 from the dark form, with broom as the saved form
    // in both.
    player.form = flag != 0 ? kFormOrb : kFormDark;
    player.savedForm = kFormBroom;
    BlackoutScene scene(rig.pad, flag);
    scene.player = &player;
    scene.areaMap = rig.stage.state->CurrentArea();
    // Updates 1 to 66 leave the form alone; the 67th changes it.
    for (int frame = 1; frame < 67; ++frame) scene.Update();
    EXPECT_EQ(player.form, flag != 0 ? kFormOrb : kFormDark);
    scene.Update();
    EXPECT_EQ(player.form, flag != 0 ? kFormDark : kFormBroom);
    EXPECT_EQ(player.savedForm, flag != 0 ? kFormOrb : kFormBroom);
    // Flag 1 saves the orb form and starts a 715-frame dark timer; flag 0 brings back the broom
    // and gives 60 frames of invincibility.
    if (flag != 0) EXPECT_EQ(player.darkTimer, 715);
    if (flag == 0) EXPECT_EQ(player.invincibility, 60);
    for (int frame = 68; frame < 136; ++frame) scene.Update();
    EXPECT_EQ(scene.finished, 0);
    // The scene is still running after update 135 and finishes at update 136.
    scene.Update();
    EXPECT_EQ(scene.finished, 1);
  }
}

}  // namespace
