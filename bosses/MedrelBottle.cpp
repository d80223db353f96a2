#include "bosses/MedrelBottle.h"

#include "bosses/MedrelScene.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"

MedrelBottle::MedrelBottle() : SceneTrigger(MakeScene<MedrelScene>) {
  medrel.SetTexture(gTextureManager->Get("Img\\boss\\medrel\\omedra_normal.png"), 0, 0);
  bottleTop.SetTexture(gTextureManager->Get("Img\\boss\\medrel\\bin_top_with_huta.png"), 0, 0);
}

void MedrelBottle::Update() {
  // Done once its scene has started, but kept in the map: finishing would
  // take it out, and its drawing with it.
  if (sceneStarted == 0 && StartWhenNear()) sceneStarted = 1;
}

void MedrelBottle::Draw() { DrawMedrelOnBottle(medrel, bottleTop); }
