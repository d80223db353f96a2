/*
 * The bomb block starts the shared bomb timer once, until Reset arms it again. Each bomb-timer
 * block wraps a solid bouncing block and a ghost block. It copies its own cell into both forms,
 * then forwards collisions and hits to the form in use. Update picks the form by whether the timer
 * is stopped and shows the seconds while it runs.
 */
#include "stage/BombBlocks.h"

#include "engine/TextureManager.h"
#include "stage/BounceBlocks.h"
#include "stage/GameState.h"

BombBlock::BombBlock() : TwoStateBlock("Img/Field/BombBlock.png", "Img/Field/BombFix.png") {}

void BombBlock::Fire() {
  // armed makes Fire one-shot: later hits neither change the picture nor restart the timer until
  // Reset.
  if (armed == 0) return;
  ShowUsed();
  armed = 0;
  gGameState->bombTimer.Start();
}

bool BombBlock::HitFromBelow() {
  // The bounce starts on every hit from below, whether or not the block is armed.
  bounce.Start(*this);
  Fire();
  return true;
}

void BombBlock::FrontHit() { Fire(); }

void BombBlock::Reset() {
  armed = 1;
  ShowFresh();
}

BombGhostBlock::BombGhostBlock() { drawable.SetTexture(gTextureManager->Get("Img/Field/BombNo.png"), 1, 0); }

void BombGhostBlock::Draw(float x, float y) {
  sprite.SetRect(x, y + 32.0f, x + 32.0f, y);
  sprite.SetAlpha(127);
  drawable.Draw(sprite, 0, 0);
}

BombTimerBlock::BombTimerBlock(bool solidWhileIdle)
    : solidForm(new BounceBlock("Img/Field/BombFix.png", 1)),
      ghostForm(new BombGhostBlock),
      current(nullptr),
      solidWhileIdle(solidWhileIdle) {
  current = IdleForm();
  digits.SetLayout(18.0f, 18.0f, BitmapText::kCentre);
  // Takes the idle form's solidity so the value read directly is right before the first Update.
  solidity = current->solidity;
}

Block& BombTimerBlock::Current() {
  for (Block* form : {solidForm.Get(), ghostForm.Get()}) {
    form->column = column;
    form->row = row;
    form->code = code;
  }
  return *current;
}

void BombTimerBlock::Update() {
  Block& previous = Current();
  // What the movement code and enemies read directly follows the form one
  // frame late.
  solidity = previous.solidity;
  bumped = previous.bumped;
  dangerSides = previous.dangerSides;
  landingKind = previous.landingKind;
  // While the timer is stopped the idle form is used (solid for code 81, ghost for code 97); while
  // it runs, the other form is used.
  if (gGameState->bombTimer.stopped != 0) {
    current = IdleForm();
    showSeconds = 0;
  } else {
    current = solidWhileIdle ? ghostForm.Get() : solidForm.Get();
    showSeconds = 1;
  }
  current->Update();
}

void BombTimerBlock::Draw(float x, float y) {
  current->Draw(x, y);
  if (showSeconds == 0) return;
  // Seconds 0 is drawn as 1; from Seconds 9 (shown as 10) nothing is drawn.
  const int shown = gGameState->bombTimer.Seconds() + 1;
  if (shown >= 10) return;
  digits.SetNumber(shown, 0, '0');
  digits.Draw(x + 16.0f, y + 7.0f, solidWhileIdle ? 0x7FFFFFFFu : 0xFFFFFFFFu, nullptr);
}

void BombTimerBlock::Reset() {
  // Reset leaves the timer alone; the next Update picks the form again from the timer's state.
  current = IdleForm();
  showSeconds = 0;
}
