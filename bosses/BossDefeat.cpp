/*
 * Ends a boss fight and clears the rest of its area, both through the running stage's current map.
 */
#include "bosses/BossDefeat.h"

#include "bosses/BossPhase.h"
#include "engine/MusicManager.h"
#include "stage/GameState.h"

void EndFight(int& phase, unsigned int& counter, bool clearBullets) {
  phase = kBossDefeat;
  if (clearBullets) gGameState->CurrentArea()->bullets.clear();
  gMusicManager->Stop();
  counter = 0;
}

void DefeatEveryOtherActor(const Actor& boss) {
  gGameState->CurrentArea()->actors.ForEach([&boss](Actor& actor) {
    if (!actor.self.Equals(boss.self)) actor.state = kActorFinished;
  });
}
