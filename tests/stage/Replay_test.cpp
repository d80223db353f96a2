// Exact replays: a stage played live and recorded through the Pad, then
// played back on a fresh scene through a ReplayPad, passes through the same
// states frame for frame, whether and how often frames are drawn, and also
// when the live run gave up and started the stage again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <vector>

#include "actors/ArcBullet.h"
#include "actors/BriselAcidBullet.h"
#include "actors/BroomItem.h"
#include "actors/CyanKedama.h"
#include "actors/DragonBullet.h"
#include "actors/FallingLift.h"
#include "actors/GoalFigure.h"
#include "actors/GreenKedama.h"
#include "actors/LaserBeam.h"
#include "actors/LaunchBullet.h"
#include "actors/MeatItem.h"
#include "actors/MidpointFlag.h"
#include "actors/MovingLift.h"
#include "actors/OrbBullet.h"
#include "actors/OrbItem.h"
#include "actors/ShooterKedama.h"
#include "actors/SpawnKedama.h"
#include "actors/SplitBullet.h"
#include "actors/StarItem.h"
#include "actors/StraightBullet.h"
#include "bosses/BlackoutScene.h"
#include "stage/EventRunner.h"
#include "stage/SceneStarter.h"
#include "tests/stage/HashChanges.h"
#include "tests/stage/KedamaHash.h"
#include "tests/stage/ReplayHarness.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageFixture.h"

namespace {

constexpr int kOk = kButtonJump;

// Wandering input: runs of 4 to 35 frames, mostly rightward, with jumps,
// crouches, hip drops, throws, swings and carrying; never the pause button.
class Wander {
 public:
  explicit Wander(std::uint32_t seed) : state_(seed) {}
  PadFrame operator()(int frame) {
    while (frame >= segmentEnd_) NextSegment();
    return held_;
  }

 private:
  std::uint32_t Next(std::uint32_t range) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % range;
  }
  void NextSegment() {
    segmentEnd_ += 4 + static_cast<int>(Next(32));
    held_ = 0;
    const std::uint32_t direction = Next(10);
    if (direction < 6)
      held_ |= Buttons({kButtonRight});
    else if (direction < 8)
      held_ |= Buttons({kButtonLeft});
    if (Next(3) == 0) held_ |= Buttons({kButtonJump});
    if (Next(6) == 0) held_ |= Buttons({kButtonDown});
    if (Next(4) == 0) held_ |= Buttons({kButtonAction});
    if (Next(8) == 0) held_ |= Buttons({kButtonUp});
  }

  std::uint32_t state_;
  int segmentEnd_ = 0;
  PadFrame held_ = 0;
};

// A person playing: first a route of places to jump from (under the stand-in
// stage's bricks and power blocks), then wandering input; from a given frame
// on it waits until the stage is in play, opens the pause menu, moves its
// cursor and then resumes with the pause button or gives up.
class Person {
 public:
  Person(StageRunner& runner, std::uint32_t seed, std::vector<float> route, int pauseAt, bool giveUp)
      : runner_(runner), wander_(seed), route_(std::move(route)), pauseAt_(pauseAt), giveUp_(giveUp) {}
  PadFrame operator()(int frame) {
    const PadFrame wandering = wander_(frame);
    const bool playing = runner_.Scene().state == StageScene::kPlay;
    if (pause_ == kDone && runner_.Scene().state == StageScene::kIntro) next_ = 0;  // the route again
    if (frame >= pauseAt_ && pause_ != kDone && (playing || pause_ != kWaitForPlay)) return Pause();
    if (next_ < route_.size() && playing) return FollowRoute();
    return wandering;
  }

 private:
  enum PauseStep { kWaitForPlay, kOpened, kMoved, kReleased, kChosen, kDone };

  PadFrame Pause() {
    switch (pause_) {
      case kWaitForPlay: pause_ = kOpened; return Buttons({kButtonPause});
      case kOpened: pause_ = kMoved; return 0;
      case kMoved: pause_ = kReleased; return Buttons({giveUp_ ? kButtonUp : kButtonDown});
      case kReleased: pause_ = kChosen; return 0;
      default: pause_ = kDone; return Buttons({giveUp_ ? kOk : kButtonPause});
    }
  }

