// Varnel on the bench's copy of its stage: its wait and wake, its loop over
// the scrolling view, its circles' lengths, its contacts, the hits that
// thrown and carried kedamas land, its fall and hand-over, and its reset
// after a miss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actors/SpawnKedama.h"
#include "actors/WhiteKedama.h"
#include "bosses/VarnelBoss.h"
#include "engine/MusicManager.h"
#include "engine/SinTable.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "tests/bosses/BossBench.h"
#include "tests/bosses/BossEnd.h"
#include "tests/stage/ScriptedPad.h"
#include "tools/datagen/OggTune.h"

namespace {

class VarnelFight : public ::testing::Test {
 protected:
  void SetUp() override {
    // A generated tune is written where the boss music loads, so the music manager has something
    // to play; the last-hit test checks that it stops.
    bench.runner.folder.Write("Music\\qdvBoss.ogg", EncodeOggTune(kOggTuneRate / 4, 1));
    bench.Start(6011);
    varnel = &bench.Boss<VarnelBoss>();
    // The long protection keeps stray contacts from ending a test with a miss; the contact tests
    // set it back to 0 per case.
    bench.Hero().invincibility = 1 << 20;
  }

  // Kelvra put far enough right that the view reaches Varnel; it wakes in
  // the frames after.
  void Wake() {
    // x 30 is well past the wake point of 16.75 - 2 + 9.5 = 24.25 that the first test finds, so
    // the view reaches Varnel within 20 frames.
    bench.Hero().SetPosition(30.0f, 2.0f);
    bench.FramesUntil([this] { return varnel->state == kActorActive; }, 20);
    ASSERT_EQ(varnel->state, kActorActive);
  }

  float ViewX() { return bench.State().camera->viewX; }
  float ViewY() { return bench.State().camera->viewY; }

  // The kedama is placed a quarter tile inside Varnel's lower left corner, so its
  // InteractWithActors meets Varnel at once.
  WhiteKedama& KedamaOnVarnel(int mode) {
    WhiteKedama& kedama = SpawnKedama(new WhiteKedama, 0, 0);
    kedama.state = kActorActive;
    kedama.mode = mode;
    kedama.PlaceAt(varnel->left + 0.25f, varnel->bottom + 0.25f);
    return kedama;
  }

