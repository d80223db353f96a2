#pragma once
// The front-end scenes on a headless engine: their pictures exist, the live
// pad has the default key table, and keys are pressed for one update.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/headless/HeadlessInput.h"
#include "frontend/Config.h"
#include "tests/support/EngineFixture.h"

class FrontEndTest : public EngineTest {
 protected:
  // DirectInput key codes of the default table.
  static constexpr std::uint8_t kKeyUp = 200;
  static constexpr std::uint8_t kKeyDown = 208;
  static constexpr std::uint8_t kKeyZ = 44;  // OK
  static constexpr std::uint8_t kKeyX = 45;  // cancel

  FrontEndTest() {
    for (const char* path :
         {"Img\\logo.png", "Img\\TitleLogo.png", "Img\\char.png", "Img\\System\\END.png", "Img\\System\\shikaku.png",
          "Img\\StandIn\\backdrop.png", "Img\\StandIn\\base.png", "Img\\StandIn\\glow.png", "Img\\StandIn\\card.png"})
      folder.Write(path, PngHeader(64, 64));
    // The stage's pictures, for the stages that the scenes start.
    std::ifstream table(std::string(QDV_SOURCE_DIR) + "/stage/assets.txt");
    std::string line;
    while (std::getline(table, line)) {
      std::istringstream words(line);
      std::string kind, path;
      if (words >> kind >> path && kind == "image") folder.Write(path, PngHeader(64, 64));
    }
    StartEngine();
    Config config;
    config.SetDefaults();
    gInputManager->SetupPad(config.keys.Data(), config.threshold, config.threshold, 8);
  }

  // Holds the key for one update, then lets it go for one.
  void Press(std::uint8_t key) {
    HeadlessInputDevices::Current()->SetKey(key, true);
    engine->Update();
    HeadlessInputDevices::Current()->SetKey(key, false);
    engine->Update();
  }
};
