/*
 * Plays a pipe passage as four phases driven by Update. Sinking and rising count frames in
 * counter, while fading out and wiping in wait for their TransitionController to die. The
 * constructor copies the request and its exit from GameState before anything changes. MoveToExit
 * runs once, at the end of the fade, to switch the area, place the player and reset the target
 * map. Draw paints the map and then either the player partly out of a pipe or the running
 * transition.
 */
#include "stage/PipeWarp.h"

#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"

namespace {

constexpr std::uint32_t kTransitionOrder = 255;
constexpr int kFade = 0;
constexpr int kWipe = 1;
constexpr const char* kPipeSound = "Sound\\pipeWarp.wav";

// The folder prefix of a form's pipe pictures; null when it has none. The
// dark form has pictures of its own, bound like the others' (a quad with no
// texture would show a bare box); free flight draws no figure in the pipe.
const char* PicturePrefix(int form) {
  switch (form) {
    case kFormNormal: return "Img\\Kelvra\\n_";
    case kFormOrb: return "Img\\Kelvra\\h_";
    case kFormBroom: return "Img\\Kelvra\\b_";
    case kFormDark: return "Img\\Kelvra\\r_";
    default: return nullptr;
  }
}

// The player's shots are items too, so they vanish with the rest.
void EmptyItemsAndEffects(AreaMap& map) {
  map.effects.Clear();
  map.items.clear();
}

}  // namespace

PipeWarp::PipeWarp(GameState* gameState)
    : gameState(gameState),
      fadeOut(new TransitionController(kTransitionOrder)),
      wipeIn(new TransitionController(kTransitionOrder)),
      sourceColumn(gameState->warpColumn),
      sourceRow(gameState->warpRow),
      sourceUp(gameState->warpUp) {
  const Player& player = gameState->player;
  if (const char* prefix = PicturePrefix(player.form)) {
    standPicture.SetTexture(gTextureManager->Get(std::string(prefix) + "stand.png"), 0, 0);
    jumpPicture.SetTexture(gTextureManager->Get(std::string(prefix) + "jump.png"), 0, 0);
  }
  const int link = gameState->warpRequest;
  // A link outside 0 to kPipeLinks falls back to a default PipeExit.
  const PipeExit exit = link >= 0 && link <= GameState::kPipeLinks ? gameState->pipeExits[link] : PipeExit{};
  exitArea = exit.area;
  exitColumn = exit.column;
  exitRow = exit.row;
  exitUp = exit.exitUp;
  centreX = player.CentreX();
  facing = player.facing != 0 ? 1.0f : 0.0f;
  gSoundManager->Stop();
}

void PipeWarp::Update() {
  // The checks run in sequence, so a phase begins in the same frame the one before it ends;
  // counter must reach 31 before the fade starts.
  if (phase == kSinking && counter > kPipeFrames) {
    phase = kFadingOut;
    counter = 0;
    fadeOut->Start(kFade, kTransitionFrames);
    gSoundManager->Play(kPipeSound);
  }
  if (phase == kFadingOut) {
    fadeOut->Update();
    if (fadeOut->IsDead()) MoveToExit();
  }
  if (phase == kWipingIn) {
    wipeIn->Update();
    if (wipeIn->IsDead()) {
      counter = 0;
      phase = kRising;
      // The new area's music starts only after the wipe, and only when it differs; when it is the
      // same, the old music was never stopped.
      if (musicChanged != 0) gMusicManager->Play(gameState->CurrentArea()->musicPath);
    }
  }
  if (phase == kRising && counter > kPipeFrames) {
    gameState->warpRequest = 0;
    gSoundManager->Play(kPipeSound);
    done = 1;
  }
  counter += 1;
}

