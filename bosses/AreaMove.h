#pragma once
// How an event scene carries the player into another area of the running
// stage (gGameState) in its own Update, as a pipe warp does for play.
class EventScene;

// The area that holds the exit of a pipe link (1 to 16).
int PipeExitArea(int link);

// The scene moves with the player to area: the current area becomes it; its
// scene slot takes a share of the scene before the old area's slot lets go
// (the scene lives on, now held by the new slot, where the stage empties it
// once it has finished); the scene's map becomes the new one. The player
// lets go of what it carries (a body of the old area must not come along,
// unseen) and stands with its box centred on centreX and its bottom on
// bottom, still, facing left. The camera's offset goes back to 0 in its next
// update and it follows the player in the new area.
void MoveSceneToArea(EventScene& scene, int area, float centreX, float bottom);
