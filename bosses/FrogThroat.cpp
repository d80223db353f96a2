/*
 * Runs the frog's throat as a fixed-screen actor that counts strikes and, once beaten, starts
 * FrogScene. Defeat records each strike and lowers hitsLeft. Update wakes or parks the throat by
 * its distance to the view, times the reaction a strike starts, and steps both animation cycles.
 * Draw shows the struck cycle while reacting and the idle cycle otherwise.
 */
#include "bosses/FrogThroat.h"

#include "actors/Kedama.h"
#include "bosses/FrogScene.h"
#include "engine/GraphicsDevice.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/SceneStarter.h"

namespace {

constexpr int kIdleEvery = 12;
const char* const kIdlePaths[4] = {"Img\\boss\\brisel\\nodo_01.png", "Img\\boss\\brisel\\nodo_02.png",
                                   "Img\\boss\\brisel\\nodo_01.png", "Img\\boss\\brisel\\nodo_04.png"};
const char* const kStruckPaths[8] = {"Img\\boss\\brisel\\nodo_01.png", "Img\\boss\\brisel\\nodo_02.png",
                                     "Img\\boss\\brisel\\nodo_03.png", "Img\\boss\\brisel\\nodo_02.png",
                                     "Img\\boss\\brisel\\nodo_01.png", "Img\\boss\\brisel\\nodo_04.png",
                                     "Img\\boss\\brisel\\nodo_05.png", "Img\\boss\\brisel\\nodo_04.png"};

}  // namespace

FrogThroat::FrogThroat() : idleFrame(idle.Begin()), struckFrame(struck.Begin()) {
  state = kActorActive;
  for (int i = 0; i < 4; ++i) idle.frames[i].SetTexture(gTextureManager->Get(kIdlePaths[i]), 0, 0);
  for (int i = 0; i < 8; ++i) struck.frames[i].SetTexture(gTextureManager->Get(kStruckPaths[i]), 0, 0);
}

void FrogThroat::SetPosition(int column, int row) { Actor::SetPosition(column, row); }

void FrogThroat::Update() {
  ++frameCounter;
  // A waiting throat wakes within 1.5 of the view, but a parked one falls back to waiting only
  // beyond 1.2.
  if (state == kActorWaiting && IsNearView(left, top, right, bottom, 1.5f)) state = kActorActive;
  if (state == kActorParked && !IsNearView(left, top, right, bottom, 1.2f)) state = kActorWaiting;
  if (state != kActorActive) return;
  if (reacting != 0) {
    ++reactionCounter;
    // A defeated throat keeps the counter pinned at kSceneDelay, so every later frame retries the
    // scene. It parks only once StartSceneIfFree succeeds, so a busy scene slot just delays
    // FrogScene.
    if (defeated != 0 && reactionCounter > kSceneDelay) {
      reactionCounter = kSceneDelay;
      if (StartSceneIfFree([](const Handle<Controller>& input) { return new FrogScene(input); })) state = kActorParked;
    } else if (defeated == 0 && reactionCounter > kCalmFrames) {
      reacting = 0;
      reactionCounter = 0;
    }
  }
  // The idle cycle steps every 12th frame and the struck cycle every frame. Both advance whichever
  // one Draw shows.
  if (frameCounter % kIdleEvery == 0) idleFrame.Next();
  struckFrame.Next();
}

// Fixed on the screen, whatever the camera.
void FrogThroat::Draw() {
  if (state != kActorActive) return;
  // Fixed screen coordinates: the camera is never read.
  Sprite quad(384.0f, 448.0f, 512.0f, 384.0f);
  Drawable& frame = reacting != 0 ? struckFrame.Current() : idleFrame.Current();
  frame.Draw(quad, 0, 0);
}

bool FrogThroat::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  return KedamaGetBody(state, left, top, right, bottom, centreX, outLeft, outRight, outTop, outBottom);
}

void FrogThroat::Reset() {
  reacting = defeated;
  // A defeated throat keeps its counter, so the scene delay already run is not started over.
  if (defeated == 0) reactionCounter = 0;
  carried = 0;
}

bool FrogThroat::Defeat(std::uint8_t) {
  // The reaction counter is left alone, so a strike during a reaction does not lengthen its 120
  // frames.
  reacting = 1;
  gGraphicsDevice->StartShake(3, 5, 60);
  hitsLeft -= 1;
  if (hitsLeft <= 0) defeated = 1;
  return true;
}