  BossBench bench;
  VarnelBoss* varnel = nullptr;
};

TEST_F(VarnelFight, WaitsFixedAtTheUpperLeftUntilTheViewReachesIt) {
  bench.Frame(0, true);
  const HeadlessRenderDevice& device = bench.runner.engine->Device();
  const auto drawn = std::find_if(device.Draws().begin(), device.Draws().end(), [](const DrawCall& call) {
    return HeadlessRenderDevice::TextureOf(call) == "Img\\boss\\varnel\\sun1.png";
  });
  ASSERT_NE(drawn, device.Draws().end());
  // While waiting, the sun is drawn at fixed screen pixels whatever the view does; its vertices
  // are compared corner by corner with a Sprite built at those pixels.
  Sprite fixed(104.0f, 416.0f, 168.0f, 352.0f);
  const Vertex* want = fixed.BuildVertices();
  const Vertex* got = device.VerticesOf(*drawn);
  for (int i = 0; i < Sprite::kCorners; ++i) {
    EXPECT_FLOAT_EQ(got[i].x, want[i].x) << "corner " << i;
    EXPECT_FLOAT_EQ(got[i].y, want[i].y) << "corner " << i;
  }
  bench.Frames(20);
  EXPECT_EQ(varnel->state, kActorWaiting);
  EXPECT_FLOAT_EQ(varnel->left, 16.0f);
  // It gets its generator only on waking (see the check after the wake below).
  EXPECT_FALSE(varnel->random);
  // The view's left edge 2 tiles short of its centre: it wakes there.
  bench.Hero().SetPosition(16.75f - 2.0f + 9.5f - 0.125f, 2.0f);
  // An eighth of a tile short of the wake point, it is still waiting two frames later.
  bench.Frames(2);
  EXPECT_EQ(varnel->state, kActorWaiting);
  bench.Hero().SetPosition(16.75f - 2.0f + 9.5f, 2.0f);
  bench.Frame();
  // The view's x is read one frame before the wake; Varnel's centre lands 4 tiles right of it and
  // its bottom 12 - 0.75 above the view's y, where 0.75 is the distance from its bottom to its
  // centre.
  const float viewX = ViewX();
  bench.Frame();
  ASSERT_EQ(varnel->state, kActorActive);
  EXPECT_EQ(varnel->counter, 0u);
  EXPECT_FLOAT_EQ(varnel->CentreX(), viewX + 4.0f);
  EXPECT_FLOAT_EQ(varnel->bottom, ViewY() + 12.0f - 0.75f);
  EXPECT_TRUE(varnel->random);
}

// Four turns of a circle at the view's x 5, a swoop down to the player's
// height at x 10, four turns at x 15 and a swoop back, while the view
// scrolls under it.
TEST_F(VarnelFight, LoopsCirclesAndSwoopsOverTheScrollingView) {
  Wake();
  // Positions are taken relative to the view: x from CentreX, y as bottom + 0.75.
  const auto expectCentre = [this](float viewX, float x, float y, const std::string& what) {
    EXPECT_NEAR(varnel->CentreX() - viewX, x, 1e-3f) << what;
    EXPECT_NEAR(varnel->bottom + 0.75f - ViewY(), y, 1e-3f) << what;
  };
  for (int n = 1; n <= 120; ++n) {
    const float viewX = ViewX();
    // Right on every third frame makes the view scroll while Varnel circles.
    bench.Frame(n % 3 == 0 ? Buttons({kButtonRight}) : 0);
    // Four turns over 120 frames are 16384 angle units, 4096 a turn: at n = 30, b = 4096, Cos 1
    // and Sin 0, so the centre is back at (4, 12); at n = 15 it is at (6, 12).
    const int b = n * 16384 / 120;
    if (n % 15 == 0)
      expectCentre(viewX, 5.0f - gSinTable->Cos(b), 12.0f + gSinTable->Sin(b), "circle left " + std::to_string(n));
  }
  EXPECT_GT(ViewX(), 20.5f) << "the view scrolled";
  ASSERT_EQ(varnel->moveState, VarnelBoss::kSwoopRight);
  // The swoop's lowest height is the lower of its own bottom and the player's, fixed when the
  // swoop starts.
  EXPECT_FLOAT_EQ(varnel->swoopTarget, std::min(varnel->bottom, bench.Hero().bottom));
  const float target = varnel->swoopTarget;
  for (int n = 1; n <= 120; ++n) {
    const float viewX = ViewX();
    bench.Frame(Buttons({kButtonRight}));
    // s runs from -1 to 1: at n = 60 Varnel is at the target, at n = 120 back at 12; at n = 20, x
    // = 6 and y = target + 4/9 of (12 - target).
    const float s = static_cast<float>(2 * n - 120) / 120.0f;
    if (n % 20 == 0)
      expectCentre(viewX, 4.0f + 0.1f * static_cast<float>(n), target + s * s * (12.0f - target),
                   "swoop right " + std::to_string(n));
  }
  EXPECT_EQ(varnel->moveState, VarnelBoss::kCircleRight);
  bench.FramesUntil([this] { return varnel->moveState == VarnelBoss::kSwoopLeft; }, 200);
  const float viewX = ViewX();
  bench.Frames(1);
  // After one frame of the left swoop, x is 16 - 0.1 and s = (2 - 120) / 120, which gives the
  // squared factor 118/120.
  expectCentre(viewX, 16.0f - 0.1f,
               varnel->swoopTarget + (118.0f / 120.0f) * (118.0f / 120.0f) * (12.0f - varnel->swoopTarget),
               "swoop left 1");
}

TEST_F(VarnelFight, ACircleLasts120FramesAtFiveHitsAnd20To120AtOne) {
  EXPECT_EQ(varnel->circleFrames, 120) << "the first circle";
  // A seeded generator makes the 400 draws repeat. At five hits every length is 120; at one hit
  // the draws reach both ends of 20 to 120.
  varnel->random = Handle<MersenneTwister>(new MersenneTwister(77));
  int shortest = 1000, longest = 0;
  for (int i = 0; i < 400; ++i) {
    varnel->hitsLeft = 5;
    EXPECT_EQ(varnel->NextCircleFrames(), 120);
    varnel->hitsLeft = 1;
    const int frames = varnel->NextCircleFrames();
    shortest = std::min(shortest, frames);
    longest = std::max(longest, frames);
  }
  EXPECT_EQ(shortest, 20);
  EXPECT_EQ(longest, 120);
}

TEST_F(VarnelFight, ContactsByFormSideAndDive) {
  enum Touch { kDrop, kRun };
  const struct {
    const char* what;
    int form;
    Touch touch;
    int motion;
    int invincibility;
    bool hurts;
    bool hit;
    bool bounced;
  } cases[] = {
      {"a diving stomp bounces", kFormNormal, kDrop, kStateHipDrop, 0, false, false, true},
      {"a plain landing kills", kFormNormal, kDrop, kStateInAir, 0, true, false, false},
      {"a side kills", kFormNormal, kRun, kStateWalking, 0, true, false, false},
      {"protected, a side does not", kFormNormal, kRun, kStateWalking, 30, false, false, false},
      {"the dark form's landing hits", kFormDark, kDrop, kStateInAir, 0, false, true, false},
      {"the dark form's side hits", kFormDark, kRun, kStateWalking, 0, false, true, false},
  };
  Wake();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    varnel->moveState = VarnelBoss::kCircleLeft;
    varnel->hitsLeft = 5;
    Player& hero = bench.Hero();
    hero.form = c.form;
    hero.invincibility = c.invincibility;
    // The two chains hold different values, so the score gain shows which one scored.
    hero.stompChain.value = 100;
    hero.contactChain.value = 400;
    bench.State().deathFlag = 0;
    const int score = bench.State().score;
    const int steps = bench.Plays("Sound\\step.wav");
    if (c.touch == kDrop)
      bench.HeroStomping(varnel->left, varnel->top, false);
    else
      bench.HeroAtSide(varnel->left, varnel->bottom);
    // The motion is set after placing, so one placement serves a dive, a plain fall and a walk.
    hero.state = c.motion;
    EXPECT_FALSE(varnel->TouchPlayer(hero));
    EXPECT_EQ(bench.State().deathFlag, c.hurts ? 1 : 0);
    EXPECT_EQ(varnel->hitsLeft, c.hit ? 4 : 5);
    EXPECT_EQ(varnel->moveState, c.hit ? VarnelBoss::kHit : VarnelBoss::kCircleLeft);
    EXPECT_EQ(hero.jumpHold == 22 && hero.bottom == varnel->top, c.bounced);
    EXPECT_EQ(bench.Plays("Sound\\step.wav") - steps, c.bounced ? 1 : 0);
    // Landings score the stomp chain, the dark form the contact chain.
    const int scored = c.form == kFormDark ? 400 : c.touch == kDrop ? 100 : 0;
    EXPECT_EQ(bench.State().score - score, scored);
  }
  // Hit or waiting, it touches nobody.
  for (const bool waiting : {false, true}) {
    varnel->moveState = waiting ? VarnelBoss::kCircleLeft : VarnelBoss::kHit;
    varnel->state = waiting ? kActorWaiting : kActorActive;
    bench.State().deathFlag = 0;
    bench.Hero().form = kFormNormal;
    bench.Hero().invincibility = 0;
    bench.HeroAtSide(varnel->left, varnel->bottom);
    varnel->TouchPlayer(bench.Hero());
    EXPECT_EQ(bench.State().deathFlag, 0) << (waiting ? "waiting" : "hit");
  }
}

