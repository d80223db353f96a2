// The scenes of the Brisel stage on the bench's copy of stage 5010: the
// tongue (BriselScene) that carries the player into the stomach, the
// throat that counts Brisel's strikes, and the frog (FrogScene) that spits
// the player out and ends the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "bosses/BriselBoss.h"
#include "bosses/BriselScene.h"
#include "bosses/FrogScene.h"
#include "bosses/FrogThroat.h"
#include "engine/GraphicsDevice.h"
#include "engine/MusicManager.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "stage/SceneStarter.h"
#include "tests/actors/KedamaRig.h"
#include "tests/bosses/BossBench.h"
#include "tools/datagen/OggTune.h"

namespace {

constexpr int kStage = 5010;
// Area indices on the stage, as used by currentArea and areas[].
constexpr int kApproach = 0;
constexpr int kStomach = 1;
constexpr int kOutside = 2;
const PadFrame kRight = Buttons({kButtonRight});
const PadFrame kSkip = Buttons({EventScript::kSkipButton});

// The view as a shake of (x, y, frames) started in the last update moves it
// (the engine steps the shake after each update).
bool ShakeStarted(int x, int y, int frames) {
  // The engine has already stepped the shake once, so the expected angle is frames - 1. The
  // offsets are truncated to whole pixels, and the view stays 480 tall above its bottom.
  const float angle = static_cast<float>(frames - 1);
  const int dx = static_cast<int>(std::sin(angle) * static_cast<float>(x));
  const int dy = static_cast<int>(std::cos(angle) * static_cast<float>(y));
  const ViewRect& view = gGraphicsDevice->View();
  return view.left == dx && view.bottom == dy && view.top == 480 + dy;
}

// A reference, so a test can both check the slot and Release it.
Handle<EventScene>& Slot(BossBench& bench, int area) { return bench.State().areas[area].sceneSlot; }

// The textures of the last drawn frame's quads, in order.
std::vector<std::string> Drawn(BossBench& bench) {
  // Meant to follow a drawn frame, such as Frame(0, true), so that Draws holds that frame's quads.
  std::vector<std::string> textures;
  for (const DrawCall& call : bench.runner.engine->Device().Draws())
    textures.push_back(HeadlessRenderDevice::TextureOf(call));
  return textures;
}

int IndexOf(const std::vector<std::string>& textures, const std::string& texture) {
  // The first match, or -1 when the texture was not drawn.
  for (size_t i = 0; i < textures.size(); ++i)
    if (textures[i] == texture) return static_cast<int>(i);
  return -1;
}

// --- The tongue ---

// A tongue whose end is counted.
class CountedTongue : public BriselScene {
 public:
  CountedTongue(const Handle<Controller>& input, int& deaths) : BriselScene(input), deaths(deaths) {}
  // The destructor counts the scene object's destruction, which lets a test see exactly when the
  // scene is dropped.
  ~CountedTongue() override { ++deaths; }
  int& deaths;
};

TEST(Tongue, RightHeldReachesItsTriggerAndItsStagesComeFrameByFrameWithTheirSoundsShakesAndCamera) {
  BossBench bench;
  // The tune file lets the test check that music is off during the tongue and starts with the
  // fall.
  bench.runner.folder.Write("Music\\qdvBoss.ogg", EncodeOggTune(kOggTuneRate / 4, 1));  // every map's
  bench.Start(kStage);
  const int lives = bench.State().lives;
  // Right stays held until the approach slot fills, which marks the tongue's trigger.
  bench.FramesUntil([&bench] { return static_cast<bool>(Slot(bench, kApproach)); }, 1000, kRight);
  ASSERT_EQ(bench.Scene().state, StageScene::kAreaScene);
  EXPECT_EQ(bench.State().lives, lives);  // the walkers' platforms passed below
  EXPECT_FALSE(gMusicManager->IsPlaying());

  struct Entry {
    int stage;
    int update;  // the scene's update that enters it
  };
  const Entry entries[] = {{BriselScene::kTongueShoots, 331}, {BriselScene::kTongueHolds, 362},
                           {BriselScene::kPulledAway, 483},   {BriselScene::kFrogStands, 604},
                           {BriselScene::kFading, 724},       {BriselScene::kWiping, 765},
                           {BriselScene::kFalling, 806},      {BriselScene::kTalking, 867}};
  std::map<int, int> entered;
  std::vector<int> crashes, shakes, catches, warps;
  // This extra handle keeps the scene alive and the reference below valid after it leaves the
  // approach slot.
  const Handle<EventScene> held = Slot(bench, kApproach);
  const auto& tongue = dynamic_cast<const BriselScene&>(*held);
  int last = tongue.stage;
  for (int update = 1; update <= 870; ++update) {
    // Counts are read before the frame, so a rise after it marks the update that played the sound.
    const int crash = bench.Plays("Sound\\blockbreak.wav");
    const int caught = bench.Plays("Sound\\bloomCatch.wav");
    const int warp = bench.Plays("Sound\\pipeWarp.wav");
    bench.Frame(kSkip);
    // Records the update on which each stage became current.
    if (tongue.stage != last) entered[tongue.stage] = update;
    last = tongue.stage;
    if (bench.Plays("Sound\\blockbreak.wav") > crash) {
      crashes.push_back(update);
      // A shake is checked only on updates with a crash, so shakes equalling crashes means every
      // crash started a (2, 4, 30) shake.
      if (ShakeStarted(2, 4, 30)) shakes.push_back(update);
    }
    if (bench.Plays("Sound\\bloomCatch.wav") > caught) catches.push_back(update);
    if (bench.Plays("Sound\\pipeWarp.wav") > warp) warps.push_back(update);
    const Camera& camera = *bench.State().camera;
    // Update 604 is the one that enters kFrogStands.
    if (update == 604) {
      EXPECT_EQ(camera.targetX, -20.0f);
      EXPECT_EQ(camera.easeFrames, 119);  // eased over 120 camera updates
    }
    // Update 765 enters kWiping, and by then the area has switched with the camera reset.
    if (update == 765) {
      EXPECT_EQ(bench.State().currentArea, kStomach);
      EXPECT_EQ(camera.offsetX, 0.0f);
      EXPECT_EQ(camera.viewX, 0.0f);
    }
    // Music is still off in update 805 and plays from 806, the kFalling and warp update.
    if (update == 805 || update == 806) {
      EXPECT_EQ(gMusicManager->IsPlaying(), update == 806);
    }
  }
  // A stage never entered reads 0 from the map, so it fails here.
  for (const Entry& entry : entries) EXPECT_EQ(entered[entry.stage], entry.update) << "stage " << entry.stage;
  EXPECT_EQ(crashes, (std::vector<int>{60, 120, 180, 240, 300}));
  EXPECT_EQ(shakes, crashes);
  EXPECT_EQ(catches, std::vector<int>{362});
  EXPECT_EQ(warps, std::vector<int>{806});
  // The talk, then play in the stomach where the player fell.
  bench.PassTalk();
  EXPECT_EQ(bench.Scene().state, StageScene::kPlay);
  // The talk ends with the hero centred on 14 on the stomach floor, which is the restart point
  // checked in the next test.
  EXPECT_EQ(bench.Hero().CentreX(), 14.0f);
  EXPECT_EQ(bench.Hero().bottom, 1.0f);
  EXPECT_EQ(bench.State().lives, lives);
}

// Starts the tongue directly and runs until the stomach becomes current. It checks that the scene
// has moved from the approach slot to the stomach's slot and set the restart point. It also checks
// that the stomach's actors were updated exactly once before the wipe.
TEST(Tongue, MovesItselfIntoTheStomachsSlotWhoseActorsTakeOneUpdateBeforeTheWipe) {
  BossBench bench;
  bench.Start(kStage);
  int deaths = 0;
  ASSERT_TRUE(
      StartSceneIfFree([&deaths](const Handle<Controller>& input) { return new CountedTongue(input, deaths); }));
  EventScene* tongue = Slot(bench, kApproach).Get();
  AreaMap& stomach = bench.State().areas[kStomach];
  // Brisel's phaseCounter and the throat's frameCounter, each -1 if the actor is missing, serve as
  // the actors' update counts.
  const auto updates = [&stomach] {
    int brisel = -1, throat = -1;
    stomach.actors.ForEach([&](Actor& actor) {
      if (auto* b = dynamic_cast<BriselBoss*>(&actor)) brisel = static_cast<int>(b->phaseCounter);
      if (auto* t = dynamic_cast<FrogThroat*>(&actor)) throat = t->frameCounter;
    });
    return std::make_pair(brisel, throat);
  };
  bench.FramesUntil([&] { return bench.State().currentArea == kStomach; }, 1000);
  EXPECT_EQ(dynamic_cast<BriselScene*>(tongue)->stage, BriselScene::kWiping);
  EXPECT_EQ(deaths, 0);
  EXPECT_FALSE(Slot(bench, kApproach));
  EXPECT_EQ(Slot(bench, kStomach).Get(), tongue);
  EXPECT_EQ(tongue->areaMap, &stomach);
  EXPECT_EQ(bench.State().restartArea, kStomach);
  EXPECT_EQ(bench.State().restartX, 14u);
  EXPECT_EQ(bench.State().restartY, 1u);
  EXPECT_EQ(updates(), std::make_pair(1, 1));
  bench.Frames(50);  // the wipe and the fall: no more updates
  // Fifty frames of wipe and fall leave both counters at 1, so the actors are frozen meanwhile.
  EXPECT_EQ(updates(), std::make_pair(1, 1));
  bench.PassTalk();
  // The scene is destroyed only once its talk has ended and the slot is empty.
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(Slot(bench, kStomach));
  EXPECT_EQ(bench.Scene().state, StageScene::kPlay);
}

// Background, tiles and actors, then the stage's own pictures, then the
// effects, and the talk on top.
TEST(Tongue, DrawsTheFieldThenItsPicturesByStage) {
  BossBench bench;
  bench.Start(kStage);
  bench.Hero().form = kFormDark;  // drawn with the dark form's picture
  ASSERT_TRUE(StartSceneIfFree([](const Handle<Controller>& input) { return new BriselScene(input); }));
  const Handle<EventScene> held = Slot(bench, kApproach);
  const auto& tongue = dynamic_cast<const BriselScene&>(*held);
  const std::string stand = "Img\\Kelvra\\r_stand.png";
  // Steps until the stage and its counter match, then draws one frame. Calls must follow stage
  // order, since it only steps forward.
  const auto drawnIn = [&](int stage) {
    // The talk comes with the fall's count going on.
    const int counter = stage == BriselScene::kTalking ? 70 : 10;
    bench.FramesUntil([&] { return tongue.stage == stage && tongue.stageCounter == counter; }, 2000);
    bench.Frame(0, true);
    return Drawn(bench);
  };
  // While shaking, the field is drawn first and the hero last.
  std::vector<std::string> drawn = drawnIn(BriselScene::kShaking);
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn.back(), stand);
  EXPECT_NE(drawn.front(), stand);  // the field first
  drawn = drawnIn(BriselScene::kTongueShoots);
  // The hero comes second to last, with the tongue picture for this stage above it.
  EXPECT_EQ(std::vector<std::string>(drawn.end() - 2, drawn.end()),
            (std::vector<std::string>{stand, "Img\\Object\\sitaT.png"}));
  drawn = drawnIn(BriselScene::kPulledAway);
  EXPECT_EQ(std::vector<std::string>(drawn.end() - 2, drawn.end()),
            (std::vector<std::string>{stand, "Img\\Object\\sitaM.png"}));
  drawn = drawnIn(BriselScene::kFrogStands);
  EXPECT_EQ(drawn.back(), "Img\\Event\\Gama.png");
  drawn = drawnIn(BriselScene::kFalling);
  // Mirrored, centred on the player and raised by 480 - 4.2667 x 11 pixels.
  const HeadlessRenderDevice& device = bench.runner.engine->Device();
  const DrawCall& fall = device.Draws().back();
  EXPECT_EQ(HeadlessRenderDevice::TextureOf(fall), stand);
  const Vertex* v = device.VerticesOf(fall);
  // A left vertex right of the next one means the quad is mirrored; its midpoint is the hero's
  // centre of 14 tiles at 32 pixels each, which is 448.
  EXPECT_GT(v[0].x, v[1].x);
  EXPECT_FLOAT_EQ((v[0].x + v[1].x) * 0.5f, 14.0f * 32.0f);
  drawn = drawnIn(BriselScene::kTalking);
  // The talk's picture comes after the hero, so the talk is drawn on top.
  EXPECT_GT(IndexOf(drawn, "Img\\Event\\Brisel1.png"), IndexOf(drawn, stand));
}

