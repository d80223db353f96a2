// Ovi and the flying stage's scene: his waits, walks, wind and hits on the
// headless engine, and the scene's timeline on the bench's copy of stage
// 2011 (the talk, the take-off, the approach, the victory and the misses).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bosses/OviStageScene.h"
#include "engine/MusicManager.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "stage/EventScript.h"
#include "tests/bosses/BossBench.h"
#include "tests/stage/HashChanges.h"
#include "tests/support/stage/StageFixture.h"
#include "tools/datagen/OggTune.h"

namespace {

// The stage the bench starts in each FlyingStage test. Its scene slot must hold an OviStageScene
// after one frame.
constexpr int kOviStage = 2011;

// The boss fights alone here. Tests call Update, Hit and Reset on him directly and read the
// field's wind, player and victory to see the effects.
class OviOnTheRim : public ::testing::Test {
 protected:
  // The field must have a controller before it updates. None of these tests script it: they set
  // positions and states themselves.
  OviOnTheRim() { field.Init(Handle<Controller>(new Controller)); }

  // The way the table of his wait turns him at frame c of it.
  static std::uint8_t LooksForward(int c) { return (c - 1) / 30 % 2 == 0 ? 1 : 0; }

  // Members are built in declaration order, so the engine exists before the field is made and is
  // torn down after it.
  EngineStage engine;
  MoonField field;
  // A reference into field, so changes through ovi and through field.boss are the same object.
  OviBoss& ovi = field.boss;
};

TEST_F(OviOnTheRim, HeLooksAboutWhileHeWaitsAndDecidesOnThe150thUpdate) {
  EXPECT_EQ(ovi.box.left, 12.0f);
  EXPECT_EQ(ovi.box.right, 13.5f);
  EXPECT_EQ(ovi.walkFrames, -1);
  for (int c = 1; c < OviBoss::kDecisionFrame; ++c) {
    ovi.Update();
    ASSERT_EQ(ovi.state, OviBoss::kWaiting);
    EXPECT_FALSE(ovi.random);
    EXPECT_EQ(ovi.forward, LooksForward(c)) << c;
  }
  ovi.Update();
  EXPECT_TRUE(ovi.random);
  EXPECT_NE(ovi.state, OviBoss::kWaiting);
  EXPECT_EQ(ovi.counter, 0);
}

TEST_F(OviOnTheRim, AWindAttackIsAlwaysFollowedByAWalk) {
  std::vector<int> decisions;
  int gusts = 0;
  // The loop stops once 60 decisions are recorded, with 40000 updates as an upper bound.
  for (int frame = 0; frame < 40000 && decisions.size() < 60; ++frame) {
    // Computed before Update: this is the waiting update that chooses, so the state after it is
    // the choice.
    const bool deciding = ovi.state == OviBoss::kWaiting && ovi.counter == OviBoss::kDecisionFrame - 1;
    const int before = static_cast<int>(field.wind.size());
    ovi.Update();
    if (deciding) decisions.push_back(ovi.state);
    // Only updates that add wind go on to the gust checks.
    if (static_cast<int>(field.wind.size()) == before) continue;
    // Both gusts at once from his left edge, one each way, on row 4 or 5.
    ASSERT_EQ(field.wind.size(), static_cast<size_t>(before + 2));
    const WindBullet& one = *field.wind[field.wind.size() - 2];
    const WindBullet& other = *field.wind.back();
    EXPECT_EQ(one.box.left, ovi.box.left);
    EXPECT_EQ(other.box.left, ovi.box.left);
    EXPECT_NE(one.forward, other.forward);
    EXPECT_EQ(one.box.bottom, other.box.bottom);
    EXPECT_TRUE(one.box.bottom == 4.25f || one.box.bottom == 5.25f);
    ++gusts;
    // Clearing keeps the next frame's size comparison and back() pointing at the new pair only.
    field.wind.clear();
  }
  ASSERT_EQ(decisions.size(), 60u);
  int winds = 0;
  // i + 1 stays inside the vector, so the last decision is never looked at as a wind.
  for (size_t i = 0; i + 1 < decisions.size(); ++i) {
    if (decisions[i] != OviBoss::kBlowing) continue;
    ++winds;
    EXPECT_EQ(decisions[i + 1], OviBoss::kWalking) << "decision " << i + 1;
  }
  EXPECT_GT(winds, 5);
  // Each counted wind decision blows at least one pair before the next decision.
  EXPECT_GE(gusts, winds);
  EXPECT_GT(engine.Plays("Sound\\tengureppuu1.wav"), 5);
}

TEST_F(OviOnTheRim, AWalkThatAWindAttackResumesBeforeAnyWalkEndsAtOnce) {
  // A generator whose wind attack goes on walking.
  unsigned int seed = 1;
  // Each probe replays the first two draws a fresh generator with that seed gives. The loop stops
  // at the first seed whose second draw, NextInt(3, 0), is nonzero.
  for (;; ++seed) {
    MersenneTwister probe(seed);
    probe.NextInt(1, 0);
    if (probe.NextInt(3, 0) != 0) break;
  }
  // Put in place of the generator the decision would make, so the blowing update below draws from
  // this seed.
  ovi.random = Handle<MersenneTwister>(new MersenneTwister(seed));
  ovi.state = OviBoss::kBlowing;
  // One blowing update both adds the two gusts and moves him to walking.
  ovi.Update();
  ASSERT_EQ(ovi.state, OviBoss::kWalking);
  EXPECT_EQ(field.wind.size(), 2u);
  // The walk ends on its first update: he waits again at counter 0 and has not moved from 12.
  ovi.Update();
  EXPECT_EQ(ovi.state, OviBoss::kWaiting);
  EXPECT_EQ(ovi.counter, 0);
  EXPECT_EQ(ovi.box.left, 12.0f);
}

TEST_F(OviOnTheRim, EachHitButTheLastMakesHimFasterAndHitsWhileHurtDoNotCount) {
  // Each counted hit multiplies walkSpeed by exactly 1.5 in float, so the same product is compared
  // with EXPECT_EQ.
  float speed = OviBoss::kStartWalkSpeed;
  for (int hit = 1; hit < OviBoss::kHits; ++hit) {
    ovi.Hit();
    // The second Hit lands while he is in kHurt, so hitsLeft drops once per loop.
    ovi.Hit();  // hurt already
    EXPECT_EQ(ovi.hitsLeft, OviBoss::kHits - hit);
    EXPECT_EQ(ovi.state, OviBoss::kHurt);
    speed *= 1.5f;
    EXPECT_EQ(ovi.walkSpeed, speed);
    for (int i = 0; i < OviBoss::kHurtFrames; ++i) ovi.Update();
    EXPECT_EQ(ovi.state, OviBoss::kWaiting);
  }
  // FLOAT_EQ allows for rounding in the repeated multiplications.
  EXPECT_FLOAT_EQ(ovi.walkSpeed, 1.0f / 3.0f);
  EXPECT_EQ(field.victory, 0);
  // The last hit leaves walkSpeed as it was, sets victory and defeats him.
  ovi.Hit();
  EXPECT_EQ(ovi.hitsLeft, 0);
  EXPECT_EQ(field.victory, 1);
  EXPECT_EQ(ovi.state, OviBoss::kDefeated);
  EXPECT_EQ(ovi.walkSpeed, speed);
  // A defeated update lifts him 0.25: bottom 4.0 to 4.25, top 5.5 to 5.75.
  ovi.Update();
  EXPECT_EQ(ovi.box.bottom, 4.25f);
  EXPECT_EQ(ovi.box.top, 5.75f);
}

TEST_F(OviOnTheRim, APillarRisingUnderHimHitsHimOnce) {
  ovi.box.left = 13.0f;  // over column 14, the first pair's twin
  ovi.box.right = 14.5f;
  // Unfrozen so Fly moves her. At (2, 5.5) she is in the air, so she dives.
  field.player.Unfreeze();
  field.player.SetPosition(2.0f, 5.5f);
  ASSERT_EQ(field.player.airState, FlyingPlayer::kDiving);
  int strikes = 0;
  // Counts the frames in which pair 0's second bolt is rising under him.
  for (int frame = 0; frame < 8; ++frame) {
    field.Fly();
    strikes += field.pairs[0].bolts[1].state == MoonBolt::kRaising;
  }
  // Four rising frames give only one hit, because the hits after the first land while he is hurt.
  EXPECT_EQ(strikes, 4);  // frames of its rise under him
  EXPECT_EQ(ovi.hitsLeft, OviBoss::kHits - 1);
  EXPECT_EQ(ovi.state, OviBoss::kHurt);
}

// His box runs from 23 to 24.5 across the end of the track, so 0.5 of him is past 24. A player
// left at 0.25 overlaps that part, while 0.5 only meets it edge to edge, which is no touch.
TEST_F(OviOnTheRim, TouchingHimCostsALifeInEveryStateAcrossTheTracksEnds) {
  FlyingPlayer& kelvra = field.player;
  for (const int state :
       {OviBoss::kWaiting, OviBoss::kWalking, OviBoss::kHurt, OviBoss::kBlowing, OviBoss::kDefeated}) {
    SCOPED_TRACE(state);
    ovi.state = state;
    ovi.box = TrackBox{23.0f, 5.5f, 24.5f, 4.0f};
    kelvra.SetPosition(0.25f, kMoonFloor);  // under the half of him past 24
    EXPECT_TRUE(ovi.TouchesPlayer(kelvra));
    kelvra.SetPosition(0.5f, kMoonFloor);  // edge to edge
    EXPECT_FALSE(ovi.TouchesPlayer(kelvra));
    // His top is 5.5, so her feet at 5.5 rest on him without touching.
    kelvra.SetPosition(22.5f, 5.5f);  // standing on his head
    EXPECT_FALSE(ovi.TouchesPlayer(kelvra));
  }
}

// The retry's fade draws him before his next update: he already looks
// forward, as a waiting boss does at counter 0.
TEST_F(OviOnTheRim, AResetPutsHimHomeWaitingLookingForwardAndKeepsHisHitsSpeedAndWalk) {
  // Every field that Reset may touch gets a value other than its home one.
  ovi.box = TrackBox{5.0f, 6.5f, 6.5f, 5.0f};
  ovi.state = OviBoss::kWalking;
  ovi.counter = 77;
  ovi.windFlag = 1;
  ovi.hitsLeft = 2;
  ovi.walkSpeed = 0.25f;
  ovi.walkFrames = 33;
  ovi.forward = 0;
  ovi.Reset();
  EXPECT_EQ(ovi.box.left, 12.0f);
  EXPECT_EQ(ovi.box.right, 13.5f);
  EXPECT_EQ(ovi.box.bottom, 4.0f);
  EXPECT_EQ(ovi.box.top, 5.5f);
  EXPECT_EQ(ovi.state, OviBoss::kWaiting);
  EXPECT_EQ(ovi.counter, 0);
  EXPECT_EQ(ovi.windFlag, 0);
  EXPECT_EQ(ovi.hitsLeft, 2);
  EXPECT_EQ(ovi.walkSpeed, 0.25f);
  EXPECT_EQ(ovi.walkFrames, 33);
  EXPECT_EQ(ovi.forward, 1);
}

// The scene on the bench: play begins, and the trigger installs the scene
// in the first frame.
class FlyingStage : public ::testing::Test {
 protected:
  // Writes the boss tune before play begins, then runs one frame so the trigger installs the
  // scene, and keeps it from the area's scene slot.
  void Start(int lives = 3) {
    bench.runner.folder.Write("Music\\qdvBoss.ogg", EncodeOggTune(kOggTuneRate / 4, 1));
    bench.Start(kOviStage, lives);
    bench.Frame();
    scene = bench.State().CurrentArea()->sceneSlot;
    ASSERT_NE(dynamic_cast<OviStageScene*>(scene.Get()), nullptr);
  }
  // Safe to cast statically only after Start's dynamic_cast check has passed.
  OviStageScene& Ovi() { return static_cast<OviStageScene&>(*scene); }
  // Button 7 held while Ovi's talk runs (the bench's PassTalk waits for the
  // whole scene, which here is the flight too).
  void PassOvisTalk() {
    // Waits up to 2000 frames with the skip button held.
    bench.FramesUntil([this] { return Ovi().state != OviStageScene::kScript; }, 2000,
                      Buttons({EventScript::kSkipButton}));
    ASSERT_EQ(Ovi().state, OviStageScene::kTakeOff);
  }
  void UntilFlight() {
    PassOvisTalk();
    bench.FramesUntil([this] { return Ovi().state == OviStageScene::kFlight; }, 1000);
    ASSERT_EQ(Ovi().state, OviStageScene::kFlight);
  }
  // A gust on Kelvra, which hits her in the next frame.
  void GustOnKelvra() {
    Handle<WindBullet> gust(new WindBullet);
    gust->Init(Ovi().field.player.box.left - 0.5f, 4, 0.0f, 0.5f, true);
    Ovi().field.wind.push_back(gust);
  }
  // The boss tune is playing only when the stream is the cached track of the file Start wrote.
  bool BossMusic() const {
    return gMusicManager->IsPlaying() &&
           gMusicManager->StreamTrack() == gMusicManager->CachedTrack("Music\\qdvBoss.ogg");
  }

