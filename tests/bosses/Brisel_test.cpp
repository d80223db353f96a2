// Brisel in the frog's stomach on the bench's copy of stage 5010: her acid,
// her swoop and return, her contacts, the stun, carry and throw that strike
// the throat, and what the replay hash folds of her stage.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "bosses/BriselBoss.h"
#include "bosses/BriselScene.h"
#include "bosses/FrogThroat.h"
#include "bosses/GourdleMini.h"
#include "stage/SceneStarter.h"
#include "tests/bosses/BossBench.h"
#include "tests/stage/HashChanges.h"

namespace {

constexpr int kStomach = 1;
const PadFrame kCarry = Buttons({kButtonAction});

// Play in the stomach, as the tongue leaves the player there (its talk
// passed), Brisel hovering on her left.
class BriselFight : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.Start(5010);
    bench.State().currentArea = kStomach;
    bench.Hero().SetPosition(1.5f, 1.0f);  // out of the acid's way
    bench.Frame();
    brisel = &bench.Boss<BriselBoss>();
    throat = &bench.Boss<FrogThroat>();
  }

  // Brisel stunned on the floor at x.
  void StunnedAt(float x) {
    brisel->attackState = BriselBoss::kStunned;
    brisel->stunCounter = 0;
    brisel->left = x;
    brisel->right = x + BriselBoss::kWidth;
    brisel->bottom = BriselBoss::kFloor;
    brisel->top = brisel->bottom + BriselBoss::kHeight;
  }

  // Walks into her with the action button held, carries her to x (the
  // player's left), stands still and lets go with up held.
  void CarryAndThrowFrom(float x) {
    Player& hero = bench.Hero();
    hero.SetPosition(brisel->left - 1.0f, 1.0f);
    bench.FramesUntil([this] { return brisel->carried != 0; }, 100, kCarry | Buttons({kButtonRight}));
    ASSERT_EQ(hero.carried.Get(), brisel);
    hero.SetPosition(x, 1.0f);  // carried there
    bench.Frames(2, kCarry);
    bench.Frame(Buttons({kButtonUp}));
    EXPECT_EQ(brisel->attackState, BriselBoss::kThrown);
    EXPECT_FALSE(hero.carried);
  }

  BossBench bench;
  BriselBoss* brisel = nullptr;
  FrogThroat* throat = nullptr;
};

// SetUp's frame was her first update, so 46 more make 47 with no acid and the next one, her 48th,
// makes the first drop; her random flag stays false until that drop is made.
TEST_F(BriselFight, HerFirstDropFallsInHer48thFrameAndEachRecoilBringsThemThreeFramesSooner) {
  // SetUp's frame was her first update.
  EXPECT_FALSE(brisel->random);
  bench.Frames(46);
  EXPECT_TRUE(brisel->acid.empty());
  bench.Frame();
  ASSERT_EQ(brisel->acid.size(), 1u);
  EXPECT_TRUE(brisel->random);
  EXPECT_TRUE(bench.State().CurrentArea()->bullets.empty());  // hers, not the map's
  const BriselAcidBullet& drop = *brisel->acid.front();
  EXPECT_GE(drop.CentreX(), 3.0f);
  EXPECT_LT(drop.CentreX(), 17.0f);
  // Worked: the drop is made at centre height 14 and falls 1/512 in the same update, so the check
  // expects 13.998046875.
  EXPECT_FLOAT_EQ(drop.CentreY(), 14.0f - 1.0f / 512.0f);  // made, then its first fall
  // Each pass puts her back to hovering with the timer at zero and throwCount at 1 to 4, and the
  // first drop must then come after 48, 45, 42 and 39 frames.
  for (int recoils = 0; recoils < 4; ++recoils) {
    SCOPED_TRACE(recoils);
    brisel->attackState = BriselBoss::kHover;
    brisel->phaseCounter = 0;
    brisel->throwCount = 1 + recoils;
    brisel->acidTimer = 0;
    brisel->acid.clear();
    EXPECT_EQ(bench.FramesUntil([this] { return !brisel->acid.empty(); }, 100), 48 - 3 * recoils);
  }
  // None while she freezes.
  brisel->attackState = BriselBoss::kFreeze;
  brisel->acid.clear();
  // A hundred frames is more than twice the slowest interval, so a frozen Brisel that still made
  // acid would show here.
  bench.Frames(100);
  EXPECT_TRUE(brisel->acid.empty());
}

