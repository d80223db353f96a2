// The engine's input and sound as the game wires them: App polls the
// devices before the task pass, and the stand-in scene loops its track and
// plays its effect when OK is pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InputManager.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessInput.h"
#include "tests/engine/StandInScene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WaveBytes.h"
#include "tools/datagen/OggTune.h"

namespace {

class StandInSoundTest : public EngineTest {
 protected:
  StandInSoundTest() {
    for (const char* name : {"backdrop", "base", "glow", "card"})
      folder.Write(std::string("Img\\StandIn\\") + name + ".png", PngHeader(64, 64));
    folder.Write(StandInScene::kEffectPath, MakeWave(WaveShape{}));
    folder.Write(StandInScene::kTrackPath, EncodeOggTune(3 * kOggTuneRate, 5));
    StartEngine();
    const std::uint8_t keyTable[] = {0, 200, 0, 208, 0, 203, 0, 205, 0, 44, 0, 45, 0, 42, 0, 157};
    gInputManager->SetupPad(keyTable, 500, 500, 8);
    gTaskManager->Add(new StandInScene);
  }

  std::vector<std::string> Plays() { return HeadlessAudioDevice::Current()->Log().Lines("play "); }
  void HoldZ(bool down) { HeadlessInputDevices::Current()->SetKey(44, down); }
};

TEST_F(StandInSoundTest, TheTrackLoopsAndOkPlaysTheEffect) {
  engine->Update(1);
  const std::string track = "play Music\\StandIn\\loop.ogg loop";
  const std::string effect = "play Sound\\StandIn\\beep.wav once";
  EXPECT_EQ(Plays(), std::vector<std::string>{track});

  HoldZ(true);
  engine->Update(3);  // pressed in the first update only
  HoldZ(false);
  engine->Update(1);
  HoldZ(true);
  engine->Update(1);
  EXPECT_EQ(Plays(), (std::vector<std::string>{track, effect, effect}));
  EXPECT_TRUE(gInputManager->GetPad()->IsDown(4));
}

}  // namespace