  // Walks to the next place, comes to rest and jumps; a place not reached
  // in 300 frames is passed over.
  PadFrame FollowRoute() {
    const Player& hero = runner_.Hero();
    if (jumping_ > 0) {
      if (--jumping_ == 0) ++next_;
      return jumping_ > 30 ? Buttons({kButtonJump}) : 0;
    }
    const float target = route_[next_];
    if (++walking_ > 300) {
      walking_ = 0;
      ++next_;
      return 0;
    }
    if (hero.mode != kModeOnGround) return 0;
    if (hero.left < target - 0.3f) return Buttons({kButtonRight});
    if (hero.left > target + 0.3f) return Buttons({kButtonLeft});
    if (hero.vx != 0.0f) return 0;
    walking_ = 0;
    jumping_ = 45;
    return Buttons({kButtonJump});
  }

  StageRunner& runner_;
  Wander wander_;
  std::vector<float> route_;
  std::size_t next_ = 0;
  int walking_ = 0;
  int jumping_ = 0;
  int pauseAt_;
  bool giveUp_;
  PauseStep pause_ = kWaitForPlay;
};

// Under the bricks of row 7 and the six power blocks of row 5 of stand-in
// stage 0099.
const std::vector<float> kBlocksOf0099 = {3.8f, 5.8f, 7.8f, 8.8f, 9.8f, 10.8f, 11.8f, 12.8f};

// Forms that items of later stages give, put on the player at fixed frames
// of play (the same in every run).
void ChangeForms(StageScene& scene, int frame) {
  if (scene.state != StageScene::kPlay) return;
  Player& player = scene.gameState.player;
  switch (frame) {
    case 120: player.SetOrbForm(); break;
    case 420: player.SetBroomForm(); break;
    case 700:
      player.savedForm = player.form;
      player.form = kFormDark;
      player.darkTimer = 90;
      break;
    case 1000: player.form = kFormFreeFlight; break;
    case 1080: player.form = kFormNormal; break;
    default: break;
  }
}

class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stand-in stages as they were before they got goals and pipes: the
    // wandering player's routes are made for them.
    runner.WriteStage(99, SourceText("tests/stage/stages/replay0099.txt"));
    runner.WriteStage(1011, SourceText("tests/stage/stages/replay1011.txt"));
    runner.WriteStage(1001, SourceText("stage/stages/area1001.txt"));
  }

  // The live run against each playback, and a sign that the run did play.
  void ExpectReplays(const ReplayRun& live, int stageId, const std::vector<ReplayOptions>& playbacks) {
    ASSERT_GT(live.hashes.size(), 1000u);
    EXPECT_FALSE(live.finished);
    EXPECT_EQ(live.recording.Size() / 2, live.hashes.size() - 1);
    const std::set<std::uint64_t> distinct(live.hashes.begin(), live.hashes.end());
    EXPECT_GT(distinct.size(), live.hashes.size() / 2);  // the state keeps changing
    for (const ReplayOptions& options : playbacks) {
      const ReplayRun replay = PlayBack(runner, stageId, live.recording, options);
      EXPECT_EQ(replay.begins, 1);
      EXPECT_EQ(FirstDifference(live, replay), -1)
          << "stage " << stageId << ", draw " << options.draw << ", frame skip " << options.frameSkip;
    }
  }

  static ReplayOptions Options(bool draw, int frameSkip) {
    ReplayOptions options;
    options.draw = draw;
    options.frameSkip = frameSkip;
    options.beforeFrame = ChangeForms;
    return options;
  }

  StageRunner runner;
};

TEST_F(Replay, LivePlayReplaysWithAndWithoutDrawing) {
  const ReplayRun live = PlayLive(runner, 99, Person(runner, 7, kBlocksOf0099, 700, false), 1400, Options(true, 0));
  EXPECT_EQ(live.begins, 1);
  ExpectReplays(live, 99, {Options(false, 0), Options(true, 2)});
}

TEST_F(Replay, LivePlayAtFrameSkipTwoReplaysDrawnEveryFrame) {
  const ReplayRun live = PlayLive(runner, 1011, Person(runner, 11, {}, 500, false), 1300, Options(true, 2));
  ExpectReplays(live, 1011, {Options(true, 0)});
}

