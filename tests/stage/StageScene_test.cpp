// The stage scene's states, frame by frame under a scripted controller:
// loading and the intro, play with its checks, the miss and the restart,
// the course clear, warps, scenes in the scene slot and the pause menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/TextureManager.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessMessages.h"
#include "stage/BoltBlock.h"
#include "stage/PowerBlock.h"
#include "stage/SceneStarter.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageFixture.h"
#include "tests/support/stage/StageRunner.h"

namespace {

// The stage number that the runner writes and starts; the load test's paths show that its folder
// is Data\Area\Area0099.
constexpr int kStage = 99;
// The pause menu confirms with the same button as a jump.
constexpr int kButtonOk = kButtonJump;

// Wraps a StageRunner and a fresh ScriptedPad for each start, so a test sets the buttons for a
// frame, runs it, and reads the scene, the game state and the draws of that frame.
class ScriptedStage {
 public:
  // The stage files are written once here, and Restart starts from them again, so a test can
  // overwrite one file between Restart and the first frame (as the time test does).
  explicit ScriptedStage(const std::string& description, int lives = 3) {
    runner.WriteStage(kStage, description);
    Restart(lives);
  }
  // A new scene of the stage (the table tests play one per case).
  void Restart(int lives = 3) {
    // A new pad for each start, so begins counts from zero and no buttons stay held from the last
    // case; the one pad serves as both controllers, and the third handle is empty.
    pad.Reset(new ScriptedPad);
    runner.Start(kStage, pad, pad, Handle<Controller>(), lives);
  }
  // Hold only stores the set, so the same buttons stay held until the next call to Frame; Frames
  // holds one set for every frame it runs.
  void Frame(PadFrame held = 0, bool draw = true) {
    pad->Hold(held);
    runner.Frame(draw);
  }
  void Frames(int count, PadFrame held = 0) {
    for (int i = 0; i < count; ++i) Frame(held);
  }
  // ASSERT_LT in a helper returns only from the helper, so a test whose play is not reached in
  // under 1000 frames goes on running.
  void ToPlay() { ASSERT_LT(runner.FramesUntil(StageScene::kPlay), 1000); }
  // Plays the course clear through: waits for the tally, then confirms.
  void ConfirmCourseClear() {
    // Empty frames run while a course clear is present and its arrivalCounter is still at most
    // 180, at most 2000 of them; then one jump confirms. With no course clear, the jump comes at
    // once.
    for (int i = 0; i < 2000 && Scene().courseClear && Scene().courseClear->arrivalCounter <= 180; ++i) Frame();
    Frame(Buttons({kButtonJump}));
  }
  StageScene& Scene() { return runner.Scene(); }
  GameState& State() { return runner.State(); }
  Player& Hero() { return runner.Hero(); }
  // Dereferences CurrentArea with no check, so it needs an area that has been loaded.
  AreaMap& Map() { return *runner.State().CurrentArea(); }
  const std::vector<DrawCall>& Draws() { return runner.engine->Device().Draws(); }
  // The texture of the frame's last draw call, or an empty string when nothing was drawn.
  std::string LastPicture() { return Draws().empty() ? "" : HeadlessRenderDevice::TextureOf(Draws().back()); }

