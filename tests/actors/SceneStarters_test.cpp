// Every starter of a scene, with the scene slot free and with another scene
// in it: a starter's scene starts in the first update that finds the slot
// free, and a scene already running is never pushed out.
#include <gtest/gtest.h>

#include <functional>

#include "actors/MeatItem.h"
#include "bosses/BlackoutScene.h"
#include "bosses/DuskelScene.h"
#include "bosses/DuskelSceneTrigger.h"
#include "bosses/GatrunBoss.h"
#include "bosses/OviStageScene.h"
#include "bosses/OviStageTrigger.h"
#include "bosses/SceneTrigger.h"
#include "bosses/SelunaiScene.h"
#include "bosses/TarpoBoss.h"
#include "bosses/VistelBoss.h"
#include "stage/EventRunner.h"
#include "tests/actors/KedamaRig.h"

namespace {

struct Starter {
  const char* name;
  // Readies the starter so that the rig's next play frame would start its
  // scene; returns a probe of what the starter keeps of having started.
  std::function<std::function<int()>(KedamaRig& rig)> ready;
  // The input that the slot's scene was given when it is this starter's
  // scene, else null.
  std::function<const Controller*(const EventScene& scene)> inputOf;
};

// The controller a trigger's scene was built with: a talking scene gives it
// to its script.
const Controller* InputOf(const StagedScene& scene) { return scene.script->input.Get(); }
// Selunai's room change keeps it: her talk is her own.
const Controller* InputOf(const SelunaiScene& scene) { return scene.input.Get(); }
// The flying stage keeps the stage's input as its frozen player's own.
const Controller* InputOf(const OviStageScene& scene) { return scene.field.player.savedInput.Get(); }

template <class Trigger, class Scene> Starter TriggerStarter(const char* name, ActorState doneState) {
  return {name,
          [doneState](KedamaRig& rig) {
            Handle<Trigger> trigger = rig.Add<Trigger>(5, 5);
            return std::function<int()>([trigger, doneState] { return trigger->state == doneState; });
          },
          [](const EventScene& scene) {
            const auto* mine = dynamic_cast<const Scene*>(&scene);
            return mine != nullptr ? InputOf(*mine) : nullptr;
          }};
}

const Controller* BlackoutInput(const EventScene& scene, std::uint8_t flag) {
  const auto* blackout = dynamic_cast<const BlackoutScene*>(&scene);
  return blackout != nullptr && blackout->flag == flag ? blackout->input.Get() : nullptr;
}

Starter MeatStarter() {
  return {"meat",
          [](KedamaRig& rig) {
            rig.StandAt(5.0f, 1.0f);
            Handle<MeatItem> meat(new MeatItem);
            meat->Init(5, 0);  // popped from the block under the player
            meat->player = &rig.player;
            rig.stage.state->CurrentArea()->items.push_back(Handle<ItemBase>(meat));
            return std::function<int()>([meat] { return meat->dead; });
          },
          [](const EventScene& scene) { return BlackoutInput(scene, 1); }};
}

Starter DarkFormEndStarter() {
  return {"dark form's end",
          [](KedamaRig& rig) {
            Player& player = rig.player;
            player.savedForm = kFormOrb;
            player.form = kFormDark;
            player.darkTimer = 0;
            rig.Play();  // the timer runs out
            return std::function<int()>([&player] { return player.darkTimer; });
          },
          [](const EventScene& scene) { return BlackoutInput(scene, 0); }};
}

Starter TarpoStarter() {
  return {"Tarpo",
          [](KedamaRig& rig) {
            Handle<TarpoBoss> tarpo = rig.Add<TarpoBoss>(10, 1);
            rig.Play();  // she talks in her second update, and then fights
            return std::function<int()>([tarpo] { return tarpo->phase; });
          },
          [](const EventScene& scene) {
            const auto* talk = dynamic_cast<const EventRunner*>(&scene);
            return talk != nullptr ? talk->script->input.Get() : nullptr;
          }};
}

// A boss that starts its talk in its first update.
template <class Boss> Starter FirstUpdateTalkStarter(const char* name) {
  return {name,
          [](KedamaRig& rig) {
            Handle<Boss> boss = rig.Add<Boss>(10, 1);
            return std::function<int()>([boss] { return boss->phase; });
          },
          [](const EventScene& scene) {
            const auto* talk = dynamic_cast<const EventRunner*>(&scene);
            return talk != nullptr ? talk->script->input.Get() : nullptr;
          }};
}

TEST(SceneStarters, StartInTheFirstUpdateThatFindsTheSlotFreeAndLeaveARunningSceneBe) {
  const Starter starters[] = {
      TriggerStarter<BriselSceneTrigger, BriselScene>("Brisel trigger", kActorFinished),
      TriggerStarter<SelunaiSceneTrigger, SelunaiScene>("Selunai trigger", kActorFinished),
      TriggerStarter<OviStageTrigger, OviStageScene>("flying stage trigger", kActorFinished),
      TriggerStarter<DuskelSceneTrigger, DuskelScene>("Duskel trigger", kActorActive),
      MeatStarter(),
      DarkFormEndStarter(),
      TarpoStarter(),
      FirstUpdateTalkStarter<VistelBoss>("Vistel"),
      FirstUpdateTalkStarter<GatrunBoss>("Gatrun"),
  };
  for (const Starter& starter : starters) {
    for (const bool taken : {false, true}) {
      SCOPED_TRACE(std::string(starter.name) + (taken ? ", slot taken" : ", slot free"));
      KedamaRig rig(Field(20));
      Handle<EventScene>& slot = rig.stage.state->CurrentArea()->sceneSlot;
      const std::function<int()> started = starter.ready(rig);
      ASSERT_FALSE(slot);
      const int before = started();
      if (taken) {
        // A scene that another starter installed earlier in the frame.
        ASSERT_TRUE(StartSceneIfFree([](const Handle<Controller>&) { return new EventScene; }));
        const Handle<EventScene> running = slot;
        const std::size_t sounds = HeadlessAudioDevice::Current()->Log().Lines().size();
        rig.Plays(3);
        EXPECT_EQ(slot.Get(), running.Get());
        EXPECT_EQ(running->areaMap, rig.stage.state->CurrentArea());
        EXPECT_EQ(running->finished, 0);
        EXPECT_EQ(started(), before);  // still waiting, and silent
        EXPECT_EQ(HeadlessAudioDevice::Current()->Log().Lines().size(), sounds);
        slot.Release();  // the running scene finished
      }
      rig.Play();
      ASSERT_TRUE(slot);
      EXPECT_EQ(starter.inputOf(*slot), rig.pad.Get());
      EXPECT_EQ(slot->areaMap, rig.stage.state->CurrentArea());
      EXPECT_EQ(slot->player, &rig.player);
      EXPECT_EQ(slot->camera, rig.stage.state->camera.Get());
      EXPECT_NE(started(), before);
    }
  }
}

}  // namespace
