#include "bosses/BossDefeat.h"

#include "bosses/BossPhase.h"
#include "engine/MusicManager.h"
#include "engine/TextureManager.h"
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

void HandOverToCourseClear() {
  RaiseBossClearFlags();
  StoreCourseClearPictures();
}

void StoreCourseClearPictures() {
  gGameState->screenPicture1 = gTextureManager->CaptureScreen(0, 0, false);
  gGameState->screenPicture2 = gTextureManager->CaptureScreen(41, 50, true);
}

void RaiseBossClearFlags() {
  gGameState->goalFlag = 1;
  gGameState->bossClear = 1;
}
