#include "bosses/TarpoBoss.h"

#include "stage/EventRunner.h"
#include "stage/Player.h"
#include "stage/SceneStarter.h"

void TarpoBoss::Update() {
  if (updates == 2 || ++updates != 2) return;
  InstallScene(new EventRunner(StageController(*player), "Data\\Event\\TarpoEvent.dat"));
}
