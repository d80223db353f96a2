#include "bosses/TarpoBoss.h"

#include "stage/EventRunner.h"
#include "stage/SceneStarter.h"

void TarpoBoss::Update() {
  if (talked || ++updates < 2) return;
  talked = StartSceneIfFree(
      [](const Handle<Controller>& input) { return new EventRunner(input, "Data\\Event\\TarpoEvent.dat"); });
}