TEST_F(Replay, TheKedamaStageReplaysDrawnOrNotAtFrameSkipsZeroAndTwo) {
  const ReplayRun live = PlayLive(runner, 1001, Person(runner, 31, {}, 1300, false), 1500, Options(true, 0));
  // The kedamas were met: some of them are gone or the score rose.
  int kedamas = 0;
  runner.State().CurrentArea()->actors.ForEach([&kedamas](Actor& actor) { kedamas += KedamaStateHash(actor) != 0; });
  EXPECT_TRUE(kedamas < 8 || runner.State().score > 0) << kedamas;
  ExpectReplays(live, 1001, {Options(false, 0), Options(true, 2)});
}

TEST_F(Replay, AfterAGiveUpTheNewRecordingReplaysOnAFreshStage) {
  const ReplayRun live = PlayLive(runner, 99, Person(runner, 23, kBlocksOf0099, 600, true), 1900, Options(true, 0));
  EXPECT_EQ(live.begins, 2);
  ExpectReplays(live, 99, {Options(false, 0), Options(true, 2)});
}

// Tarpo's talk of stage 0020, as the data generator writes it
// (CP932, CR LF), shortened.
const char kTarpoTalk[] =
    "// TarpoEvent\r\n"
    "SetLeftPic(\"Kelvra1.png\");\r\nSetRightPic(\"Tarpo1.png\", true);\r\n"
    "StartLeftPic;\r\nStartRightPic;\r\nInactiveRightPic;\r\n"
    "\"TarpoEvent\\nケルブラ「だれかいるの？」\";\r\nWait;\r\n"
    "InactiveLeftPic;\r\nActiveRightPic;\r\n\"タルポ\\n「つかまえてごらん！」\";\r\nWait;\r\n"
    "SetLeftPic(\"Kelvra2.png\");\r\nActiveLeftPic;\r\nInactiveRightPic;\r\n\"ケルブラ\";\r\nWait;\r\n"
    "End;\r\n";

// Talks as a person does: once the portraits are in, OK pressed at each
// wait, except the wait in which Kelvra's picture is dimmed, which is passed
// holding button 7; then runs and jumps about.
class Talker {
 public:
  explicit Talker(StageRunner& runner) : runner_(runner), wander_(3) {}
  PadFrame operator()(int frame) {
    if (runner_.Scene().state != StageScene::kAreaScene) return talked_ ? wander_(frame) : 0;
    talked_ = true;
    const auto* talk = dynamic_cast<const EventRunner*>(runner_.State().CurrentArea()->sceneSlot.Get());
    if (talk == nullptr || talk->step != EventRunner::kScript || talk->script->wait != -1) return 0;
    if (talk->script->leftPicture->slideRamp < EventPicture::kSlideFrames) return 0;  // reading
    if (talk->script->leftPicture->active == 0) return Buttons({EventScript::kSkipButton});
    return frame % 2 == 0 ? Buttons({kOk}) : 0;
  }

 private:
  StageRunner& runner_;
  Wander wander_;
  bool talked_ = false;
};

TEST_F(Replay, TheTarpoTalkReplaysFrameForFrame) {
  runner.WriteStage(20, SourceText("bosses/stages/area0020.txt"));
  runner.folder.Write("Data/Event/TarpoEvent.dat", std::string(kTarpoTalk));
  ReplayOptions live;
  live.frameSkip = 2;
  int talkFrames = 0;
  live.beforeFrame = [&talkFrames](StageScene& scene, int) {
    if (scene.state == StageScene::kAreaScene) ++talkFrames;
  };
  const ReplayRun run = PlayLive(runner, 20, Talker(runner), 700, live);
  EXPECT_GT(talkFrames, 21 + 2 * EventPicture::kSlideFrames);
  EXPECT_LT(talkFrames, 200);  // every wait was passed
  EXPECT_FALSE(runner.State().CurrentArea()->sceneSlot);
  EXPECT_FALSE(runner.Hero().savedInput);
  for (const ReplayOptions& options : {Options(false, 0), Options(true, 0), Options(true, 2)}) {
    ReplayOptions plain = options;
    plain.beforeFrame = nullptr;
    const ReplayRun replay = PlayBack(runner, 20, run.recording, plain);
    EXPECT_EQ(FirstDifference(run, replay), -1) << "draw " << options.draw << ", frame skip " << options.frameSkip;
  }
}