// Its body is off through the 160 frames of a hit: one thrown kedama, one
// hit. A carried kedama strikes too.
TEST_F(VarnelFight, AKedamaThrownOrCarriedIntoItTakesOneHit) {
  Wake();
  const int cries = bench.Plays("Sound\\kedamaOuch.wav");
  WhiteKedama& thrown = KedamaOnVarnel(kCarriableThrown);
  thrown.InteractWithActors();
  EXPECT_EQ(varnel->hitsLeft, 4);
  EXPECT_EQ(varnel->moveState, VarnelBoss::kHit);
  EXPECT_EQ(varnel->counter, 0u);
  EXPECT_EQ(thrown.state, kActorFinished);
  // Varnel's cry and the kedama's.
  EXPECT_EQ(bench.Plays("Sound\\kedamaOuch.wav") - cries, 2) << "Varnel's cry and the kedama's";
  // A second kedama during the hit finds no body: the hits stay at 4 and it stays active. It is
  // then marked finished by hand.
  WhiteKedama& second = KedamaOnVarnel(kCarriableThrown);
  second.InteractWithActors();
  EXPECT_EQ(varnel->hitsLeft, 4);
  EXPECT_EQ(second.state, kActorActive);
  second.state = kActorFinished;
  // It flies up, drops back to its start point and waits there until 160.
  const float left = varnel->left;
  const float bottom = varnel->bottom;
  bench.Frames(59);
  // It rises 0.5 per frame: 59 frames put its bottom 29.5 higher, with its left unchanged.
  EXPECT_FLOAT_EQ(varnel->bottom, bottom + 59 * 0.5f);
  EXPECT_FLOAT_EQ(varnel->left, left);
  // By counter 130 it is back at its wake spot relative to the view, 4 across and 12 - 0.75 up.
  bench.FramesUntil([this] { return varnel->counter == 130; }, 200);
  EXPECT_FLOAT_EQ(varnel->CentreX() - ViewX(), 4.0f);
  EXPECT_FLOAT_EQ(varnel->bottom - ViewY(), 12.0f - 0.75f);
  EXPECT_EQ(varnel->spinCounter, 130);
  // At the end of the hit it returns to kCircleLeft with its counter reset.
  bench.FramesUntil([this] { return varnel->moveState != VarnelBoss::kHit; }, 100);
  EXPECT_EQ(varnel->moveState, VarnelBoss::kCircleLeft);
  EXPECT_EQ(varnel->counter, 0u);
  WhiteKedama& carried = KedamaOnVarnel(kCarriableStunned);
  // Setting carried on a stunned kedama makes it strike as one in the player's hands.
  carried.carried = 1;
  carried.InteractWithActors();
  EXPECT_EQ(varnel->hitsLeft, 3);
  EXPECT_EQ(carried.state, kActorFinished);
}

