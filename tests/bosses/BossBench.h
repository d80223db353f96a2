#pragma once
// The bosses' test bench: a boss fight on the headless engine, in the
// bench's own copy of its arena (tests/bosses/stages, listed in kArenas of
// BossBench_fixture.cpp: one line per arena), played frame by frame as the stage
// plays it. The player is steered by a ScriptedPad; the frames counted are
// the updates of play, so frame 1 is the boss's first update.
//
//   BossBench bench;
//   bench.Start(20);                  // the intro passed, play begins
//   bench.Frame();                    // the boss's first update
//   TarpoBoss& tarpo = bench.Boss<TarpoBoss>();
//   bench.PassTalk();                 // button 7 held until play resumes
//
// Other fixtures of the bench: FightThroughPad (a bot steering a live,
// recorded run, FightBot.h) and JumpProfile (the player's standing jump).
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/PadFrame.h"
#include "stage/StageScene.h"
#include "tests/stage/ScriptedPad.h"
#include "tests/support/stage/StageRunner.h"

// Writes the stand-in world (every stage folder and event script, as the
// game data holds them) into the runner's base folder, and the bench's copy
// of every arena over the world's stage of its cell.
void WriteBenchWorld(StageRunner& runner);

class BossBench {
 public:
  BossBench();

  // A fresh stage of the arena, run until play begins.
  void Start(int stageId, int lives = 3);
  // One update with the buttons held (the pad moves before the scene), and
  // a drawn frame when asked.
  void Frame(PadFrame held = 0, bool draw = false);
  void Frames(int count, PadFrame held = 0);
  // Frames with the buttons held until done() holds (checked before each
  // frame), at most limit; the frames run.
  int FramesUntil(const std::function<bool()>& done, int limit, PadFrame held = 0);
  // Holds button 7 (a wait passed a frame) while the stage runs a scene
  // (the talk, once the boss has started it); the frames it took.
  int PassTalk(int limit = 2000);

  // The first actor of the current map that is a T; throws when none is.
  template <class T> T& Boss() {
    T* found = nullptr;
    State().CurrentArea()->actors.ForEach([&found](Actor& actor) {
      if (found == nullptr) found = dynamic_cast<T*>(&actor);
    });
    if (found == nullptr) throw std::runtime_error("no such boss in the current map");
    return *found;
  }

  // The player's miss (the death flag, unprotected), until play resumes
  // after the restart (at most limit frames); the frames it took.
  int Miss(int limit = 400);
  // The player's box at (x, y) (its lower left corner), as having moved by
  // (dx, dy) in its last update: for a boss's contact slot.
  void PlaceMoving(float x, float y, float dx, float dy);
  // The stage handed to the boss course clear: the goal and boss-clear
  // flags, both course-clear pictures, the course clear begun.
  bool HandedOver();

  StageScene& Scene() { return runner.Scene(); }
  GameState& State() { return runner.State(); }
  Player& Hero() { return runner.Hero(); }
  int Plays(const std::string& path) const { return runner.Plays(path); }

  StageRunner runner;
  Handle<ScriptedPad> pad;
};

// The objects of a list (a map's actors or bullets) that are a T, in order.
template <class T, class Base> std::vector<T*> OfKind(StageList<Base>& list) {
  std::vector<T*> found;
  list.ForEach([&found](Base& object) {
    if (auto* kind = dynamic_cast<T*>(&object)) found.push_back(kind);
  });
  return found;
}
