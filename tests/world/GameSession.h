#pragma once
// The whole game as one kept session: from the logo, a new game on slot 1,
// the opening stage, every cell of the world map, the ending, back to the
// title. Its script, tests/replays/game.keys, is a sibling of the key
// scripts: one step a line, '#' a comment, and the frames are the game's
// updates from the first one of the game scene on:
//
//   <frames> [button ...]   holds exactly these buttons for that many updates
//                           (the buttons as in a key script; none: nothing)
//   wait title|map|question|show
//                           holds nothing until the game shows the title's
//                           menu, the map waiting for a key, the replay
//                           question, or the ending's picture show
//   play NNNN[-NAME]        holds nothing until play begins in the stage just
//                           started (which must be that stage's cell, or the
//                           opening stage for 0099), then the frames of the
//                           stage's kept key script areaNNNN[-NAME].keys, as
//                           far as its kept replay holds them (.expect)
//
// so a stage recorded again carries into the whole game. What the session
// ends with is kept in game.expect: one line per stage played,
//   play 0010 result 1 score 69590 special 87 frames 941
// (as the map reads them after the stage), then "updates N" (from the logo
// to the title's menu at the end) and "total N" (the slot's total score).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/PadFrame.h"
#include "frontend/GameScenes.h"
#include "tests/world/KeptReplayFiles.h"

struct SessionStep {
  enum Kind { kHold, kWait, kPlay };
  Kind kind = kHold;
  int line = 0;
  PadFrame held = 0;  // kHold
  int frames = 0;     // kHold
  std::string what;   // kWait: title, map, question or show
  FixtureId part;     // kPlay
};

// Throws std::runtime_error naming the source and line of anything else.
std::vector<SessionStep> ReadSessionScript(const std::string& text, const std::string& sourceName);

// One stage played from the map, as the map read it when the stage ended.
struct StagePlay {
  FixtureId part;
  int line = 0;  // of the play step
  int result = 0;
  std::uint32_t score = 0;
  std::uint32_t specialScore = 0;
  std::uint32_t frames = 0;  // of the map's recording
};

struct SessionEnd {
  std::vector<StagePlay> plays;
  std::uint64_t updates = 0;
  std::uint32_t total = 0;
};

std::string FormatSessionEnd(const SessionEnd& end);
// Throws std::runtime_error naming the source and line of a bad line.
SessionEnd ParseSessionEnd(const std::string& text, const std::string& sourceName);
// "tools/replays.sh record game tests/replays/game.keys".
std::string RecordSessionCommand();

using GameSwitch = GameScene<FrontEndScenes>;

class GameSession {
 public:
  // hold: the buttons of the next update, pressed on the keyboard the live
  // pad reads; update: one update of the game (and a drawn frame, if the
  // owner draws). The game is a GameScene in the main list.
  GameSession(GameSwitch& game, const std::string& replayFolder, std::function<void(PadFrame)> hold,
              std::function<void()> update);

  // Plays the steps; throws std::runtime_error naming the step's line when
  // a wait is never met, a play begins in another stage or its stage does
  // not end with its key script.
  void Play(const std::vector<SessionStep>& steps, const std::string& sourceName);

  SessionEnd end;
  // Called after each update with the stage that runs (nullptr between
  // stages), and after each stage with how the map read it.
  std::function<void(const StageScene* stage)> afterUpdate;
  std::function<void(const StagePlay&)> stageEnded;

 private:
  void Update(PadFrame held);
  bool Shows(const std::string& what) const;
  void WaitFor(const std::string& what, int line, const std::string& sourceName);
  void PlayPart(const SessionStep& step, const std::string& sourceName);

  GameSwitch& game_;
  std::string folder_;
  std::function<void(PadFrame)> hold_;
  std::function<void()> update_;
  bool inStage_ = false;
  StagePlay current_;
  std::uint32_t lastTotal_ = 0;
};

// Each way a played stage differs from its kept replay's .expect (the
// frames, the result, the score and the special score; the ending's kept
// result 0, which only playback ends with, counts as 1 here), with the
// command that records it again.
std::vector<std::string> PartDifferences(const StagePlay& play, const std::string& replayFolder);

// The buttons of a frame as keyboard keys of the config key table (pairs of
// device and code, button 0 first), set in a key state of 256 bytes.
void PressKeys(PadFrame held, const std::uint8_t* keyTable, int buttons, std::uint8_t* keys);
