// The event triggers: each starts its scene in the frame its view test
// first holds, once.
#include <gtest/gtest.h>

#include "bosses/DuskelScene.h"
#include "bosses/DuskelSceneTrigger.h"
#include "bosses/OviStageScene.h"
#include "bosses/OviStageTrigger.h"
#include "bosses/SceneTrigger.h"
#include "tests/actors/KedamaRig.h"

namespace {

class Triggers : public ::testing::Test {
 protected:
  Triggers() : rig(Field(40, '#', 80)) {}

  Handle<EventScene>& Slot() { return rig.stage.state->CurrentArea()->sceneSlot; }
  Camera& View() { return *rig.stage.state->camera; }

  KedamaRig rig;
};

TEST_F(Triggers, TheConversationTriggersFireOnceInTheFrameTheyComeNearTheView) {
  for (const bool brisel : {true, false}) {
    Slot().Release();
    Handle<SceneTrigger> trigger = brisel ? Handle<SceneTrigger>(rig.Add<BriselSceneTrigger>(40, 5))
                                          : Handle<SceneTrigger>(rig.Add<SelunaiSceneTrigger>(40, 5));
    EXPECT_EQ(trigger->left, 40.125f);
    EXPECT_EQ(trigger->top, 5.5f);
    // Scrolled right a tile a frame until the widened view reaches the box.
    View().viewX = 0.0f;
    int frames = 0;
    while (trigger->state == kActorWaiting && frames < 40) {
      const bool near = trigger->IsNearView(trigger->left, trigger->top, trigger->right, trigger->bottom, 1.5f);
      trigger->Update();
      EXPECT_EQ(trigger->state == kActorFinished, near);
      View().viewX += 1.0f;
      ++frames;
    }
    ASSERT_EQ(trigger->state, kActorFinished);
    ASSERT_TRUE(Slot());
    EXPECT_EQ(dynamic_cast<BriselScene*>(Slot().Get()) != nullptr, brisel);
    EXPECT_EQ(dynamic_cast<SelunaiScene*>(Slot().Get()) != nullptr, !brisel);
    EXPECT_EQ(Slot()->areaMap, rig.stage.state->CurrentArea());
    EXPECT_EQ(Slot()->player, &rig.player);
    // Built with the stage's controller (the tongue gives it to its talk).
    const Controller* input = brisel ? dynamic_cast<BriselScene&>(*Slot()).script->input.Get()
                                     : dynamic_cast<SelunaiScene&>(*Slot()).input.Get();
    EXPECT_EQ(input, rig.player.input.Get());
  }
}

TEST_F(Triggers, TheFlyingStageStartsInTheFirstUpdateWhereverItIs) {
  Handle<OviStageTrigger> trigger = rig.Add<OviStageTrigger>(70, 30);
  trigger->Update();
  EXPECT_EQ(trigger->state, kActorFinished);
  EXPECT_NE(dynamic_cast<OviStageScene*>(Slot().Get()), nullptr);
}

TEST_F(Triggers, DuskelWaitsForItsBottomEdgeInThePlainViewThenStaysAndShowsItsPicture) {
  Handle<DuskelSceneTrigger> trigger = rig.Add<DuskelSceneTrigger>(10, 20);
  rig.drawActors = true;
  const auto shown = [this] {
    int pictures = 0;
    for (const ShownEffect& e : rig.Effects()) pictures += e.picture == "Img\\Kelvra\\duskel.png" && e.mirrored;
    return pictures;
  };
  View().viewY = 20.5f;  // its top reaches into the view, its bottom does not
  trigger->Update();
  EXPECT_EQ(trigger->state, kActorWaiting);
  EXPECT_FALSE(Slot());
  EXPECT_EQ(shown(), 0);
  View().viewY = 20.0f;
  trigger->Update();
  EXPECT_EQ(trigger->state, kActorActive);
  EXPECT_NE(dynamic_cast<DuskelScene*>(Slot().Get()), nullptr);
  EXPECT_EQ(shown(), 1);

  Slot().Release();  // the scene ended; a miss leaves it as it is
  trigger->Reset();
  trigger->Update();
  EXPECT_EQ(trigger->state, kActorActive);
  EXPECT_FALSE(Slot());
  EXPECT_EQ(shown(), 1);
}

}  // namespace