  StageRunner runner;
  // Kept to set the held buttons and to read how many times Begin was called.
  Handle<ScriptedPad> pad;
};

// The first frame is the loading frame: the state is kIntro, the 300 of FlatStage is already the
// time left, and the hero starts with its left edge at 3.
TEST(StageIntro, LoadsThenDropsThePlayerInAndStartsPlayOnce) {
  ScriptedStage stage(FlatStage(300));
  stage.Frame();
  EXPECT_EQ(stage.Scene().state, StageScene::kIntro);
  EXPECT_TRUE(stage.Draws().empty());  // the loading frame draws nothing
  EXPECT_EQ(stage.State().timeLeft, 300);
  EXPECT_FLOAT_EQ(stage.Hero().left, 3.0f);

  // The spinning player falls 8 pixels a frame from one screen height up.
  float lastFeet = 0.0f;
  // 60 spinning frames with one draw each; the picture cycles through n_spin1 to n_spin4 by step %
  // 4 + 1, so step 5 shows n_spin2.
  for (int step = 0; step < 60; ++step) {
    stage.Frame();
    ASSERT_EQ(stage.Draws().size(), 1u) << step;
    EXPECT_EQ(stage.LastPicture(), "Img\\Kelvra\\n_spin" + std::to_string(step % 4 + 1) + ".png") << step;
    // Vertex 2 of the player's one quad gives the height of the feet, so each frame's fall can be
    // measured in pixels.
    const float feet = stage.runner.engine->Device().VerticesOf(stage.Draws()[0])[2].y;  // y grows downward
    if (step > 0) {
      EXPECT_FLOAT_EQ(feet - lastFeet, 8.0f) << step;
    }
    lastFeet = feet;
  }
  // The 61st frame after loading shows the standing picture.
  stage.Frame();
  EXPECT_EQ(stage.LastPicture(), "Img\\Kelvra\\n_stand.png");
  int frames = 0;
  // Counts the frames until the intro ends; begins has to stay 0 on every intro frame and be 1 on
  // the frame that turns to play, so Begin runs once and exactly as play starts.
  while (stage.Scene().state == StageScene::kIntro) {
    stage.Frame();
    ++frames;
    EXPECT_EQ(stage.pad->begins, stage.Scene().state == StageScene::kPlay ? 1 : 0);
  }
  EXPECT_EQ(frames, 41);  // the strip transition's 40 frames, and the one that ends it
  // A hundred frames of play later, Begin has still run only once.
  stage.Frames(100);
  EXPECT_EQ(stage.pad->begins, 1);
}

// With a time of 1, the first 59 frames of play keep the clock at 1, and the 60th takes it to 0;
// so a second of the clock lasts 60 frames.
TEST(StagePlay, TimeOverEndsTheStageAfterTheMissWithoutARestart) {
  ScriptedStage stage(FlatStage(1));
  stage.ToPlay();
  stage.Frames(59);
  EXPECT_EQ(stage.Scene().state, StageScene::kPlay);
  EXPECT_EQ(stage.State().timeLeft, 1);
  stage.Frame();
  EXPECT_EQ(stage.State().timeLeft, 0);
  EXPECT_EQ(stage.Scene().state, StageScene::kMiss);
  EXPECT_EQ(stage.Hero().state, kStateDead);
  // Time over leaves the lives at 0 with the default of 3, so the miss's count-down ends at -1 and
  // the stage finishes instead of restarting.
  EXPECT_EQ(stage.State().lives, 0);
  int frames = 0;
  // The frame cap keeps the test from running forever if the stage never finishes.
  while (stage.Scene().finished == 0 && frames < 1000) {
    stage.Frame();
    ++frames;
  }
  // The fade's 90 frames and the one that sees it end, the dark pause's 91,
  // and the set-up and the end of the sequence.
  EXPECT_EQ(frames, 1 + 92 + 91 + 1);
  EXPECT_EQ(stage.State().result, 0);
  EXPECT_EQ(stage.State().lives, -1);
  // The time-over sound is played once over the whole sequence.
  EXPECT_EQ(stage.runner.Plays("Sound\\uboah.wav"), 1);
  stage.Frame();
  // The frame after a stage has finished draws nothing.
  EXPECT_TRUE(stage.Draws().empty());  // a finished stage draws nothing
}

// Neither a time of -1 nor a time with no digits sets a limit: timeLeft reads -1 and 200 frames of
// play pass without a miss.
TEST(StagePlay, NoTimeLimitAndTimeWithoutDigits) {
  ScriptedStage stage(FlatStage(300));
  for (const char* time : {"-1;\r\n", ";\r\n"}) {
    stage.Restart();
    // The stage loads on its first frame, so a time file written after Restart is the one that
    // counts.
    stage.runner.folder.Write("Data\\Area\\Area0099\\time.tim", time);
    stage.ToPlay();
    stage.Frames(200);
    EXPECT_EQ(stage.State().timeLeft, -1) << time;
    EXPECT_EQ(stage.Scene().state, StageScene::kPlay) << time;
  }
}

// Each case uses its own runner, so nothing loaded by one case carries into the next.
TEST(StageLoad, AFolderWithNothingToPlayIsToldAndEndsTheProgram) {
  struct Case {
    const char* what;
    std::string description;  // of the stage's folder; empty: no folder
    const char* shortMap;     // a listed file that cannot be read as a map
    const char* message;
  };
  // A stage description whose map holds no player start.
  const std::string noStart = "time 100\ncell # 129\nmap a\ngrid\n....\n####\nend\n";
  const Case cases[] = {
      {"no folder", "", nullptr, "Data\\Area\\Area0099に読めるマップがありません"},
      {"a map file cut short", "", "QDVM\x05", "Data\\Area\\Area0099に読めるマップがありません"},
      {"no player start", noStart, nullptr, "Data\\Area\\Area0099にプレイヤーの開始位置がありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageRunner runner;
    // The check below expects exactly one shown box, so the messages are reset before each case.
    HeadlessMessages::Reset();
    if (!c.description.empty()) runner.WriteStage(kStage, c.description);
    // The map file holds only a few bytes, too short to be read as a map.
    if (c.shortMap != nullptr) runner.folder.Write("Data\\Area\\Area0099\\a.dat", std::string(c.shortMap));
    Handle<ScriptedPad> pad(new ScriptedPad);
    runner.Start(kStage, pad, pad, Handle<Controller>());
    const char* thrown = nullptr;
    // A failed load surfaces from the frame as a thrown C string; thrown stays null if nothing is
    // thrown, and EXPECT_STREQ then fails.
    try {
      runner.Frame();
    } catch (const char* text) {
      thrown = text;
    }
    EXPECT_STREQ(thrown, "Stage error");
    ASSERT_EQ(HeadlessMessages::Shown().size(), 1u);
    const ShownMessage& box = HeadlessMessages::Shown()[0];
    EXPECT_EQ(box.text, c.message);
    EXPECT_EQ(box.caption, "Stage error");
    EXPECT_EQ(box.buttons, MessageButtons::kOk);
    EXPECT_EQ(runner.Scene().finished, 0);  // its owner reads no result
  }
}

// Each case sets the player's form and invincibility, raises the death flag during play, and runs
// one frame.
TEST(StagePlay, DeathCheckByFormAndInvincibility) {
  struct Case {
    const char* what;
    int form;
    int invincibility;
    bool flying;
    int endState;  // the scene's
    int endForm;
    int endInvincible;  // after this frame's count-down and the check
    int heroState;      // -1: not checked
    bool noChange;
  };
  // Normal and free flight are missed. Orb and broom fall back to normal form with 180 frames of
  // invincibility and the NoChange sound. The dark form shrugs the hit off. Invincible players
  // only count down from 10 to 9.
  const Case cases[] = {
      {"normal", kFormNormal, 0, false, StageScene::kMiss, kFormNormal, 0, kStateDead, false},
      {"free flight", kFormFreeFlight, 0, false, StageScene::kMiss, kFormFreeFlight, 0, kStateDead, false},
      {"orb", kFormOrb, 0, false, StageScene::kPlay, kFormNormal, 180, -1, true},
      {"broom in flight", kFormBroom, 0, true, StageScene::kPlay, kFormNormal, 180, kStateInAir, true},
      {"dark", kFormDark, 0, false, StageScene::kPlay, kFormDark, 0, -1, false},
      {"normal, invincible", kFormNormal, 10, false, StageScene::kPlay, kFormNormal, 9, -1, false},
      {"broom, invincible", kFormBroom, 10, false, StageScene::kPlay, kFormBroom, 9, -1, false},
  };
  ScriptedStage stage(FlatStage(300));
  for (const Case& c : cases) {
    stage.Restart();
    stage.ToPlay();
    Player& hero = stage.Hero();
    hero.form = c.form;
    hero.invincibility = c.invincibility;
    // These values can be reset by a hit: the orb pose, the dark timer and an item chain of 4000.
    hero.orbPose = 3;
    hero.darkTimer = 500;
    hero.itemChain.value = 4000;
    // Puts the broom case in mid-flight, so the test can see that losing the broom leaves the
    // player falling in kStateInAir.
    if (c.flying) {
      hero.SetPosition(3.0f, 8.0f);
      hero.mode = kModeAirborne;
      hero.state = kStateBroomFlight;
      hero.flightTimer = 100;
    }
    // Arms the check; whatever the case, deathFlag is 0 after the frame.
    stage.State().deathFlag = 1;
    stage.State().deathKind = 1;
    // The sound's count before the frame, so only the plays of this frame are compared.
    const int noChanges = stage.runner.Plays("Sound\\NoChange.wav");
    stage.Frame();
    EXPECT_EQ(stage.State().deathFlag, 0) << c.what;
    EXPECT_EQ(stage.Scene().state, c.endState) << c.what;
    EXPECT_EQ(hero.form, c.endForm) << c.what;
    EXPECT_EQ(hero.invincibility, c.endInvincible) << c.what;
    if (c.heroState >= 0) {
      EXPECT_EQ(hero.state, c.heroState) << c.what;
    }
    // A miss or a lost form drops the item chain from 4000 to 1000; every other case keeps it.
    const bool hurt = c.endState == StageScene::kMiss || c.noChange;
    EXPECT_EQ(hero.itemChain.value, hurt ? 1000 : 4000) << c.what;
    // deathKind ends 0 only for a player who is not invincible and is in the normal, free-flight
    // or dark form; the orb, the broom and any invincible case leave it at 1.
    EXPECT_EQ(stage.State().deathKind, c.invincibility == 0 && c.form != kFormOrb && c.form != kFormBroom ? 0 : 1)
        << c.what;
    EXPECT_EQ(stage.runner.Plays("Sound\\NoChange.wav") - noChanges, c.noChange ? 1 : 0) << c.what;
    if (c.form == kFormOrb) {
      EXPECT_EQ(hero.orbPose, 0) << c.what;
    }
  }
}

// An actor that records the calls of the miss restart.
class Recorder : public AreaActor {
 public:
  // The letters record the order of the calls, so the test can see that the restart resets an
  // actor before its first update.
  void Update() override { calls += "u"; }
  void Reset() override { calls += "r"; }
  std::string calls;
};

// The cell P puts a power block at column 4, row 4, so the test can check that a restart refills
// an emptied block.
TEST(StageMiss, AHitShowsTheDeathPictureAndRestartsTheArea) {
  ScriptedStage stage(FlatStage(300, "cell P 32\n", "....P...................\n"));
  stage.ToPlay();
  AreaMap& map = stage.Map();
  auto* recorder = new Recorder;
  map.actors.push_back(Handle<Actor>(recorder));
  map.items.push_back(Handle<ItemBase>(new InertItem));
  map.bullets.push_back(Handle<Bullet>(new InertBullet));
  auto* power = dynamic_cast<PowerBlock*>(map.BlockAt(4, 4));
  ASSERT_NE(power, nullptr);
  // Hitting the block empties it; after the restart hasItem is 1 again.
  power->HitFromBelow();
  ASSERT_EQ(power->hasItem, 0);
  // Takes out whatever the hit produced and leaves an inert item, so the test can check that the
  // restart clears the items.
  map.items.clear();
  map.items.push_back(Handle<ItemBase>(new InertItem));
  stage.State().bombTimer.Start();
  stage.Hero().SetPosition(8.0f, 1.0f);
  stage.Hero().itemChain.value = 2000;
  stage.State().deathFlag = 1;
  stage.Frame();
  ASSERT_EQ(stage.Scene().state, StageScene::kMiss);
  // The first miss frame draws the stage, but no call uses the player's pictures.
  EXPECT_TRUE(stage.Draws().size() > 0);  // the stage without the player
  for (const DrawCall& call : stage.Draws())
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(call).find("Kelvra"), std::string::npos);
  stage.Frame();
  ASSERT_TRUE(stage.Scene().missEffect);
  const Sprite& death = stage.Scene().missEffect->body.shape;
  // The corners are in pixels, 32 to a cell, so their sum divided by 64 is the centre in cells:
  // the left edge of 8 plus half the width of 0.75 gives 8.375.
  EXPECT_FLOAT_EQ((death.cornerX[0] + death.cornerX[1]) / 64.0f, 8.375f);  // on the player's centre
  EXPECT_EQ(stage.State().bombTimer.stopped, 1);
  EXPECT_EQ(stage.State().lives, 3);
  // Only the calls made by the restart are recorded from here.
  recorder->calls.clear();
  // The lives stay at 3 through the miss and go down to 2 when play resumes.
  stage.runner.FramesUntil(StageScene::kPlay, 400);
  ASSERT_EQ(stage.Scene().state, StageScene::kPlay);
  EXPECT_EQ(stage.State().lives, 2);
  EXPECT_FALSE(stage.Scene().missEffect);
  EXPECT_FLOAT_EQ(stage.Hero().left, 3.0f);
  EXPECT_EQ(stage.Hero().state, kStateInAir);
  // A hit resets the item chain from 2000 to 1000, while a fall keeps it.
  EXPECT_EQ(stage.Hero().itemChain.value, 1000);
  EXPECT_EQ(recorder->calls.substr(0, 2), "ru");
  // The restart brings back the block's item and empties the item and bullet lists; the bomb timer
  // stays stopped.
  EXPECT_EQ(power->hasItem, 1);
  EXPECT_TRUE(map.items.empty());
  EXPECT_TRUE(map.bullets.empty());
  EXPECT_EQ(stage.State().bombTimer.stopped, 1);
}

// A fall is a miss of kind 1 with no death picture, and it takes a life like a hit does.
TEST(StageMiss, AFallShowsNoDeathPictureAndKeepsTheItemChain) {
  ScriptedStage stage(FlatStage(300));
  stage.ToPlay();
  stage.Hero().itemChain.value = 2000;
  stage.Hero().SetPosition(8.0f, -1.8f);  // wholly below row 0 after one more frame of falling
  stage.Hero().mode = kModeAirborne;
  stage.Frame();
  ASSERT_EQ(stage.Scene().state, StageScene::kMiss);
  EXPECT_EQ(stage.State().deathKind, 1);
  stage.Frame();
  EXPECT_FALSE(stage.Scene().missEffect);
  stage.runner.FramesUntil(StageScene::kPlay, 400);
  EXPECT_EQ(stage.State().lives, 2);
  EXPECT_EQ(stage.Hero().itemChain.value, 2000);
}

// A member pointer picks the flag that each case raises.
TEST(StagePlay, GoalLeaveAndWarpChecks) {
  struct Case {
    const char* what;
    std::uint8_t GameState::*flag;
    int result;
  };
  const Case cases[] = {
      {"goal", &GameState::goalFlag, 1}, {"other goal", &GameState::otherGoalFlag, 2}, {"leave", &GameState::leave, 0}};
  ScriptedStage stage(FlatStage(300));
  for (const Case& c : cases) {
    stage.Restart();
    stage.ToPlay();
    stage.State().*c.flag = 1;
    stage.Frame();
    // The goals finish only after the course clear has been confirmed, with a result of 1 or 2;
    // leaving finishes on the same frame, with a result of 0 and the scene still in play.
    if (c.result != 0) {
      EXPECT_EQ(stage.Scene().finished, 0) << c.what;
      stage.ConfirmCourseClear();
    }
    EXPECT_EQ(stage.Scene().finished, 1) << c.what;
    EXPECT_EQ(stage.State().result, c.result) << c.what;
    EXPECT_EQ(stage.Scene().state, c.result != 0 ? StageScene::kCourseClear : StageScene::kPlay) << c.what;
  }

  // A boss clear's course clear does not walk the player, and it shows the screen picture that the
  // stage captured earlier.
  stage.Restart();
  stage.ToPlay();
  stage.State().goalFlag = 1;
  stage.State().bossClear = 1;
  stage.State().screenPicture1 = gTextureManager->CaptureScreen(0, 0, false);
  stage.Frame();
  ASSERT_TRUE(stage.Scene().courseClear);
  EXPECT_EQ(stage.Scene().courseClear->noWalk, 1);
  EXPECT_EQ(stage.Scene().courseClear->screenCapture1.GetTexture().Get(), stage.State().screenPicture1.Get());

  stage.Restart();
  stage.ToPlay();
  stage.State().warpRequest = 3;
  stage.Frame();
  EXPECT_EQ(stage.Scene().state, StageScene::kPipeWarp);
  // A warp request of 3 starts the pipe warp, which lasts 143 frames, and the request is cleared
  // when it ends.
  EXPECT_EQ(stage.runner.FramesUntil(StageScene::kPlay), 143);  // sinking, fade, wipe, rising, then done
  EXPECT_EQ(stage.State().warpRequest, 0);
}

// A scene that counts its frames and, in its last, acts on the scene slot
// that holds it before it finishes.
class SlotScene : public EventScene {
 public:
  // What the scene does in its last frame: release its slot, put a successor in the slot, raise
  // the goal flag, or carry itself into area 1.
  enum class Ending { kReleaseSlot, kReplaceItself, kReachGoal, kMoveToArea1 };
  SlotScene(int frames, Ending ending) : frames(frames), ending(ending) {}
  void Update() override {
    // updates counts every call; nothing else happens before the frames-th update.
    if (++updates < frames) return;
    if (ending == Ending::kReleaseSlot) areaMap->sceneSlot.Release();
    // The successor goes into the same slot, and the first scene still finishes in this frame.
    if (ending == Ending::kReplaceItself) InstallScene(new SlotScene(2, Ending::kReleaseSlot));
    if (ending == Ending::kReachGoal) gGameState->goalFlag = 1;
    if (ending == Ending::kMoveToArea1) {
      // As the scenes that carry the player into another area do.
      AreaMap& next = gGameState->areas[1];
      gGameState->currentArea = 1;
      // Copies the handle into area 1's slot, releases area 0's slot and points areaMap at the new
      // area, so the scene has changed areas before finishing.
      next.sceneSlot = areaMap->sceneSlot;
      areaMap->sceneSlot.Release();
      areaMap = &next;
    }
    finished = 1;  // still alive: the stage holds it while it runs
  }
  // Counts the draws, so the test can see that the stage draws the slot's scene.
  void Draw() override { ++draws; }
  int frames;
  Ending ending;
  int updates = 0;
  int draws = 0;
};

// Starts a SlotScene in the running stage's free slot.
SlotScene* StartSlotScene(int frames, SlotScene::Ending ending) {
  // StartSceneIfFree reports whether the slot was free, and the test fails if it was not; the
  // factory ignores the controller.
  EXPECT_TRUE(StartSceneIfFree([=](const Handle<Controller>&) { return new SlotScene(frames, ending); }));
  // The cast holds because the factory above is what filled the current area's slot.
  return static_cast<SlotScene*>(gGameState->CurrentArea()->sceneSlot.Get());
}

TEST(StageAreaScene, RunsTheSlotsSceneUntilItFinishes) {
  ScriptedStage stage(FlatStage(300));
  stage.ToPlay();
  SlotScene* first = StartSlotScene(3, SlotScene::Ending::kReleaseSlot);
  // The frame after the scene starts puts the stage into kAreaScene, and the scene has been drawn
  // once.
  stage.Frame();
  EXPECT_EQ(stage.Scene().state, StageScene::kAreaScene);
  EXPECT_EQ(first->draws, 1);
  stage.Frame();
  stage.Frame();
  // Three frames later the scene has released its slot and play has resumed.
  stage.Frame();
  EXPECT_EQ(stage.Scene().state, StageScene::kPlay);
  EXPECT_FALSE(stage.Map().sceneSlot);

  // A scene that ends by replacing itself leaves play running for one frame with the successor in
  // the slot; the frame after that starts the successor.
  StartSlotScene(1, SlotScene::Ending::kReplaceItself);
  stage.Frame();
  stage.Frame();  // the scene ends, leaving its successor in the slot
  EXPECT_EQ(stage.Scene().state, StageScene::kPlay);
  ASSERT_TRUE(stage.Map().sceneSlot);
  stage.Frame();
  EXPECT_EQ(stage.Scene().state, StageScene::kAreaScene);
  stage.Frames(3);
  EXPECT_EQ(stage.Scene().state, StageScene::kPlay);
  EXPECT_FALSE(stage.Map().sceneSlot);

  // A goal reached from inside a scene still leads to the course clear and a result of 1.
  StartSlotScene(1, SlotScene::Ending::kReachGoal);
  stage.Frame();
  stage.Frame();
  EXPECT_EQ(stage.Scene().state, StageScene::kCourseClear);
  stage.ConfirmCourseClear();
  EXPECT_EQ(stage.Scene().finished, 1);
  EXPECT_EQ(stage.State().result, 1);
}

TEST(StageAreaScene, AFinishedSceneLeavesTheSlotOfTheAreaItMovedTo) {
  // A second map gives the stage an area 1 for the scene to move into.
  ScriptedStage stage(FlatStage(300) +
                      "map b\n"
                      "music 16\n"
                      "grid\n"
                      "........................\n"
                      "########################\n"
                      "end\n");
  stage.ToPlay();
  SlotScene* scene = StartSlotScene(1, SlotScene::Ending::kMoveToArea1);
  // The test holds its own handle to the scene for as long as it reads scene below.
  const Handle<EventScene> held = stage.Map().sceneSlot;
  stage.Frame();
  stage.Frame();  // moves to area 1 and finishes there
  EXPECT_EQ(stage.State().currentArea, 1);
  EXPECT_EQ(stage.Scene().state, StageScene::kPlay);
  EXPECT_FALSE(stage.State().areas[0].sceneSlot);
  // Neither area's slot keeps the finished scene, even though the scene copied its handle into
  // area 1.
  EXPECT_FALSE(stage.State().areas[1].sceneSlot);
  stage.Frames(3);
  EXPECT_EQ(stage.Scene().state, StageScene::kPlay);
  // The scene ran once and is never run again after it finishes.
  EXPECT_EQ(scene->updates, 1);
}

TEST(StagePause, OpensOnlyWhenAllowedAndResumes) {
  ScriptedStage stage(FlatStage(300));
  stage.ToPlay();
  // With pausing not allowed, the pause button is ignored.
  stage.Scene().pauseAllowed = 0;
  stage.Frame(Buttons({kButtonPause}));
  EXPECT_EQ(stage.Scene().state, StageScene::kPlay);
  // A frame with nothing held, so the next press starts from released buttons.
  stage.Frame();
  stage.Scene().pauseAllowed = 1;
  stage.Frame(Buttons({kButtonPause}));
  EXPECT_EQ(stage.Scene().state, StageScene::kPause);
  ASSERT_TRUE(stage.Scene().pauseMenu);
  const int timeLeft = stage.State().timeLeft;
  const int second = stage.Scene().secondFrames;
  stage.Frames(100);
  EXPECT_EQ(stage.State().timeLeft, timeLeft);  // the clock stands still
  EXPECT_EQ(stage.Scene().secondFrames, second);
  // Confirming the first entry of the menu resumes play, closes the menu and records kPauseResume.
  stage.Frame(Buttons({kButtonOk}));
  EXPECT_EQ(stage.Scene().state, StageScene::kPlay);
  EXPECT_FALSE(stage.Scene().pauseMenu);
  EXPECT_EQ(stage.State().pauseResult, kPauseResume);
}

TEST(StagePause, QuitEndsTheStageWithTheLastScreen) {
  ScriptedStage stage(FlatStage(300));
  stage.ToPlay();
  // One step down from the first entry, then a confirm: the stage ends with a result of 0 and
  // keeps the map picture.
  stage.Frame(Buttons({kButtonPause}));
  stage.Frame(Buttons({kButtonDown}));
  stage.Frame(Buttons({kButtonOk}));
  EXPECT_EQ(stage.Scene().finished, 1);
  EXPECT_EQ(stage.State().result, 0);
  EXPECT_TRUE(stage.State().mapPicture);
}

TEST(StagePause, GiveUpReloadsTheStageAsIfNew) {
  // Four lives, so the test can check that giving up restores the starting count and not the
  // default of 3.
  ScriptedStage stage(FlatStage(300), 4);
  stage.ToPlay();
  GameState& state = stage.State();
  Player& hero = stage.Hero();
  // Walking right for 70 frames moves the player, so the left edge of 3 after the reload shows
  // that the start position comes back.
  stage.Frames(70, Buttons({kButtonRight}));
  state.score = 1234;
  state.lives = 1;
  hero.form = kFormOrb;
  hero.savedForm = kFormBroom;
  hero.itemChain.value = 8000;
  hero.width = 0.25f;
  hero.shotButton = kButtonAction;
  hero.slowButton = kButtonJump;
  state.bombTimer.Start();
  gBoltCount = 3;
  stage.Frame(Buttons({kButtonPause}));
  stage.Frame(Buttons({kButtonUp}));  // wraps to give up
  stage.Frame(Buttons({kButtonOk}));
  // Giving up goes straight back to kLoad, with the score, lives, time, bomb timer and pause
  // result reset at once.
  EXPECT_EQ(stage.Scene().state, StageScene::kLoad);
  EXPECT_EQ(state.score, 0);
  EXPECT_EQ(state.lives, 4);
  EXPECT_EQ(state.timeLeft, 300);
  EXPECT_EQ(state.bombTimer.stopped, 1);
  EXPECT_EQ(state.bombTimer.counter, 0);
  EXPECT_EQ(state.pauseResult, 0);
  stage.ToPlay();
  // The reload runs the intro again, so Begin is called a second time; the bolt count and the
  // player's form, chain, width and shot button are back to their starting values.
  EXPECT_EQ(stage.pad->begins, 2);
  EXPECT_EQ(gBoltCount, 0);
  EXPECT_EQ(hero.form, kFormNormal);
  EXPECT_EQ(hero.savedForm, kFormNormal);
  EXPECT_EQ(hero.itemChain.value, 1000);
  EXPECT_FLOAT_EQ(hero.width, 0.75f);
  EXPECT_EQ(hero.shotButton, kButtonJump);
  EXPECT_FLOAT_EQ(hero.left, 3.0f);
}

}  // namespace
