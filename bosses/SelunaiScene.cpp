/*
 * Plays the room change as two transitions. The constructor starts a fade, and Update runs it each
 * frame after updating the background and counting the frame. When the fade completes, SwitchRooms
 * moves everything and starts the wipe. When the wipe completes, the scene finishes and the boss
 * music starts.
 */
#include "bosses/SelunaiScene.h"

#include "bosses/AreaMove.h"
#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "stage/GameState.h"

namespace {

constexpr std::uint32_t kFadeOrder = 10;
constexpr std::uint32_t kWipeOrder = 12;

}  // namespace

SelunaiScene::SelunaiScene(const Handle<Controller>& input) : input(input) { transition.Start(kSceneFade, kFadeOrder); }

void SelunaiScene::Update() {
  areaMap->background.Update();
  CountFrame();
  // Nothing else happens until the running transition reports that it is through.
  if (!transition.Run()) return;
  if (stage == kFadingOut) {
    SwitchRooms();
    return;
  }
  finished = 1;
  transition.Drop();
  gMusicManager->Play(kMusic);
}

void SelunaiScene::SwitchRooms() {
  transition.Start(kSceneWipe, kWipeOrder);
  const PipeExit& exit = gGameState->pipeExits[kRoomLink];
  MoveSceneToArea(*this, exit.area, static_cast<float>(exit.column), static_cast<float>(exit.row));
  player->facing = 1;
  player->form = kFormFreeFlight;
  GameState& state = *gGameState;
  // A miss in the boss room restarts at the pipe exit, not in the area left behind.
  state.restartArea = state.currentArea;
  state.restartX = static_cast<unsigned int>(exit.column);
  state.restartY = static_cast<unsigned int>(exit.row);
  // The room's actors take their first step now: Selunai freezes the player
  // in free flight before the wipe shows her.
  areaMap->actors.ForEach([](Actor& actor) { actor.Update(); });
  EnterStage(kFadingIn);
  // Sound and music stop here, so the wipe runs in silence until Update starts the boss music.
  gSoundManager->Stop();
  gMusicManager->Stop();
}

void SelunaiScene::Draw() {
  DrawField(false);
  player->Draw(camera->viewX, camera->viewY);
  transition.Draw();
}