// --- The throat ---

class Throat : public ::testing::Test {
 protected:
  // A KedamaRig field with one FrogThroat added, which each test strikes or inspects.
  Throat() : rig(Field(15, '#', 20)) { throat = rig.Add<FrogThroat>(3, 3); }

  Handle<EventScene>& Slot() { return rig.stage.state->CurrentArea()->sceneSlot; }
  // Struck, then the updates until it calms down (at most limit).
  int StrikeAndCalm(int limit = 200) {
    // Each strike must be accepted. One UpdateShake steps the shake as the engine would after an
    // update, so ShakeStarted can check its first offset.
    EXPECT_TRUE(throat->Defeat(1));
    gGraphicsDevice->UpdateShake();
    EXPECT_TRUE(ShakeStarted(3, 5, 60));
    int updates = 0;
    // Plays until reacting clears; a return equal to limit means it never calmed in time.
    while (throat->reacting != 0 && updates < limit) {
      rig.Play();
      ++updates;
    }
    return updates;
  }

  KedamaRig rig;
  Handle<FrogThroat> throat;
};

TEST_F(Throat, ItsBoxIsFixedAndItIsDrawnInPlaceWhateverTheCamera) {
  float centre, left, right, top, bottom;
  ASSERT_TRUE(throat->GetBody(centre, left, right, top, bottom));
  EXPECT_EQ(left, 13.0f);
  EXPECT_EQ(right, 15.0f);
  EXPECT_EQ(bottom, 12.0f);
  EXPECT_EQ(top, 14.0f);
  // With viewX moved to 7, the picture still centres on 448 pixels (14 × 32), the box's centre, so
  // the camera does not shift it.
  rig.stage.state->camera->viewX = 7.0f;
  rig.drawActors = true;
  const std::vector<ShownEffect> shown = rig.Effects();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].picture, "Img\\boss\\brisel\\nodo_01.png");
  EXPECT_EQ(shown[0].centreX, 448.0f);
  EXPECT_EQ(shown[0].width, 128.0f);
}