  BossBench bench;
  Handle<EventScene> scene;  // held: the stage lets go of it when it ends
};

// Checks the frame counts between states: the fade comes at kFadeFrame, the approach 40 frames
// later, the wipe ends, then the flight 61 frames after that. The player is frozen until the
// flight and begins it with bottom 8.0.
TEST_F(FlyingStage, TheTalkTheTakeOffAndTheApproachLeadToTheFlight) {
  Start();
  EXPECT_TRUE(bench.ScriptIs(*Ovi().script, "Data/Event/OviEvent.dat"));
  PassOvisTalk();
  EXPECT_EQ(bench.Hero().facing, 1);
  for (int frame = 1; frame < OviStageScene::kFadeFrame; ++frame) {
    bench.Frame();
    ASSERT_FALSE(Ovi().transition) << frame;
  }
  bench.Frame();
  ASSERT_TRUE(Ovi().transition);  // the fade, in the 120th frame
  EXPECT_EQ(bench.FramesUntil([this] { return Ovi().state == OviStageScene::kApproach; }, 100), 40);
  ASSERT_TRUE(Ovi().transition);  // the wipe
  bench.FramesUntil([this] { return !Ovi().transition; }, 100);
  EXPECT_TRUE(Ovi().field.player.savedInput);  // frozen
  EXPECT_EQ(bench.FramesUntil([this] { return Ovi().state == OviStageScene::kFlight; }, 100), 61);
  EXPECT_FALSE(Ovi().field.player.savedInput);
  EXPECT_EQ(Ovi().field.player.box.bottom, 8.0f);
}

TEST_F(FlyingStage, FiveHitsWinAndThreeHundredAndOneFramesLaterTheCourseClearShowsTwoCaptures) {
  Start();
  UntilFlight();
  // One hit left, so this single Hit wins.
  Ovi().field.boss.hitsLeft = 1;
  Ovi().field.boss.Hit();
  // The scene sees the victory in the next frame, freezes the player and stops the music.
  bench.Frame();
  ASSERT_EQ(Ovi().state, OviStageScene::kVictory);
  EXPECT_TRUE(Ovi().field.player.savedInput);  // frozen again
  EXPECT_FALSE(gMusicManager->IsPlaying());
  for (int frame = 1; frame <= OviStageScene::kVictoryFrames; ++frame) {
    bench.Frame(0, frame % 7 == 0);
    ASSERT_EQ(bench.State().goalFlag, 0) << frame;
  }
  // He rises 0.25 each frame: 4.0 + 0.25 × 301 = 79.25.
  EXPECT_EQ(Ovi().field.boss.box.bottom, 4.0f + 0.25f * 301.0f);  // he rose away
  // One more frame finishes the scene and hands play over.
  bench.Frame();
  EXPECT_EQ(Ovi().finished, 1);
  EXPECT_TRUE(bench.HandedOver());
}

TEST_F(FlyingStage, AMissRetriesWithALifeLeftAndElseEndsTheStage) {
  // livesAfter is -1 for a time-out: the time-out takes lives to 0, then the miss takes one more.
  struct Case {
    const char* what;
    int lives;
    bool timeOut;
    bool lastHit;  // a pillar rises under Ovi at his last hit in the same frame
    bool retry;
    int livesAfter;
  };
  const Case cases[] = {
      {"a gust with two lives: the flight again", 2, false, false, true, 1},
      {"a gust with the last life: failed", 1, false, false, false, 0},
      {"a time-out: failed, without a retry", 3, true, false, false, -1},
      {"a time-out in the frame of the fifth hit: a miss", 3, true, true, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts the bench afresh with its own lives.
    Start(c.lives);
    UntilFlight();
    // She must have landed before the gust, so the miss is the gust's and not the landing's.
    bench.Frames(20);  // Kelvra has landed
    OviStageScene& ovi = Ovi();
    OviBoss& boss = ovi.field.boss;
    boss.hitsLeft = c.lastHit ? 1 : 3;
    if (c.timeOut) {
      // With one second left and 59 frames counted in it, the next frame ends the time.
      bench.State().timeLeft = 1;
      ovi.secondFrames = 59;
    } else {
      GustOnKelvra();
    }
    if (c.lastHit) {
      // He is put over column 14 with pair 0's second bolt rising, so the fifth hit lands in the
      // same frame as the time-out.
      boss.box = TrackBox{13.0f, 5.5f, 14.5f, 4.0f};
      ovi.field.pairs[0].bolts[1].state = MoonBolt::kRaising;
    }
    bench.Frame();
    ASSERT_EQ(ovi.state, OviStageScene::kMiss);
    // The last hit sets victory, yet the scene is in kMiss, so the time-out wins that frame.
    EXPECT_EQ(ovi.field.victory, c.lastHit ? 1 : 0);
    if (c.timeOut) {
      EXPECT_EQ(bench.State().lives, 0);
    }
    // Kept to check that a retry leaves his speed as it was.
    const float speed = boss.walkSpeed;
    // Waits up to 1000 frames until the miss leads to a retry or to the end of the stage.
    bench.FramesUntil([&] { return ovi.state != OviStageScene::kMiss || bench.Scene().finished != 0; }, 1000);
    EXPECT_EQ(bench.State().lives, c.livesAfter);
    if (!c.retry) {
      EXPECT_EQ(bench.Scene().finished, 1);
      EXPECT_EQ(bench.State().result, 0);
      EXPECT_EQ(bench.State().leave, 1);
      EXPECT_EQ(bench.State().goalFlag, 0);
      continue;
    }
    // A retry puts her at (0, 4), puts him home at 12 with three hits, keeps his speed, clears the
    // wind and starts the boss tune again.
    ASSERT_EQ(ovi.state, OviStageScene::kFlight);
    EXPECT_EQ(ovi.field.player.box.left, 0.0f);
    EXPECT_EQ(ovi.field.player.box.bottom, 4.0f);
    EXPECT_EQ(boss.box.left, 12.0f);
    EXPECT_EQ(boss.hitsLeft, 3);
    EXPECT_EQ(boss.walkSpeed, speed);
    EXPECT_TRUE(ovi.field.wind.empty());
    EXPECT_TRUE(BossMusic());
  }
}

TEST_F(FlyingStage, AMissFadesWithTheFallingBodyAndShowsNothingWhileItIsDark) {
  Start();
  UntilFlight();
  bench.Frames(20);
  GustOnKelvra();
  // One slot for each miss sub-state, 0 to 4.
  std::vector<int> drawnBySubState(5, 0);
  std::vector<int> framesBySubState(5, 0);
  int bodies = 0;
  bench.Frame(0, true);
  ASSERT_EQ(Ovi().state, OviStageScene::kMiss);
  for (int frame = 0; frame < 400 && Ovi().state == OviStageScene::kMiss; ++frame) {
    bench.Frame(0, true);
    const std::vector<DrawCall>& draws = bench.runner.engine->Device().Draws();
    // Draws are counted under the sub-state the frame ends in.
    drawnBySubState[Ovi().missSubState] += static_cast<int>(draws.size());
    framesBySubState[Ovi().missSubState] += 1;
    for (const DrawCall& call : draws) bodies += HeadlessRenderDevice::TextureOf(call) == "Img\\Kelvra\\n_death.png";
  }
  EXPECT_EQ(bench.Plays("Sound\\uboah.wav"), 1);
  EXPECT_GT(bodies, 80);
  // Sub-state 2 lasts 91 frames and draws nothing, and neither does 3: the dark.
  EXPECT_EQ(framesBySubState[2], 91);
  EXPECT_GT(drawnBySubState[1], 0);
  EXPECT_EQ(drawnBySubState[2], 0);
  EXPECT_EQ(drawnBySubState[3], 0);
  EXPECT_GT(drawnBySubState[4], 0);
}

TEST_F(FlyingStage, OviRisesIntoPlaceAndShrinksAwayByFractionsOfTheirTime) {
  Start();
  PassOvisTalk();
  // The measuring starts only once the approach's wipe is over.
  bench.FramesUntil([this] { return Ovi().state == OviStageScene::kApproach && !Ovi().transition; }, 1000);
  // The mean corner of Ovi's picture in the back buffer (y down) in a
  // frame drawn at the counter.
  const auto oviAt = [this](int counter) {
    bench.FramesUntil([&] { return Ovi().frameCounter == counter; }, 400);
    bench.runner.engine->Draw();
    float x = 0.0f;
    float y = 0.0f;
    for (const DrawCall& call : bench.runner.engine->Device().Draws()) {
      if (HeadlessRenderDevice::TextureOf(call) != "Img\\boss\\ovi\\ovi1.png") continue;
      const Vertex* corners = bench.runner.engine->Device().VerticesOf(call);
      for (int i = 0; i < 4; ++i) {
        x += corners[i].x / 4.0f;
        y += corners[i].y / 4.0f;
      }
    }
    return std::make_pair(x, y);
  };
  // Half way up: (30/60 - 1) x 512 below the place at (320, 80).
  EXPECT_FLOAT_EQ(oviAt(30).second, 480.0f - (80.0f - 256.0f));
  bench.FramesUntil([this] { return Ovi().state == OviStageScene::kFlight; }, 100);
  Ovi().field.boss.hitsLeft = 1;
  Ovi().field.boss.Hit();
  bench.Frame();
  ASSERT_EQ(Ovi().state, OviStageScene::kVictory);
  // Half way through his shrinking (t = 0.5), on the way from (550, 380)
  // to (250, 530).
  const auto [x, y] = oviAt(120);
  EXPECT_NEAR(x, 400.0f, 0.01f);
  EXPECT_NEAR(y, 480.0f - 455.0f, 0.01f);
}

TEST_F(FlyingStage, EveryPartOfTheFlightShowsInTheReplayHash) {
  Start();
  UntilFlight();
  // 200 frames into the flight, so the pillars, Ovi and Kelvra have values of their own before the
  // changes.
  bench.Frames(200);
  OviStageScene& ovi = Ovi();
  MoonField& field = ovi.field;
  Handle<WindBullet> gust(new WindBullet);
  // The gust joins the field only at the "a gust" entry, so the entries that change its place,
  // speed and life must come after it.
  gust->Init(3.0f, 5, 0.0f, 0.5f, false);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"scene state", [&] { ovi.state = OviStageScene::kVictory; }},
      {"frame counter", [&] { ovi.frameCounter += 1; }},
      {"miss sub-state", [&] { ovi.missSubState = 2; }},
      {"miss wait", [&] { ovi.missWait += 1; }},
      {"second counter", [&] { ovi.secondFrames += 1; }},
      {"player box", [&] { field.player.box.left += 0.5f; }},
      {"player speed", [&] { field.player.vy -= 0.125f; }},
      {"player air state", [&] { field.player.airState = FlyingPlayer::kDiving; }},
      {"player crouch", [&] { field.player.crouching = 1; }},
      {"jump hold", [&] { field.player.jumpHold = 7; }},
      {"pillar step", [&] { field.pairs[2].bolts[1].heightStep = 3; }},
      {"pillar state", [&] { field.pairs[2].bolts[1].state = MoonBolt::kRaising; }},
      {"Ovi's box", [&] { field.boss.box.left += 1.0f; }},
      {"Ovi's state", [&] { field.boss.state = OviBoss::kHurt; }},
      {"Ovi's hits", [&] { field.boss.hitsLeft -= 1; }},
      {"Ovi's walk", [&] { field.boss.walkFrames += 10; }},
      {"Ovi's speed", [&] { field.boss.walkSpeed *= 1.5f; }},
      {"Ovi's way", [&] { field.boss.forward ^= 1; }},
      {"Ovi's wind flag", [&] { field.boss.windFlag ^= 1; }},
      {"Ovi's counter", [&] { field.boss.counter += 1; }},
      {"a gust", [&] { field.wind.push_back(gust); }},
      {"its place", [&] { gust->box.left += 0.25f; }},
      {"its speed", [&] { gust->speed += 0.125f; }},
      {"its life", [&] { gust->life -= 1; }},
      {"victory", [&] { field.victory = 1; }},
  };
  // Every entry names one field of the scene that the replay hash must cover.
  ExpectEachChangeShows(bench.runner, changes);
}

// Making a MoonField publishes it as gMoonField. Destroying a field that is no longer published
// leaves the global alone, and destroying the published one sets it to null.
TEST(MoonFields, AFieldLetsGoOfTheGlobalOnlyWhenItIsTheOnePublished) {
  // The fields are made after the engine and torn down before it.
  EngineStage engine;
  auto first = std::make_unique<MoonField>();
  auto second = std::make_unique<MoonField>();
  EXPECT_EQ(gMoonField, second.get());
  first.reset();
  EXPECT_EQ(gMoonField, second.get());
  second.reset();
  EXPECT_EQ(gMoonField, nullptr);
}

}  // namespace
