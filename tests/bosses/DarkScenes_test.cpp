// Duskel's scenes on the bench: her encounter, which ends the stage
// uncleared, and the blackout into and out of the dark form.
#include <gtest/gtest.h>

#include <string>

#include "bosses/BlackoutScene.h"
#include "bosses/DuskelScene.h"
#include "bosses/DuskelSceneTrigger.h"
#include "engine/MusicManager.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "stage/EventScript.h"
#include "stage/SceneStarter.h"
#include "tests/bosses/BossBench.h"
#include "tests/support/stage/StageFixture.h"
#include "tools/datagen/OggTune.h"

namespace {

// The stage number StartFlat writes out anew for each test.
constexpr int kFlatStage = 42;

// A flat stage with Duskel's trigger (D) where asked; its music and the
// dark form's are short tunes, and the stage's plays.
void StartFlat(BossBench& bench, const std::string& rowAboveStart = "") {
  // The cell line defines D as Duskel's trigger; rowAboveStart, when given, places a D in the row
  // above the player's start.
  bench.runner.WriteStage(kFlatStage, FlatStage(300, "cell D 0 255\n", rowAboveStart));
  bench.Start(kFlatStage);
  const std::string stageMusic = bench.State().CurrentArea()->musicPath;
  // The stage's music and the dark form's are both written as short tunes, so each has a file to
  // load and play.
  for (const std::string& path : {stageMusic, std::string("Music\\qdvDuskel.ogg")})
    bench.runner.folder.Write(path, EncodeOggTune(kOggTuneRate / 4, 1));
  // The stage's music is already playing, so a test can see the blackout stop it.
  gMusicManager->Play(stageMusic);
}

TEST(Blackout, TheDiscRisesOver45FramesStaysBlackTo89AndFadesBy135) {
  const struct {
    int frame;
    int alpha;
  } cases[] = {{0, 0}, {44, 249}, {45, 255}, {89, 255}, {90, 255}, {134, 5}, {135, 0}, {136, 0}};
  for (const auto& c : cases) EXPECT_EQ(BlackoutScene::DiscAlpha(c.frame), c.alpha) << "frame " << c.frame;
}

TEST(Blackout, StopsTheMusicInItsSecondUpdateChangesTheFormIn67AndPlaysAgainFrom136) {
  for (const std::uint8_t intoDark : {1, 0}) {
    SCOPED_TRACE(intoDark != 0 ? "into the dark form" : "out of it");
    BossBench bench;
    StartFlat(bench);
    Player& hero = bench.Hero();
    // Going into the dark form starts from the broom. Coming out of it starts from the dark form
    // and expects the saved orb form back.
    hero.form = intoDark != 0 ? kFormBroom : kFormDark;
    hero.savedForm = kFormOrb;
    ASSERT_TRUE(gMusicManager->IsPlaying());
    ASSERT_TRUE(
        StartSceneIfFree([intoDark](const Handle<Controller>& input) { return new BlackoutScene(input, intoDark); }));
    // A second handle to the scene, kept so that its fields can still be read after it finishes.
    const Handle<EventScene> held = bench.State().CurrentArea()->sceneSlot;
    const auto& blackout = static_cast<const BlackoutScene&>(*held);
    bench.Frame();  // the play frame that found the slot filled
    const std::string music = intoDark != 0 ? "Music\\qdvDuskel.ogg" : bench.State().CurrentArea()->musicPath;
    const int expectedForm = intoDark != 0 ? kFormDark : kFormOrb;
    for (int update = 1; update <= BlackoutScene::kEndFrame; ++update) {
      bench.Frame(0, true);
      // Only the updates on either side of each change are checked: the music stopping, the form
      // changing, and the music playing again as the scene finishes.
      if (update != 1 && update != 2 && update != 66 && update != 67 && update != 135 && update != 136) continue;
      SCOPED_TRACE("update " + std::to_string(update));
      EXPECT_EQ(blackout.frameCounter, update);
      EXPECT_EQ(gMusicManager->IsPlaying(), update < 2 || update >= 136);
      if (update >= 136) {
        ASSERT_NE(gMusicManager->CachedTrack(music), nullptr);
        EXPECT_EQ(gMusicManager->StreamTrack(), gMusicManager->CachedTrack(music));
      }
      EXPECT_EQ(hero.form == expectedForm, update >= 67);
      EXPECT_EQ(blackout.finished, update >= 136 ? 1 : 0);
    }
    // Going into the dark form sets the dark timer to 715; coming out of it gives 60 frames of
    // invincibility instead.
    EXPECT_EQ(intoDark != 0 ? hero.darkTimer : hero.invincibility, intoDark != 0 ? 715 : 60);
  }
}

TEST(Blackout, DrawsTheStageThePlayerAndTheDiscCentredOnThePlayer) {
  BossBench bench;
  StartFlat(bench);
  ASSERT_TRUE(StartSceneIfFree([](const Handle<Controller>& input) { return new BlackoutScene(input, 1); }));
  bench.Frame();
  bench.Frames(44);
  bench.Frame(0, true);  // update 45: black
  const HeadlessRenderDevice& device = bench.runner.engine->Device();
  // The disc is drawn last, on top of the stage and the player.
  const DrawCall& disc = device.Draws().back();
  ASSERT_EQ(HeadlessRenderDevice::TextureOf(disc), "Img\\Object\\Black.png");
  EXPECT_GT(device.Draws().size(), 2u);  // the stage and the player beneath
  const Vertex* v = device.VerticesOf(disc);
  const Player& hero = bench.Hero();
  const Camera& camera = *bench.State().camera;
  // At 32 pixels to a tile, the disc's middle lies on the player's centre in screen space. It is
  // 128 pixels, or four tiles, wide, and fully opaque.
  EXPECT_FLOAT_EQ((v[0].x + v[1].x) * 0.5f, (hero.CentreX() - camera.viewX) * 32.0f);
  EXPECT_FLOAT_EQ(v[1].x - v[0].x, 128.0f);
  EXPECT_EQ(v[0].colour >> 24, 255u);
}

TEST(DuskelEncounter, PansWaitsTalksFadesAndEndsTheStageUnclearedWithThePreloadsDropped) {
  BossBench bench;
  // The D sits nine cells in from the left of the row above the player's start, so the first frame
  // finds the trigger in view.
  StartFlat(bench, ".........D..............\n");
  // The dark form's tune is preloaded so the test can check that the encounter's end drops it.
  gMusicManager->Preload("Music\\qdvDuskel.ogg");
  ASSERT_NE(gMusicManager->CachedTrack("Music\\qdvDuskel.ogg"), nullptr);
  bench.Frame();  // the trigger sees itself in view
  auto* scene = dynamic_cast<DuskelScene*>(bench.State().CurrentArea()->sceneSlot.Get());
  ASSERT_NE(scene, nullptr);
  const Handle<EventScene> held = bench.State().CurrentArea()->sceneSlot;
  const float viewBefore = bench.State().camera->viewX;
  // Until the talk: the pan and two seconds more, the player frozen.
  const int beforeTalk = bench.FramesUntil([scene] { return scene->stage == DuskelScene::kTalking; }, 1000);
  // Before the talk, at least the trigger's frame, the pan, the wait and one more frame must pass.
  EXPECT_GE(beforeTalk, 1 + DuskelScene::kPanFrames + DuskelScene::kWaitFrames + 1);
  EXPECT_LT(beforeTalk, 1000);
  EXPECT_TRUE(bench.Hero().savedInput);
  EXPECT_FLOAT_EQ(bench.State().camera->viewX - viewBefore, DuskelScene::kPanX);
  // The script reads the stage's own controller, though the player is frozen.
  const int talk = bench.FramesUntil([scene] { return scene->stage == DuskelScene::kFading; }, 1000,
                                     Buttons({EventScript::kSkipButton}));
  EXPECT_LT(talk, 1000);
  // The stage stays put through the talk; only the end of the fade sets leave.
  EXPECT_EQ(bench.State().leave, 0);
  const int fade = bench.FramesUntil([scene] { return scene->finished != 0; }, 1000);
  EXPECT_EQ(fade, DuskelScene::kFadeFrames);
  // A result of 0 with leave set ends the stage uncleared, with the music stopped and the
  // preloaded tune released.
  EXPECT_EQ(bench.State().result, 0);
  EXPECT_EQ(bench.State().leave, 1);
  EXPECT_FALSE(gMusicManager->IsPlaying());
  EXPECT_EQ(gMusicManager->CachedTrack("Music\\qdvDuskel.ogg"), nullptr);
  bench.Frame();
  EXPECT_EQ(bench.Scene().finished, 1);
}

}  // namespace