TEST_F(Replay, AnyChangedFrameOfInputShows) {
  const ReplayRun live = PlayLive(runner, 99, Person(runner, 5, {}, 500, false), 600, Options(false, 0));
  std::vector<std::uint8_t> bytes(live.recording.Data(), live.recording.Data() + live.recording.Size());
  for (int frame = 200; frame < 230; ++frame) bytes[static_cast<size_t>(2 * frame)] ^= 1u << kButtonRight;
  const ByteBuffer changed = ByteBuffer::CopyOf(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  const ReplayRun replay = PlayBack(runner, 99, changed, Options(false, 0));
  // Recorded frame k is read by the update k + 1 after Begin.
  const int difference = FirstDifference(live, replay);
  EXPECT_GE(difference, 201);
  EXPECT_LE(difference, 231);
}

// --- Stars, the mid-point flag, goal figures, lifts, bullets and random
// generators ---

TEST_F(Replay, StageWithLiftsAndGoalsReplaysDrawnAndNotAtFrameSkipsZeroAndTwo) {
  runner.WriteStage(11, SourceText("stage/stages/area0011.txt"));
  const ReplayRun live = PlayLive(runner, 11, Person(runner, 41, {}, 1 << 30, false), 1300, Options(true, 0));
  ExpectReplays(live, 11, {Options(false, 0), Options(true, 2)});
}

TEST_F(Replay, AChangeToAnyOfTheseActorsBulletsOrGeneratorsShowsInTheHash) {
  runner.WriteStage(11, SourceText("stage/stages/area0011.txt"));
  Handle<ScriptedPad> pad(new ScriptedPad);
  runner.Start(11, pad, pad, Handle<Controller>());
  ASSERT_LT(runner.FramesUntil(StageScene::kPlay), 1000);
  AreaMap& map = *runner.State().CurrentArea();
  LaunchBullet<StraightBullet>([](StraightBullet& b) { b.SetImage("red.png", 16.0f, 16.0f, 0); });
  LaunchBullet<OrbBullet>([](OrbBullet& b) { b.SetImage("green.png", 16.0f, 16.0f, 0); });
  LaunchBullet<ArcBullet>([](ArcBullet& b) { b.SetImage("knifeR.png", 32.0f, 16.0f, 0); });
  LaunchBullet<BriselAcidBullet>([](BriselAcidBullet& b) { b.Init(5.0f, 5.0f); });
  LaunchBullet<DragonBullet>([](DragonBullet& b) { b.SetImage("dragon_r.png"); });
  LaunchBullet<LaserBeam>([](LaserBeam& b) { b.SetImage("laser_red.png", 8.0f); });
  LaunchBullet<SplitBullet>([](SplitBullet& b) { b.LoadImage(); });
  const Handle<MersenneTwister> random = runner.State().MakeRandom(3, 4);

  auto& star = Find<StarItem>(map.actors);
  auto& flag = Find<MidpointFlag>(map.actors);
  auto& goal = Find<GoalFigure>(map.actors);
  auto& falling = Find<FallingLift>(map.actors);
  auto& moving = Find<MovingLift>(map.actors);
  auto& straight = Find<StraightBullet>(map.bullets);
  auto& orb = Find<OrbBullet>(map.bullets);
  auto& arc = Find<ArcBullet>(map.bullets);
  auto& acid = Find<BriselAcidBullet>(map.bullets);
  auto& dragon = Find<DragonBullet>(map.bullets);
  auto& laser = Find<LaserBeam>(map.bullets);
  auto& split = Find<SplitBullet>(map.bullets);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"star fade", [&] { star.fadeCounter += 1; }},
      {"star frame", [&] { star.frame.Next(); }},
      {"star taken", [&] { star.available = 0; }},
      {"flag colour", [&] { flag.colour.RotateHue(1.0f); }},
      {"flag turn", [&] { flag.frameCounter += 1; }},
      {"flag taken", [&] { flag.available = 0; }},
      {"goal animation", [&] { goal.frameCounter += 1; }},
      {"goal shown", [&] { goal.visible = 0; }},
      {"goal position", [&] { runner.State().goalX += 1.0f; }},
      {"falling lift speed", [&] { falling.fallSpeed -= 0.01f; }},
      {"falling lift box", [&] { falling.top += 0.5f; }},
      {"falling lift previous box", [&] { falling.prevLeft += 0.5f; }},
      {"falling lift landing", [&] { falling.landingBlocked = 1; }},
      {"moving lift phase", [&] { moving.frameCounter += 1; }},
      {"moving lift box", [&] { moving.left += 0.5f; }},
      {"straight speed", [&] { straight.vx += 0.1f; }},
      {"straight spin", [&] { straight.spin = 1; }},
      {"straight box", [&] { straight.bottom += 1.0f; }},
      {"orb turned", [&] { orb.turned = 1; }},
      {"arc gravity", [&] { arc.gravity -= 0.01f; }},
      {"arc spin step", [&] { arc.spinStep = 128; }},
      {"acid mode", [&] { acid.Freeze(); }},
      {"acid spin", [&] { acid.spinAngle += 1; }},
      {"dragon extent", [&] { dragon.extent += 1.0f; }},
      {"dragon heading", [&] { dragon.heading += 1; }},
      {"laser counter", [&] { laser.frameCounter += 1; }},
      {"laser window", [&] { laser.SetActiveWindow(1, 2); }},
      {"split phase", [&] { split.phase = SplitBullet::kStanding; }},
      {"split speed", [&] { split.vy += 0.1f; }},
      {"a bullet's dead flag", [&] { laser.dead = 1; }},
      {"a number drawn", [&] { random->Next(); }},
  };
  ExpectEachChangeShows(runner, changes);
}