TEST_F(VarnelFight, TheLastHitStopsTheMusicAtFiveFallsAt120AndHandsOverAt180) {
  Wake();
  varnel->hitsLeft = 1;
  EXPECT_TRUE(varnel->Defeat(1));
  ASSERT_EQ(varnel->hitsLeft, 0);
  ASSERT_TRUE(gMusicManager->IsPlaying());
  // The music plays through counter 4 and is stopped by the frame after.
  bench.FramesUntil([this] { return varnel->counter == 4; }, 10);
  EXPECT_TRUE(gMusicManager->IsPlaying());
  bench.Frame();
  EXPECT_FALSE(gMusicManager->IsPlaying());
  const float left = varnel->left;
  const float bottom = varnel->bottom;
  ExpectFallThenHandOver(
      bench, [this] { return varnel->counter; }, 120, 180);
  // Held until 120, then up and away to the right from 121 to 179.
  EXPECT_FLOAT_EQ(varnel->bottom, bottom + 59.0f);
  // From 121 to 179 it moves 1 up and 0.25 right per frame: 59 frames give 59 and 14.75.
  EXPECT_FLOAT_EQ(varnel->left, left + 59 * 0.25f);
}

// A miss puts it back to waiting at its cell with its hits; one struck down
// gets a hit back, so that its circles keep a length of 20 to 120 frames.
TEST_F(VarnelFight, AMissPutsItBackToWaitingAndAStruckDownVarnelFliesOnWithOneHit) {
  // With 3 hits it keeps 3; with 0, struck down in kHit, it comes back with 1.
  for (const int hits : {3, 0}) {
    SCOPED_TRACE("hits left " + std::to_string(hits));
    Wake();
    varnel->hitsLeft = hits;
    varnel->moveState = hits == 0 ? VarnelBoss::kHit : VarnelBoss::kSwoopRight;
    varnel->counter = 100;
    ASSERT_TRUE(bench.Miss());
    EXPECT_EQ(varnel->state, kActorWaiting);
    EXPECT_EQ(varnel->moveState, VarnelBoss::kCircleLeft);
    EXPECT_EQ(varnel->hitsLeft, hits == 0 ? 1 : hits);
    // Its cell: left 16, bottom 10, whatever the view did before the miss.
    EXPECT_FLOAT_EQ(varnel->left, 16.0f);
    EXPECT_FLOAT_EQ(varnel->bottom, 10.0f);
    // Protection is set again before the next wake.
    bench.Hero().invincibility = 1 << 20;
  }
  // After the restart, a woken Varnel draws circle lengths of 20 to 120 frames.
  Wake();
  for (int i = 0; i < 50; ++i) {
    const int frames = varnel->NextCircleFrames();
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 120);
  }
}

}  // namespace
