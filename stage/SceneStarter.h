#pragma once
// How the stage's actors and the player start a scene in the running stage
// (gGameState): the stage runs the scene of its current map's slot instead of
// play from the next frame on, until the scene finishes.
//
//   if (StartSceneIfFree([](const Handle<Controller>& input) {
//         return new EventRunner(input, "Data\\Event\\...");
//       }))
//     phase = kTalking;
//
// The slot holds one scene at a time and a running scene is never dropped:
// a starter that finds it taken (another actor started a scene earlier in
// the same frame) keeps its state and asks again in its next update, which
// comes once that scene has finished.
#include <functional>

#include "engine/Controller.h"
#include "engine/Handle.h"
#include "stage/EventScene.h"

class Player;

// The controller that drives the stage: the player's saved input while the
// player is frozen, else its input. A scene started by one who froze the
// player first must take this one: the frozen player's own controller holds
// no button, so a script given it would wait for ever at a plain Wait.
const Handle<Controller>& StageController(const Player& player);

// Builds a scene for the slot from the stage's controller.
using SceneMaker = std::function<EventScene*(const Handle<Controller>& input)>;

// When the current map's slot is empty: builds the scene with make (given
// StageController of the stage's player), installs it as InstallScene does
// and answers true. When the slot is taken: builds nothing, changes nothing
// and answers false. A scene may load pictures and files as it is built, so
// it is built only once the slot is known to be free.
bool StartSceneIfFree(const SceneMaker& make);

// Puts the scene (taking it over) into the slot of the current map, whose
// old scene is dropped, and links it to that map, the player and the camera.
// Only for a running scene that hands its own slot to its successor: every
// other starter goes through StartSceneIfFree.
void InstallScene(EventScene* scene);