TEST_F(Throat, StrikesOneToSevenCalm120FramesLaterTheEighthStartsTheFrog30FramesLaterOnceTheSlotIsFree) {
  // Each strike before the last calms after 121 updates and takes one hit off hitsLeft without
  // starting a scene.
  for (int strike = 1; strike < FrogThroat::kHits; ++strike) {
    SCOPED_TRACE("strike " + std::to_string(strike));
    EXPECT_EQ(StrikeAndCalm(), 121);
    EXPECT_EQ(throat->hitsLeft, FrogThroat::kHits - strike);
    EXPECT_FALSE(Slot());
  }
  // Another scene runs when the last strike's 30 frames are up.
  ASSERT_TRUE(StartSceneIfFree([](const Handle<Controller>&) { return new EventScene; }));
  // Returning 60 means the last strike never calms within 60 updates.
  EXPECT_EQ(StrikeAndCalm(60), 60);  // it stays struck
  EXPECT_EQ(throat->defeated, 1);
  EXPECT_EQ(throat->reactionCounter, FrogThroat::kSceneDelay);
  EXPECT_EQ(throat->state, kActorActive);
  // While another scene holds the slot, the frog waits and the throat stays active.
  EXPECT_EQ(dynamic_cast<FrogScene*>(Slot().Get()), nullptr);
  Slot().Release();
  rig.Play();
  // One update after the slot frees, FrogScene starts and the throat is parked.
  EXPECT_NE(dynamic_cast<FrogScene*>(Slot().Get()), nullptr);
  EXPECT_EQ(throat->state, kActorParked);
}

