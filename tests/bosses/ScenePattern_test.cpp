// The event-scene pattern's helpers: the area move in a scene's own update,
// the transitions a scene runs, and the player's pictures by form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses/AreaMove.h"
#include "bosses/StagedScene.h"
#include "engine/Sprite.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "stage/SceneStarter.h"
#include "tests/bosses/BossBench.h"
#include "tests/support/stage/StageFixture.h"

namespace {

constexpr int kTwoAreas = 9980;

// A scene that moves into area 1 in its second update and finishes in its
// fourth, counting its deaths.
class MovingScene : public StagedScene {
 public:
  explicit MovingScene(int& deaths) : deaths(deaths) {}
  ~MovingScene() override { ++deaths; }
  void Update() override {
    CountFrame();
    if (stageCounter == 2) MoveSceneToArea(*this, 1, 14.0f, 1.0f);
    if (stageCounter == 4) finished = 1;
  }
  int& deaths;
};

class AreaMove : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.runner.WriteStage(kTwoAreas, FlatStage(300) +
                                           "map b\n"
                                           "music 16\n"
                                           "grid\n" +
                                           std::string(40, '.') + "\n" + std::string(40, '#') + "\nend\n");
    bench.Start(kTwoAreas);
  }

  BossBench bench;
};

TEST_F(AreaMove, TheSceneLivesOnInTheNewAreasSlotWithThePlayerPlacedThereAndFreeHanded) {
  Player& hero = bench.Hero();
  Camera& camera = *bench.State().camera;
  camera.MoveTo(-20.0f, 0.0f, 1);
  Handle<Actor> held(new AreaActor);
  held->carried = 1;
  hero.carried = held;
  hero.vx = 0.125f;
  hero.vy = -0.25f;
  hero.facing = 1;
  int deaths = 0;
  ASSERT_TRUE(StartSceneIfFree([&deaths](const Handle<Controller>&) { return new MovingScene(deaths); }));
  EventScene* scene = bench.State().areas[0].sceneSlot.Get();
  bench.Frames(3);  // play sees the slot, then the scene's first two updates
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(bench.State().currentArea, 1);
  EXPECT_FALSE(bench.State().areas[0].sceneSlot);
  EXPECT_EQ(bench.State().areas[1].sceneSlot.Get(), scene);
  EXPECT_EQ(scene->areaMap, &bench.State().areas[1]);
  EXPECT_EQ(hero.CentreX(), 14.0f);
  EXPECT_EQ(hero.bottom, 1.0f);
  EXPECT_EQ(hero.top, 1.0f + hero.height);
  EXPECT_EQ(hero.vx, 0.0f);
  EXPECT_EQ(hero.vy, 0.0f);
  EXPECT_EQ(hero.facing, 0);
  EXPECT_FALSE(hero.carried);
  EXPECT_EQ(held->carried, 0);
  // The camera, updated after the scene, has its offset back at 0 and
  // follows the player in the new area.
  EXPECT_EQ(camera.offsetX, 0.0f);
  EXPECT_EQ(camera.followX, 14.0f - hero.width * 0.5f - 9.5f);
  EXPECT_EQ(camera.viewX, camera.followX);

  bench.Frame();
  EXPECT_EQ(deaths, 0);
  bench.Frame();  // the fourth update finishes it; the stage lets go of it
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(bench.Scene().state, StageScene::kPlay);
  EXPECT_FALSE(bench.State().areas[1].sceneSlot);
}

TEST(SceneTransition, RunsItsFortyFramesOfTheTypeAndIsOverInTheFortyFirstStep) {
  BossBench bench;
  for (const int type : {kSceneFade, kSceneWipe}) {
    SceneTransition transition;
    EXPECT_FALSE(transition.Run());
    transition.Start(type, 12);
    ASSERT_TRUE(transition.Held());
    EXPECT_EQ(transition.controller->drawOrder, 12u);
    EXPECT_EQ(transition.controller->Duration(), 40);
    for (int step = 1; step <= 40; ++step) ASSERT_FALSE(transition.Run()) << "step " << step;
    EXPECT_TRUE(transition.Run());
    transition.Drop();
    EXPECT_FALSE(transition.Held());
  }
}

struct FormCase {
  int form;
  bool withDark;
  const char* path;  // "" for none
};

TEST(SceneFormPictures, EachFormHasItsPrefixAndTheDarkFormOnlyWhenAskedAndNoneDrawsNothing) {
  BossBench bench;
  bench.Start(20);
  auto& device = bench.runner.engine->Device();
  const FormCase cases[] = {
      {kFormNormal, false, "Img\\Kelvra\\n_stand.png"},
      {kFormOrb, false, "Img\\Kelvra\\h_stand.png"},
      {kFormBroom, false, "Img\\Kelvra\\b_stand.png"},
      {kFormDark, true, "Img\\Kelvra\\r_stand.png"},
      {kFormDark, false, ""},
      {kFormFreeFlight, true, ""},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.form) + (c.withDark ? " with dark" : ""));
    Drawable picture;
    EXPECT_EQ(StagedScene::BindFormPicture(picture, c.form, "stand", c.withDark), c.path[0] != '\0');
    Sprite quad(0.0f, 64.0f, 64.0f, 0.0f);
    device.BeginScene();
    StagedScene::DrawIfBound(picture, quad);
    ASSERT_EQ(device.Draws().size(), c.path[0] != '\0' ? 1u : 0u);
    if (!device.Draws().empty()) {
      EXPECT_EQ(HeadlessRenderDevice::TextureOf(device.Draws()[0]), c.path);
    }
    device.EndScene();
  }
}

}  // namespace
