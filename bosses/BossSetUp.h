#pragma once
// What a boss does before its fight: its conversation, the restart point
// and its random generator. All three act on the running stage
// (gGameState).
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"

class Player;

// Starts the boss's conversation: an EventRunner on the script (a path in
// Data\Event) installed through StartSceneIfFree, so the runner is given the
// stage's controller, which is the saved input when the boss froze the
// player first. Answers false when the scene slot is taken: nothing was
// made or changed, and the boss keeps its phase and asks again in its next
// update, which comes once the running scene has finished.
bool StartBossTalk(const char* scriptPath);

// The restart point after a miss: the current area and the player's box
// left and bottom, each truncated toward zero to a whole tile. The player
// then reappears inside the arena without a second conversation.
void StoreRestartPoint(const Player& player);

// The fight's only source of randomness: GameState::MakeRandom(0, 0), a
// generator seeded from the play state, so that a replay repeats the fight.
// A boss draws every choice from it, never from a clock or rand.
Handle<MersenneTwister> MakeBossRandom();