// The samples trace a 120-update swoop: x moves 0.1 per update (4.1, 10, 16 from the left), and
// bottom is (60 - counter)^2 / 512 + 2.96875, lowest at 60 and exactly 10 at 120, since 3600 / 512
// = 7.03125.
TEST_F(BriselFight, HerSwoopCrossesTheRoomOnAParabolaDrawingTheAcidAndHerReturnEndsOnTarget) {
  const struct {
    std::uint8_t side;
    unsigned int counter;
    float left;
    float bottom;
  } samples[] = {
      {1, 1, 4.1f, 59.0f * 59.0f / 512.0f + 2.96875f},  {1, 60, 10.0f, 2.96875f}, {1, 120, 16.0f, 10.0f},
      {0, 1, 15.9f, 59.0f * 59.0f / 512.0f + 2.96875f}, {0, 60, 10.0f, 2.96875f}, {0, 120, 4.0f, 10.0f},
  };
  for (const auto& s : samples) {
    SCOPED_TRACE(std::to_string(s.side) + " at " + std::to_string(s.counter));
    brisel->attackState = BriselBoss::kSwoop;
    brisel->side = s.side;
    // The counter is set one below the sample because Update advances it before placing her, so
    // the check sees her box at the sampled counter.
    brisel->phaseCounter = s.counter - 1;
    brisel->Update();
    EXPECT_FLOAT_EQ(brisel->left, s.left);
    EXPECT_FLOAT_EQ(brisel->bottom, s.bottom);
    EXPECT_EQ(brisel->attackState, BriselBoss::kSwoop);
    // This second update takes the counter one past the sample, and only a sample at 120 passes
    // the swoop's end.
    brisel->Update();  // past its end she hovers on the other side
    EXPECT_EQ(brisel->attackState == BriselBoss::kHover, s.counter == 120);
  }
  EXPECT_EQ(brisel->side, 1);  // flipped by the last end, from the right
  // The acid is drawn after her.
  auto* drop = new BriselAcidBullet(&bench.Hero(), nullptr);
  drop->Init(8.0f, 8.0f);
  brisel->acid.push_back(Handle<BriselAcidBullet>(drop));
  brisel->attackState = BriselBoss::kSwoop;
  brisel->phaseCounter = 10;
  brisel->Update();
  EXPECT_EQ(drop->mode, BriselAcidBullet::kAttracted);

  // From her recoil back to her side in 29 steps, landing on the spot.
  brisel->acid.clear();
  // She starts the return off the spot at (13.3, 8.6) with side 0, and the 29 updates must land
  // her exactly on kRightX and kHoverY, compared exactly rather than with a float tolerance.
  brisel->attackState = BriselBoss::kReturn;
  brisel->phaseCounter = 0;
  brisel->side = 0;
  brisel->left = 13.3f;
  brisel->bottom = 8.6f;
  for (int step = 1; step < 30; ++step) brisel->Update();
  EXPECT_EQ(brisel->left, BriselBoss::kRightX);
  EXPECT_EQ(brisel->bottom, BriselBoss::kHoverY);
  EXPECT_EQ(brisel->attackState, BriselBoss::kReturn);
  // The 30th update ends the return and she hovers, keeping the x she landed on.
  brisel->Update();
  EXPECT_EQ(brisel->attackState, BriselBoss::kHover);
  EXPECT_EQ(brisel->left, BriselBoss::kRightX);
}

