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

class EventScript;

// Writes the stand-in world (every stage folder and event script, as the
// game data holds them) into the runner's base folder, and the bench's copy
// of every arena over the world's stage of its cell.
void WriteBenchWorld(StageRunner& runner);

// The first actor of the scene's current map that is a T, or null.
template <class T> T* FindActor(StageScene& scene) {
  T* found = nullptr;
  scene.gameState.CurrentArea()->actors.ForEach([&found](Actor& actor) {
    if (found == nullptr) found = dynamic_cast<T*>(&actor);
  });
  return found;
}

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
  // Whether the scene slot holds a talk on the script of that path (as
  // the stage's folder stores it, such as "Data/Event/TarpoEvent.dat").
  bool TalkRuns(const std::string& scriptPath);
  // Whether the script reads the file of that path (as TalkRuns names it).
  bool ScriptIs(const EventScript& script, const std::string& scriptPath);
  // The player's box with its bottom-left corner at (left, bottom), after
  // an update that moved it by (dx, dy), in the motion state: as a contact
  // slot judges it. Over a boss's box (left, top): coming down on its left
  // part a quarter tile in, half a tile a frame, diving or not; beside it:
  // walking into its left side an eighth of a tile, at its bottom.
  void HeroMoved(float left, float bottom, float dx, float dy, int state);
  void HeroStomping(float bossLeft, float bossTop, bool diving);
  void HeroAtSide(float bossLeft, float bossBottom);
  // A miss (the death flag set, the player unprotected) and the frames
  // until play resumes; whether it did.
  bool Miss();
  // Whether the stage has been handed to the boss course clear: the goal
  // and boss-clear flags, both pictures, the course clear running.
  bool HandedOver();

  // The first actor of the current map that is a T; throws when none is.
  template <class T> T& Boss() {
    T* found = FindActor<T>(Scene());
    if (found == nullptr) throw std::runtime_error("no such boss in the current map");
    return *found;
  }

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
