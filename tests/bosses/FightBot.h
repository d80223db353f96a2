#pragma once
// A player who fights a boss through the pad, for the live runs of the
// record-and-replay harness (tests/stage/ReplayHarness.h): the buttons of
// each update come from the stage as it stands before that update, so the
// run is recorded by the Pad like a person's and must play back exactly.
//
//   const ReplayRun live = PlayLive(runner, 20, FightThroughPad(runner, TarpoTactics(runner), false),
//                                   kFrames, options);
#include <functional>
#include <vector>

#include "engine/PadFrame.h"
#include "stage/StageScene.h"
#include "tests/stage/ReplayHarness.h"
#include "tests/support/stage/StageRunner.h"

// The boss's own part: what to hold in an update of play.
using Tactics = std::function<PadFrame(StageScene& scene)>;

// The input of a whole fight: nothing in the intro, button 7 held while a
// scene runs (each wait of the talk passed in a frame), OK pressed every
// other frame in the course clear (its tally is confirmed once it counts
// presses), and the tactics in play. With missFirst play is left to
// untilMiss until the player's first miss (a life lost); an empty untilMiss
// holds nothing, so that the boss gets one hit in before the fight (a boss
// whose body does no harm needs a player who walks into harm). A fight that
// is itself a scene (inScene: the flying stage) gets the tactics while its
// scene runs, once it is to be fought.
InputScript FightThroughPad(StageRunner& runner, Tactics tactics, bool missFirst, Tactics untilMiss = nullptr,
                            bool inScene = false);

// Kelvra's jump from a standstill with the jump button held, as a stage
// plays it on a flat floor: the height of her box's bottom above the floor
// after each update, from the one that reads the press until she stands
// again (the last entry 0). Measured once per program in a stage of the
// runner (before the runner's own stage starts: this one replaces it).
const std::vector<float>& StandingJump(StageRunner& runner);
