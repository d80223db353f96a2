#pragma once
// The front-end scenes on a headless engine: every picture and sound of the
// game's asset tables exists (so a path missing from the tables fails), the
// live pad has the default key table, and keys are pressed for one update.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "bosses/ActorKinds.h"
#include "engine/headless/HeadlessInput.h"
#include "frontend/Config.h"
#include "stage/ActorFactory.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WaveBytes.h"

class FrontEndTest : public EngineTest {
 protected:
  // DirectInput key codes of the default table.
  static constexpr std::uint8_t kKeyUp = 200;
  static constexpr std::uint8_t kKeyDown = 208;
  static constexpr std::uint8_t kKeyZ = 44;  // OK
  static constexpr std::uint8_t kKeyX = 45;  // cancel

  FrontEndTest() {
    for (const char* table : {"engine", "stage", "frontend"}) WriteTableFiles(table);
    StartEngine();
    Config config;
    config.SetDefaults();
    gInputManager->SetupPad(config.keys.Data(), config.threshold, config.threshold, 8);
    RegisterActorKinds(gActorFactory);
  }

  // The pictures and sounds that the asset table of a source folder lists.
  void WriteTableFiles(const std::string& sourceFolder) {
    std::ifstream table(std::string(QDV_SOURCE_DIR) + "/" + sourceFolder + "/assets.txt");
    std::string line;
    while (std::getline(table, line)) {
      std::istringstream words(line);
      std::string kind, path;
      if (!(words >> kind >> path)) continue;
      if (kind == "image" || kind == "glyphs") folder.Write(path, PngHeader(64, 64));
      if (kind == "sound") folder.Write(path, MakeWave(WaveShape{}));
    }
  }

  // Holds the key for one update, then lets it go for one.
  void Press(std::uint8_t key) {
    HeadlessInputDevices::Current()->SetKey(key, true);
    engine->Update();
    HeadlessInputDevices::Current()->SetKey(key, false);
    engine->Update();
  }
};
