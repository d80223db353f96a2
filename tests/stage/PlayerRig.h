#pragma once
// A player on a map built from rows (the top row first), steered by a
// scripted pad, with the map's items run after it as in a play frame.
#include <string>
#include <vector>

#include "engine/headless/HeadlessAudio.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageFixture.h"

class PlayerRig {
 public:
  explicit PlayerRig(const std::vector<std::string>& rows) : player(stage.state->player) {
    BuildGrid(*stage.state, rows);
    pad.Reset(new ScriptedPad);
    player.input = pad;
  }

  void StandAt(float x, float y) {
    player.SetPosition(x, y);
    player.mode = kModeOnGround;
    player.state = kStateStanding;
  }
  void Frame(PadFrame held = 0) {
    pad->Hold(held);
    pad->Update();
    player.Update();
    stage.state->CurrentArea()->items.Walk([](ItemBase& item) {
      item.Update();
      return item.dead != 0;
    });
  }
  void Frames(int count, PadFrame held = 0) {
    for (int i = 0; i < count; ++i) Frame(held);
  }
  // How many lines of the sound card's log start with the text.
  int Log(const std::string& start) const {
    int count = 0;
    for (const std::string& logged : HeadlessAudioDevice::Current()->Log().Lines())
      if (logged.rfind(start, 0) == 0) ++count;
    return count;
  }

  EngineStage stage;
  Handle<ScriptedPad> pad;
  Player& player;
};

// An open field of the given size with a floor in row 0.
inline std::vector<std::string> Field(int height, char floor = '#', int width = 40) {
  std::vector<std::string> rows(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
  rows.back() = std::string(static_cast<size_t>(width), floor);
  return rows;
}