// The background course with its one map given a scene kind.
std::string BackgroundCourse(int sceneKind) {
  std::string text = SourceText("stage/stages/backgrounds.txt");
  const std::string map = "\nmap a\n";
  return text.insert(text.find(map) + map.size(), "scene " + std::to_string(sceneKind) + "\n");
}

TEST_F(Replay, BackgroundsChangeNoPlayState) {
  // Kinds that read the player, draw their own random numbers or scroll by
  // themselves, replayed on the same course with no background at all.
  for (int sceneKind : {112, 17, 33, 97}) {
    runner.WriteStage(7000, BackgroundCourse(sceneKind));
    runner.WriteStage(7001, BackgroundCourse(255));
    const ReplayRun live = PlayLive(runner, 7000, Person(runner, 3, {}, 900, false), 1200, Options(true, 0));
    ASSERT_GT(live.hashes.size(), 1000u);
    for (bool draw : {true, false}) {
      const ReplayRun replay = PlayBack(runner, 7001, live.recording, Options(draw, 0));
      EXPECT_EQ(FirstDifference(live, replay), -1) << "scene kind " << sceneKind << ", draw " << draw;
    }
  }
}

// A player who takes stand-in stage 1011 as it is laid out: right along the
// first map to its floor pipe and down it, right under the second map's
// ceiling pipe and up it, left off the exit pipe onto the goal figure, then
// the course clear confirmed.
class PipeRunner {
 public:
  explicit PipeRunner(StageRunner& runner) : runner_(runner) {}
  PadFrame operator()(int frame) {
    const StageScene& scene = runner_.Scene();
    if (scene.state == StageScene::kCourseClear) return frame % 2 != 0 ? Buttons({kButtonJump}) : 0;
    if (scene.state != StageScene::kPlay) return 0;
    const Player& hero = scene.gameState.player;
    const bool standing = hero.mode == kModeOnGround;
    // A jump whenever the way is blocked.
    const PadFrame jump = standing && hero.vx == 0.0f && frame % 20 == 0 ? Buttons({kButtonJump}) : 0;
    if (scene.gameState.currentArea == 0) return Toward(hero, 26.4f, 26.8f, Buttons({kButtonDown}), jump);
    if (hero.left < 12.0f) {
      // Still under the ceiling pipe, then up into it: jump pressed afresh
      // on every other frame, held high in the air, up held throughout.
      const bool still = std::fabs(hero.vx) < 0.01f;
      const PadFrame up = Buttons({kButtonUp});
      const PadFrame leap = !standing || frame % 2 == 0 ? up | Buttons({kButtonJump}) : up;
      return Toward(hero, 7.4f, 7.8f, still || !standing ? leap : 0, jump);
    }
    return Buttons({kButtonLeft});
  }

 private:
  // Right or left until left lies in [from, to], then what is asked there.
  static PadFrame Toward(const Player& hero, float from, float to, PadFrame there, PadFrame jump) {
    if (hero.left < from) return Buttons({kButtonRight}) | jump;
    if (hero.left > to) return Buttons({kButtonLeft}) | jump;
    return there;
  }

  StageRunner& runner_;
};