void PipeWarp::MoveToExit() {
  AreaMap& source = *gameState->CurrentArea();
  AreaMap& target = gameState->areas[exitArea];
  musicChanged = target.musicPath != source.musicPath ? 1 : 0;
  // Old music stops at the switch; the new track waits for the end of the wipe.
  if (musicChanged != 0) gMusicManager->Stop();
  EmptyItemsAndEffects(source);
  gameState->currentArea = exitArea;

  Player& player = gameState->player;
  // The box is centred on exitColumn: for column 12 and width 0.75 it spans 11.625 to 12.375.
  player.left = static_cast<float>(exitColumn) - player.width / 2.0f;
  player.right = static_cast<float>(exitColumn) + player.width / 2.0f;
  // A ceiling exit hangs the box from exitRow and leaves it falling. A floor exit stands it on top
  // of the row: row 5 gives bottom 6 and top 7.75.
  if (exitUp != 0) {
    player.top = static_cast<float>(exitRow);
    player.bottom = player.top - pictureHeight;
    player.state = kStateInAir;
    player.mode = kModeAirborne;
  } else {
    player.bottom = static_cast<float>(exitRow + 1);
    player.top = player.bottom + pictureHeight;
    player.state = kStateWalking;
    player.mode = kModeOnGround;
  }
  player.crouching = 0;
  player.vx = 0.0f;
  player.vy = 0.0f;
  player.DropCarried();
  // The camera follows only after the area and box are set, so it frames the exit.
  gameState->camera->FollowPlayer();

  phase = kWipingIn;
  counter = 0;
  centreX = player.CentreX();
  wipeIn->Start(kWipe, kTransitionFrames);

  target.ResetBlocks();
  EmptyItemsAndEffects(target);
  target.actors.ForEach([](Actor& actor) { actor.Reset(); });
  // The map is emptied again after the actors' resets, so nothing they leave in items or effects
  // survives into the new view.
  EmptyItemsAndEffects(target);
  target.bullets.clear();
}

void PipeWarp::Draw() {
  gameState->DrawMap(false);
  const float shown = static_cast<float>(counter) / static_cast<float>(kPipeFrames);
  switch (phase) {
    case kSinking: DrawPlayer(sourceRow, sourceUp, 1.0f - shown); break;
    case kRising: DrawPlayer(exitRow, exitUp, shown); break;
    case kFadingOut:
      fadeOut->Draw();
      fadeOut->Draw();
      break;
    case kWipingIn:
      wipeIn->Draw();
      wipeIn->Draw();
      break;
    default: break;
  }
}

// shown: the part of the body out of the pipe, 0 to 1.
void PipeWarp::DrawPlayer(int row, std::uint8_t ceiling, float shown) {
  Drawable& picture = ceiling != 0 ? jumpPicture : standPicture;
  if (!picture.GetTexture()) return;
  const Camera& camera = *gameState->camera;
  // At 32 pixels a tile the picture is two tiles wide round centreX: centreX 12 with viewX 10
  // gives 32 to 96.
  const float left = (centreX - 1.0f - camera.viewX) * 32.0f;
  const float right = (centreX + 1.0f - camera.viewX) * 32.0f;
  Sprite quad;
  if (ceiling != 0) {
    // The lower part of the body hangs out of the pipe.
    const float top = (static_cast<float>(row) - camera.viewY) * 32.0f;
    // At shown 1 the quad is 1.75 tiles (56 pixels) tall, and the texture runs from 0.125 to 1,
    // the lower 56 of the picture's 64 pixel rows, so nothing is stretched.
    quad.SetRect(left, top, right, top - shown * pictureHeight * 32.0f);
    quad.texRect.top = 1.0f - shown * bodyFraction;
    quad.texRect.bottom = 1.0f;
    if (gameState->player.form == kFormBroom) quad.Scaled(quad, 2.0f, 1.0f, true);
  } else {
    // The upper part of the picture stands out of the pipe.
    const float bottom = (static_cast<float>(row) + 1.0f - camera.viewY) * 32.0f;
    // The quad grows up to 64 pixels while the texture shows only its top part, rows 0 to shown.
    quad.SetRect(left, bottom + shown * 64.0f, right, bottom);
    quad.texRect.top = 0.0f;
    quad.texRect.bottom = shown;
  }
  if (facing == 0.0f) quad.Scaled(quad, -1.0f, 1.0f, true);
  picture.Draw(quad, 0, 0);
}