TEST_F(Throat, TheEighthStrikeStartsTheFrogInThe31stUpdateEvenAfterAMiss) {
  // With one hit left, this Defeat is the last strike.
  throat->hitsLeft = 1;
  throat->Defeat(1);
  rig.Plays(10);
  throat->Reset();  // the player missed meanwhile
  // Reset after a miss leaves the reaction running, so the frog still starts on schedule.
  EXPECT_EQ(throat->reacting, 1);
  rig.Plays(20);
  EXPECT_FALSE(Slot());
  // The 31st update after the strike starts the frog, counting the 10 updates before the miss and
  // the 20 after it.
  rig.Play();
  EXPECT_NE(dynamic_cast<FrogScene*>(Slot().Get()), nullptr);
}

// --- The frog ---

// The stage in the stomach with FrogScene just started there.
class Frog : public ::testing::Test {
 protected:
  // Switches straight to the stomach and places the hero on its floor with the chosen form before
  // the scene starts there.
  void Start(int form) {
    bench.Start(kStage);
    bench.State().currentArea = kStomach;
    bench.Hero().SetPosition(13.625f, 1.0f);
    bench.Hero().form = form;
    ASSERT_TRUE(StartSceneIfFree([](const Handle<Controller>& input) { return new FrogScene(input); }));
    scene = Slot(bench, kStomach);
    frog = dynamic_cast<FrogScene*>(scene.Get());
  }

