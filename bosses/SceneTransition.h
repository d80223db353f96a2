#pragma once
// A fade or wipe that an event scene runs over itself: the scene starts it,
// steps it once in each of its own updates until it is done, and draws it
// where its picture wants it. A new start replaces a running transition.
//
//   transition.Start(kSceneFade, 12);
//   ...
//   if (transition.Run()) { /* the screen is black: move on */ }
#include <cstdint>

#include "engine/Handle.h"
#include "engine/TransitionController.h"

enum SceneTransitionType : int { kSceneFade = 0, kSceneWipe = 1 };

class SceneTransition {
 public:
  static constexpr int kFrames = 40;

  // A new controller of that draw order, started as type over frames.
  void Start(int type, std::uint32_t drawOrder, int frames = kFrames);
  // One step of the running transition; true once it is over (its task
  // dead), which the step after the last frame is (the 41st of kFrames).
  // False when none runs.
  bool Run();
  // The transition as it stands; nothing when none is held.
  void Draw() const;
  // Lets go of the controller (a finished one is kept until then).
  void Drop() { controller.Release(); }
  bool Held() const { return static_cast<bool>(controller); }

  Handle<TransitionController> controller;
};
