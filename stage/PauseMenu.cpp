/*
 * Runs the pause screen a frame at a time. The constructor binds the pictures, places the item
 * quads and silences audio. SetBackdrop then takes a captured frame to show behind everything.
 * Update turns button presses into a selection and a PauseResult, and Draw paints the backdrop,
 * title and items in that order. The owner reads gameState->pauseResult once done is set.
 */
#include "stage/PauseMenu.h"

#include "engine/MusicManager.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

// Indices into the controller, matching the player's up, down, jump, action and pause buttons.
enum Button : int { kUp = 0, kDown = 1, kOk = 4, kCancel = 5, kPause = 6 };

constexpr std::uint32_t kItemColour = 0xFF777777;
constexpr std::uint32_t kBackdropColour = 0x407F7FFF;
constexpr float kLeft = 192.0f;
constexpr float kRight = 448.0f;
// Eight neighbours two pixels round the centre, then the unshifted centre itself, drawn last.
constexpr float kBackdropOffsets[PauseMenu::kBackdropLayers][2] = {{-2, -2}, {0, -2}, {2, -2}, {2, 0}, {2, 2},
                                                                   {0, 2},   {-2, 2}, {-2, 0}, {0, 0}};

void BindPicture(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }

void PlaceItem(Sprite& quad, float bottom) {
  // Each item is 32 high above the given bottom: resume 200 to 232, quit 150 to 182, give up 100
  // to 132, all under the title at 300 to 332.
  quad.SetRect(kLeft, bottom + 32.0f, kRight, bottom);
  quad.SetColor(kItemColour);
}

}  // namespace

PauseMenu::PauseMenu(GameState* gameState, const Handle<Controller>& input) : gameState(gameState), input(input) {
  BindPicture(title, "Img\\System\\pause.png");
  BindPicture(resumeItem, "Img\\System\\resume.png");
  BindPicture(giveUpItem, "Img\\System\\giveup.png");
  BindPicture(quitItem, "Img\\System\\quit.png");
  PlaceItem(resumeQuad, 200.0f);
  PlaceItem(quitQuad, 150.0f);
  PlaceItem(giveUpQuad, 100.0f);
  Sprite titleQuad(kLeft, 332.0f, kRight, 300.0f);
  title.Upload(titleQuad);
  gMusicManager->Pause();
  gSoundManager->Stop();
}

void PauseMenu::SetBackdrop(const Handle<Texture>& frame) {
  for (int k = 0; k < kBackdropLayers; ++k) {
    const float dx = kBackdropOffsets[k][0];
    const float dy = kBackdropOffsets[k][1];
    backdrop[k].SetTexture(frame, 1, 0);
    // The 640 by 480 screen shifted by (dx, dy); the first layer, (-2, -2), spans left -2, top
    // 478, right 638, bottom -2.
    Sprite layer(dx, 480.0f + dy, 640.0f + dx, dy);
    layer.SetColor(kBackdropColour);
    backdrop[k].Upload(layer);
  }
}

void PauseMenu::Update() {
  auto pressed = [this](int button) { return input->IsPressed(button); };
  auto move = [this](int row) {
    gSoundManager->Play("Sound\\cursor.wav", 0, 0, false);
    selection = row;
  };
  // Up and down wrap round: resume, quit, give up.
  int chosen = 0;
  switch (selection) {
    case kRowResume:
      // Both moves can run in one frame and the later one wins, so up and down together from
      // resume end on quit.
      if (pressed(kUp)) move(kRowGiveUp);
      if (pressed(kDown)) move(kRowQuit);
      if (pressed(kOk)) chosen = kPauseResume;
      break;
    case kRowQuit:
      if (pressed(kUp)) move(kRowResume);
      if (pressed(kDown)) move(kRowGiveUp);
      if (pressed(kOk)) chosen = kPauseQuit;
      break;
    default:
      if (pressed(kUp)) move(kRowQuit);
      if (pressed(kDown)) move(kRowResume);
      if (pressed(kOk)) chosen = kPauseGiveUp;
      break;
  }
  if (pressed(kCancel) || pressed(kPause)) chosen = kPauseResume;
  // Zero means no choice this frame, since every PauseResult is at least 1.
  if (chosen == 0) return;
  gameState->pauseResult = chosen;
  // Resumed once, however many buttons asked for it in this frame.
  if (chosen == kPauseResume) gMusicManager->Resume();
  done = 1;
}

void PauseMenu::Draw() {
  for (Drawable& layer : backdrop) layer.Render(0, 0);
  title.Render(0, 0);
  struct Item {
    Drawable& picture;
    Sprite& quad;
    int row;
  };
  Item items[] = {
      {resumeItem, resumeQuad, kRowResume}, {giveUpItem, giveUpQuad, kRowGiveUp}, {quitItem, quitQuad, kRowQuit}};
  for (Item& item : items) {
    if (item.row != selection) {
      item.picture.Draw(item.quad, 0, 0);
      continue;
    }
    // The selected item is drawn from a 1.2 times copy in full white, and its stored grey quad is
    // left as it is, so the enlargement never builds up from frame to frame.
    Sprite chosen;
    item.quad.Scaled(chosen, 1.2f, 1.2f, false);
    chosen.SetColor(0xFFFFFFFF);
    item.picture.Draw(chosen, 0, 0);
  }
}
