#pragma once
// A bot's look ahead at the player: a Player of its own, copied from the
// stage's, stepped with the buttons a plan would hold, over the live map's
// tiles. Only the ghost itself changes (and the sound log, with its jumps):
// the stage's play state is left as it is.
//
//   PlayerGhost ghost;
//   ghost.CopyFrom(hero);
//   for (int i = 0; i < 60; ++i) ghost.Step(Buttons({kButtonRight}));
#include "engine/Handle.h"
#include "engine/PadFrame.h"
#include "stage/Actor.h"
#include "stage/Player.h"
#include "tests/stage/ScriptedPad.h"

class PlayerGhost {
 public:
  PlayerGhost();

  // The player's box, motion, timers and ride, with the buttons it holds now
  // as the ghost's last frame (so that a held button is not a press).
  void CopyFrom(const Player& hero);
  // One update of the player with these buttons held.
  void Step(PadFrame held);

  Player body;

 private:
  Handle<ScriptedPad> pad_;
};
