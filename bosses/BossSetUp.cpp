/*
 * The three pre-fight helpers, each reading or writing the running stage.
 */
#include "bosses/BossSetUp.h"

#include "stage/EventRunner.h"
#include "stage/GameState.h"
#include "stage/SceneStarter.h"

bool StartBossTalk(const char* scriptPath) {
  return StartSceneIfFree([scriptPath](const Handle<Controller>& input) { return new EventRunner(input, scriptPath); });
}

void StoreRestartPoint(const Player& player) {
  gGameState->restartArea = gGameState->currentArea;
  // Going through int first truncates each float toward zero before it is stored unsigned.
  gGameState->restartX = static_cast<unsigned int>(static_cast<int>(player.left));
  gGameState->restartY = static_cast<unsigned int>(static_cast<int>(player.bottom));
}

Handle<MersenneTwister> MakeBossRandom() { return gGameState->MakeRandom(0, 0); }