  BossBench bench;
  Handle<EventScene> scene;
  FrogScene* frog = nullptr;
};

TEST_F(Frog, FreezesShakesTakesThePlayerOutsideAndEndsTheStageWithBothPicturesAndThePlayerHidden) {
  Start(kFormNormal);
  bench.Frame();  // play enters the scene state
  std::map<int, int> entered;
  std::vector<int> crashes, shakes;
  int last = frog->stage;
  int update = 0;
  // Runs until the scene state ends, with at most 1000 updates.
  while (bench.Scene().state == StageScene::kAreaScene && update < 1000) {
    const int crash = bench.Plays("Sound\\blockbreak.wav");
    bench.Frame();
    ++update;
    if (frog->stage != last) entered[frog->stage] = update;
    last = frog->stage;
    if (bench.Plays("Sound\\blockbreak.wav") > crash) crashes.push_back(update);
    const int counter = frog->stageCounter;
    // The expected shake grows with the stage counter (a quarter of it on each axis), and is
    // checked only on crash updates.
    if (!crashes.empty() && crashes.back() == update && ShakeStarted(counter / 4, counter / 4, 20))
      shakes.push_back(update);
    // Update 223 enters kWiping, when the hero has already been moved outside.
    if (update == 223) {
      EXPECT_EQ(bench.State().currentArea, kOutside);
      EXPECT_EQ(bench.Hero().CentreX(), 80.0f);
      EXPECT_EQ(bench.Hero().bottom, 3.0f);
      EXPECT_EQ(bench.State().camera->offsetX, -40.0f);
    }
  }
  EXPECT_EQ(entered[FrogScene::kFreezing], 61);
  EXPECT_EQ(entered[FrogScene::kShaking], 122);
  EXPECT_EQ(entered[FrogScene::kWiping], 223);  // the fade from the shaking's 60th frame
  EXPECT_EQ(entered[FrogScene::kFrogShown], 264);
  EXPECT_EQ(entered[FrogScene::kSliding], 284);  // the camera back after 20 updates
  // The scene ends 345 updates after play entered it.
  EXPECT_EQ(update, 345);
  EXPECT_EQ(crashes, (std::vector<int>{142, 162, 182, 202, 222, 243, 263}));
  EXPECT_EQ(shakes, crashes);
  EXPECT_EQ(bench.Plays("Sound\\brake.wav"), 1);
  // The stage ends handed over, with the hero hidden and no scene left in the outside slot.
  EXPECT_TRUE(bench.HandedOver());
  EXPECT_EQ(bench.Hero().visible, 0);
  EXPECT_FALSE(Slot(bench, kOutside));
}

TEST_F(Frog, DrawsTheFrogMirroredAndEnlargedThenTheSlideAndNoSlideInTheDarkForm) {
  // Each form gets a fresh Start on the same bench.
  for (const int form : {kFormNormal, kFormDark}) {
    SCOPED_TRACE(form);
    Start(form);
    bench.FramesUntil([this] { return frog->stage == FrogScene::kFrogShown; }, 1000);
    bench.Frame(0, true);
    const HeadlessRenderDevice& device = bench.runner.engine->Device();
    const int at = IndexOf(Drawn(bench), "Img\\Event\\Gama.png");
    ASSERT_GE(at, 0);
    const Vertex* v = device.VerticesOf(device.Draws()[static_cast<size_t>(at)]);
    EXPECT_GT(v[0].x, v[1].x);
    // Mirrored, and 768 pixels wide measured from the first vertex to the second.
    EXPECT_FLOAT_EQ(v[0].x - v[1].x, 768.0f);
    bench.FramesUntil([this] { return frog->stage == FrogScene::kSliding && frog->stageCounter == 30; }, 100);
    bench.Frame(0, true);
    // The brake picture of the normal form shows only in the normal form, and the dark form's
    // brake picture never shows.
    EXPECT_EQ(IndexOf(Drawn(bench), "Img\\Kelvra\\n_brake.png") >= 0, form == kFormNormal);
    EXPECT_EQ(IndexOf(Drawn(bench), "Img\\Kelvra\\r_brake.png"), -1);
  }
}

}  // namespace