// Each case sets up one attack state and one kind of contact, then checks all four outcomes at
// once, so a contact that does more than its table entry fails.
TEST_F(BriselFight, ContactsByAttackState) {
  enum Contact { kStomp, kSide, kRam, kCarryingTouch };
  enum Outcome { kStuns, kHurts, kCarried, kNothing };
  const struct {
    int attack;
    Contact contact;
    Outcome outcome;
  } cases[] = {
      {BriselBoss::kHover, kStomp, kStuns},
      {BriselBoss::kCharge, kStomp, kStuns},
      {BriselBoss::kFreeze, kStomp, kStuns},
      {BriselBoss::kSwoop, kStomp, kStuns},
      {BriselBoss::kReturn, kStomp, kStuns},
      {BriselBoss::kSwoop, kSide, kHurts},
      {BriselBoss::kHover, kSide, kHurts},
      {BriselBoss::kSwoop, kRam, kStuns},
      {BriselBoss::kSwoop, kCarryingTouch, kHurts},
      {BriselBoss::kStunned, kStomp, kNothing},
      {BriselBoss::kStunned, kRam, kNothing},
      {BriselBoss::kStunned, kCarryingTouch, kCarried},
      {BriselBoss::kThrown, kSide, kNothing},
      {BriselBoss::kRecoil, kStomp, kNothing},
      {BriselBoss::kRecoil, kCarryingTouch, kNothing},
  };
  Player& hero = bench.Hero();
  auto pad = bench.pad;
  for (const auto& c : cases) {
    SCOPED_TRACE("attack " + std::to_string(c.attack) + ", contact " + std::to_string(c.contact));
    // Every case starts from the same airborne, unhurt hero with nothing in hand, and the same box
    // 0.75 wide and 1.5 tall at (9, 3) facing side 1, so a stun shows as side turning to 0.
    hero.form = kFormNormal;
    hero.attackActive = 0;
    hero.invincibility = 0;
    hero.state = kStateInAir;
    hero.carried.Release();
    bench.State().deathFlag = 0;
    brisel->carried = 0;
    brisel->attackState = c.attack;
    brisel->side = 1;
    brisel->vx = brisel->vy = 0.0f;
    brisel->left = 9.0f;
    brisel->right = 9.75f;
    brisel->bottom = 3.0f;
    brisel->top = 4.5f;
    // Action is held only for the carrying touch; updating the pad makes that hold current before
    // TouchPlayer reads it.
    pad->Hold(c.contact == kCarryingTouch ? kCarry : 0);
    pad->Update();
    switch (c.contact) {
      // A stomp: the hero falls at -0.25 per frame with feet 1/8 below her top.
      case kStomp: bench.HeroMoved(brisel->left, brisel->top - 0.125f, 0.0f, -0.25f, kStateInAir); break;
      case kSide:
      case kCarryingTouch: bench.HeroAtSide(brisel->left, brisel->bottom); break;
      case kRam:
        // A ram: the hero is in broom form with the attack active, half a unit left of her and
        // facing right.
        bench.HeroMoved(brisel->left - hero.width - 0.5f, brisel->bottom, 0.0f, 0.0f, kStateInAir);
        hero.form = kFormBroom;
        hero.attackActive = 1;
        hero.facing = 1;
        break;
    }
    // Step sounds are counted before the touch, so the check after it measures only the sound the
    // touch made.
    const int steps = bench.Plays("Sound\\step.wav");
    EXPECT_FALSE(brisel->TouchPlayer(hero));
    // Cases where she was already stunned are left out, so only a new stun counts as kStuns.
    EXPECT_EQ(brisel->attackState == BriselBoss::kStunned && c.attack != BriselBoss::kStunned, c.outcome == kStuns);
    EXPECT_EQ(brisel->side == 0, c.outcome == kStuns);  // a stun flips her side
    EXPECT_EQ(bench.Plays("Sound\\step.wav") - steps, c.outcome == kStuns ? 1 : 0);
    EXPECT_EQ(bench.State().deathFlag, c.outcome == kHurts ? 1 : 0);
    EXPECT_EQ(brisel->carried == 1 && hero.carried.Get() == brisel, c.outcome == kCarried);
    // Only a stomp that stuns bounces the hero, setting jumpHold to 22 and putting the hero's feet
    // on her top.
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == brisel->top, c.outcome == kStuns && c.contact == kStomp);
  }
  // Carried, she meets the player no more.
  bench.State().deathFlag = 0;
  brisel->attackState = BriselBoss::kSwoop;
  brisel->carried = 1;
  bench.HeroAtSide(brisel->left, brisel->bottom);
  brisel->TouchPlayer(hero);
  EXPECT_EQ(bench.State().deathFlag, 0);
}