TEST_F(Replay, PassagesThroughPipesAndTheCourseClearReplay) {
  runner.WriteStage(1011, SourceText("stage/stages/area1011.txt"));
  ReplayOptions live = Options(true, 0);
  live.beforeFrame = nullptr;
  PipeRunner player(runner);
  const ReplayRun run = PlayLive(runner, 1011, player, 4000, live);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(runner.State().result, 1);
  EXPECT_EQ(runner.State().currentArea, 1);
  for (int frameSkip : {0, 2}) {
    for (bool draw : {true, false}) {
      ReplayOptions playback = Options(draw, frameSkip);
      // The HUD's clock runs at another rate: nothing of it is play.
      playback.beforeFrame = [](StageScene& scene, int frame) {
        if (frame == 0)
          scene.gameState.hud.SetClock([frame]() mutable { return static_cast<std::uint32_t>(frame += 7); });
      };
      const ReplayRun replay = PlayBack(runner, 1011, run.recording, playback);
      EXPECT_TRUE(replay.finished);
      EXPECT_EQ(FirstDifference(run, replay), -1) << "draw " << draw << ", frame skip " << frameSkip;
    }
  }
}

}  // namespace

// --- Shooting and carriable kedamas and the power-up items ---

namespace {

template <class T> T& PopItem(GameState& state, int column, int row) {
  T* item = new T;
  item->Init(column, row);
  item->player = &state.player;
  state.CurrentArea()->items.push_back(Handle<ItemBase>(item));
  return *item;
}

TEST(ReplayHash, AChangeToAnyShooterCarriableOrItemFieldShows) {
  StageRunner runner;
  runner.WriteStage(1010, SourceText("stage/stages/area1010.txt"));
  Handle<ScriptedPad> pad(new ScriptedPad);
  runner.Start(1010, pad, pad, Handle<Controller>());
  ASSERT_LT(runner.FramesUntil(StageScene::kPlay), 1000);
  GameState& state = runner.State();
  AreaMap& map = *state.CurrentArea();
  auto& green = Find<GreenKedama>(map.actors);
  auto& shooter = Find<ShooterKedama>(map.actors);
  WhiteKedama& white = SpawnKedama(new WhiteKedama, 3, 3);
  CyanKedama& cyan = SpawnKedama(new CyanKedama(2, 0, 1), 5, 3);
  auto& broom = PopItem<BroomItem>(state, 2, 4);
  auto& orb = PopItem<OrbItem>(state, 3, 4);
  auto& meat = PopItem<MeatItem>(state, 4, 4);
  ASSERT_TRUE(StartSceneIfFree([](const Handle<Controller>& input) { return new BlackoutScene(input, 1); }));
  auto& blackout = *static_cast<BlackoutScene*>(map.sceneSlot.Get());
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"green sway", [&] { green.swayPhase += 1; }},
      {"green life", [&] { green.life += 1; }},
      {"green leap timer", [&] { green.leapTimer += 1; }},
      {"green leap interval", [&] { green.leapInterval += 1; }},
      {"green shot timer", [&] { green.shotTimer += 1; }},
      {"green leap base", [&] { green.leapBase += 1.0f; }},
      {"green generator", [&] { green.random = state.MakeRandom(0, 0); }},
      {"shooter phase", [&] { shooter.phase = ShooterKedama::kOut; }},
      {"shooter counter", [&] { shooter.counter += 1; }},
      {"white mode", [&] { white.mode = kCarriableStunned; }},
      {"white stun", [&] { white.stunCounter += 1; }},
      {"white previous speed", [&] { white.prevVx += 0.5f; }},
      {"white spawned", [&] { white.spawned = 0; }},
      {"cyan angle", [&] { cyan.angle += 1; }},
      {"cyan frame", [&] { cyan.frameCounter += 1; }},
      {"broom pivot", [&] { broom.pivotY += 1.0f; }},
      {"broom step", [&] { broom.stepX += 1.0f; }},
      {"orb speed", [&] { orb.vx += 0.1f; }},
      {"orb direction", [&] { orb.directionChosen = 1; }},
      {"meat fall", [&] { meat.vy += 0.1f; }},
      {"meat turn", [&] { meat.frameCounter += 1; }},
      {"blackout frame", [&] { blackout.frameCounter += 1; }},
  };
  ExpectEachChangeShows(runner, changes);
}

}  // namespace

// --- end ---
