/*
 * Shares the defeat rules of flattening kedamas. The stomped flag chooses the defeat picture: a
 * broom swing or a plain stomp sets it, while Knock clears it, cries and defeats.
 */
#include "actors/FlatteningKedama.h"

#include "engine/SoundManager.h"
#include "stage/GameState.h"

bool FlatteningKedama::Swing(Player& player) {
  stomped = 1;
  Defeat(Toward(player));
  return true;
}

bool FlatteningKedama::Stomp(Player& player) {
  StompScore(player);
  // A hip drop scores like a stomp but knocks the body away, with no bounce.
  if (player.state == kStateHipDrop) {
    Knock(Toward(player));
    return false;
  }
  stomped = 1;
  Defeat(Toward(player));
  StompBounce(player);
  return false;
}

bool FlatteningKedama::Knock(std::uint8_t facing) {
  gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  stomped = 0;
  return Defeat(facing);
}

void FlatteningKedama::Shot(std::uint8_t facing, std::uint8_t lob) {
  Knock(facing);
  // A lobbed shot scores 500, any other shot 100.
  gGameState->score += lob != 0 ? 500 : 100;
}

bool FlatteningKedama::Defeat(std::uint8_t facing) {
  ShowDefeat(facing, colour_, 0, stomped);
  state = kActorFinished;
  return true;
}