TEST_F(BriselFight, StunnedCarriedAndThrownUnderTheThroatSheStrikesItAndRecoils) {
  // A very long invincibility keeps her acid from ending the run while the throw plays out.
  bench.Hero().invincibility = 1 << 20;  // the acid aside
  StunnedAt(9.0f);
  // Thrown from 13.625, she rises under the throat, strikes it before her top reaches kMissTop,
  // and the throat loses one hit and plays one cancel sound.
  CarryAndThrowFrom(13.625f);
  const int cries = bench.Plays("Sound\\cancel.wav");
  bench.FramesUntil([this] { return brisel->attackState != BriselBoss::kThrown; }, 60);
  EXPECT_EQ(brisel->attackState, BriselBoss::kRecoil);
  EXPECT_EQ(throat->hitsLeft, FrogThroat::kHits - 1);
  EXPECT_EQ(throat->reacting, 1);
  EXPECT_EQ(bench.Plays("Sound\\cancel.wav"), cries + 1);
  EXPECT_LT(brisel->top, BriselBoss::kMissTop);
  // Her recoil, then her return with the acid one step sooner.
  bench.FramesUntil([this] { return brisel->attackState != BriselBoss::kRecoil; }, 100);
  EXPECT_EQ(brisel->attackState, BriselBoss::kReturn);
  // After one strike throwCount reaches 2, which by the first test makes her next drop three
  // frames sooner.
  EXPECT_EQ(brisel->throwCount, 2);

  // Thrown away from the throat, she recoils once she rises past it.
  StunnedAt(4.0f);
  CarryAndThrowFrom(5.0f);
  bench.FramesUntil([this] { return brisel->attackState != BriselBoss::kThrown; }, 60);
  EXPECT_EQ(brisel->attackState, BriselBoss::kRecoil);
  EXPECT_GT(brisel->top, BriselBoss::kMissTop);
  EXPECT_EQ(throat->hitsLeft, FrogThroat::kHits - 1);
}

TEST_F(BriselFight, HerStunWearsOffIn600FramesEvenInTheHandsWhichItEmpties) {
  bench.Hero().invincibility = 1 << 20;
  StunnedAt(3.0f);
  bench.Hero().SetPosition(2.0f, 1.0f);
  // She is reached by walking right with action held; the test then keeps holding action so that
  // only her stun can end the carry.
  bench.FramesUntil([this] { return brisel->carried != 0; }, 100, kCarry | Buttons({kButtonRight}));
  ASSERT_EQ(brisel->carried, 1);
  // Her stun counter reaches 600 while the hero still holds her, and the next frame both ends the
  // stun and empties the hands.
  bench.FramesUntil([this] { return brisel->stunCounter == 600; }, 700, kCarry);
  EXPECT_EQ(bench.Hero().carried.Get(), brisel);
  bench.Frame(kCarry);
  EXPECT_EQ(brisel->attackState, BriselBoss::kReturn);
  EXPECT_EQ(brisel->carried, 0);
  EXPECT_FALSE(bench.Hero().carried);
}

TEST_F(BriselFight, AMissResetsHerWithoutHerAcidAndKeepsTheThroatsHits) {
  // Sixty frames pass her 48th, so she has made at least one drop for the miss to clear.
  bench.Frames(60);
  ASSERT_FALSE(brisel->acid.empty());
  // Defeat(1) takes one hit from the throat, and the check after the miss shows that the miss
  // keeps it.
  throat->Defeat(1);
  brisel->attackState = BriselBoss::kCharge;
  // The restart point is in the stomach, so the miss brings the player back into this fight and
  // not to the approach.
  bench.State().restartArea = kStomach;
  bench.State().restartX = 14;
  bench.State().restartY = 1;
  ASSERT_TRUE(bench.Miss());
  EXPECT_EQ(bench.State().currentArea, kStomach);
  // The miss puts her back to hovering on the left with no acid, and clears the throat's reaction
  // while keeping its hits.
  EXPECT_EQ(brisel->attackState, BriselBoss::kHover);
  EXPECT_EQ(brisel->left, BriselBoss::kLeftX);
  EXPECT_TRUE(brisel->acid.empty());
  EXPECT_EQ(throat->hitsLeft, FrogThroat::kHits - 1);
  EXPECT_EQ(throat->reacting, 0);
}

// Only a shot that meets her is stopped.
TEST_F(BriselFight, SheStopsTheShotsThatMeetHer) {
  // The first shot box overlaps her left edge by a quarter unit; the second ends half a unit short
  // of it and must pass.
  EXPECT_TRUE(brisel->StruckByBox(brisel->left - 0.25f, brisel->bottom + 0.5f, 0.5f, 0.5f, 1, 0));
  EXPECT_FALSE(brisel->StruckByBox(brisel->left - 1.0f, brisel->bottom + 0.5f, 0.5f, 0.5f, 1, 1));
}

