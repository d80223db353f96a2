#pragma once
// How the stage's actors and the player start a scene in the running stage
// (gGameState): the stage runs the scene of its current map's slot instead of
// play from the next frame on, until the scene finishes.
//
//   InstallScene(new EventRunner(StageController(*player), "Data\\Event\\..."));
#include "engine/Controller.h"
#include "engine/Handle.h"
#include "stage/EventScene.h"

class Player;

// The controller that drives the stage: the player's saved input while the
// player is frozen, else its input. A scene started by one who froze the
// player first must take this one: the frozen player's own controller holds
// no button, so a script given it would wait for ever at a plain Wait.
const Handle<Controller>& StageController(const Player& player);

// Puts the scene (taking it over) into the slot of the current map, whose
// old scene is dropped, and links it to that map, the player and the camera.
void InstallScene(EventScene* scene);