TEST_F(BriselFight, HerChargeEndsInAWhiteFlashOfTheNextDrawnFrame) {
  brisel->attackState = BriselBoss::kCharge;
  // A counter of 120 makes the next update end the charge and freeze her with the flash set.
  brisel->phaseCounter = 120;
  bench.Frame();
  EXPECT_EQ(brisel->attackState, BriselBoss::kFreeze);
  EXPECT_EQ(brisel->flash, 1);
  bench.Frame();  // not drawn: still to show
  EXPECT_EQ(brisel->flash, 1);
  // Counts untextured draws whose first two vertices lie at least 640 apart in x, the width of a
  // screen-filling quad.
  const auto whiteScreens = [this] {
    int screens = 0;
    const HeadlessRenderDevice& device = bench.runner.engine->Device();
    for (const DrawCall& call : device.Draws()) {
      const Vertex* v = device.VerticesOf(call);
      screens += call.texture == nullptr && std::fabs(v[1].x - v[0].x) >= 640.0f;
    }
    return screens;
  };
  // The first drawn frame shows the flash once and clears it, and the next drawn frame shows none.
  bench.Frame(0, true);
  EXPECT_EQ(whiteScreens(), 1);
  EXPECT_EQ(brisel->flash, 0);
  bench.Frame(0, true);
  EXPECT_EQ(whiteScreens(), 0);
}

// Every field that play reads of the stage's actors and scenes moves the
// replay hash; her flash, only drawn, does not.
TEST(BriselStageHash, AChangeToAnyOfItsActorsOrScenesShowsInTheReplayHash) {
  BossBench bench;
  bench.Start(5010);
  // The approach map is taken before the area switch, so the mini found on it is the approach's
  // actor.
  AreaMap& approach = *bench.State().CurrentArea();
  auto& mini = Find<GourdleMini>(approach.actors);
  bench.State().currentArea = kStomach;
  bench.Frames(48);  // her first drop
  AreaMap& stomach = *bench.State().CurrentArea();
  auto& brisel = Find<BriselBoss>(stomach.actors);
  auto& throat = Find<FrogThroat>(stomach.actors);
  ASSERT_TRUE(StartSceneIfFree([](const Handle<Controller>& input) { return new BriselScene(input); }));
  auto& tongue = dynamic_cast<BriselScene&>(*stomach.sceneSlot);
  // The tongue's transition is started so that running it in the change list actually moves its
  // state.
  tongue.transition.Start(kSceneFade, 12);
  // Each labelled change touches one field that play reads; ExpectEachChangeShows checks that it
  // moves the replay hash.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"mini walk timer", [&] { mini.walkTimer += 1; }},
      {"mini stunned facing", [&] { mini.stunnedFacing = 1; }},
      {"mini previous vy", [&] { mini.prevVy += 0.5f; }},
      {"brisel attack", [&] { brisel.attackState = BriselBoss::kSwoop; }},
      {"brisel side", [&] { brisel.side = 0; }},
      {"brisel counter", [&] { brisel.phaseCounter += 1; }},
      {"brisel box", [&] { brisel.left += 0.5f; }},
      {"brisel speed", [&] { brisel.vx += 0.5f; }},
      {"brisel animation", [&] { brisel.animationCounter += 1; }},
      {"brisel throws", [&] { brisel.throwCount += 1; }},
      {"brisel acid timer", [&] { brisel.acidTimer += 1; }},
      {"brisel stun", [&] { brisel.stunCounter += 1; }},
      {"brisel acid", [&] { brisel.acid.front()->vy += 0.5f; }},
      {"throat hits", [&] { throat.hitsLeft -= 1; }},
      {"throat reaction", [&] { throat.reactionCounter += 1; }},
      {"throat frame", [&] { throat.struckFrame.Next(); }},
      {"tongue stage", [&] { tongue.stage += 1; }},
      {"tongue counter", [&] { tongue.stageCounter += 1; }},
      {"tongue picture", [&] { tongue.pictureY += 8.0f; }},
      {"tongue transition", [&] { tongue.transition.Run(); }},
  };
  ExpectEachChangeShows(bench.runner, changes);
  // Her flash is set after the hash is taken, and the hash must stay the same, since drawing alone
  // reads the flash.
  const std::uint64_t before = StageStateHash(bench.Scene());
  brisel.flash = 1;
  EXPECT_EQ(StageStateHash(bench.Scene()), before);
}

}  // namespace
