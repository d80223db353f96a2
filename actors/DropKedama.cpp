/*
 * Runs a four-step cycle of hanging, dropping, resting and climbing. TouchPlayer starts the drop
 * when the player comes under it, and Update steps the current mode only while PlaysOn keeps it
 * active. The drop falls with gravity onto the first solid cell under either column, rests about a
 * second and climbs at 1/32 tile per frame back to its home row.
 */
#include "actors/DropKedama.h"

#include "engine/SoundManager.h"
#include "stage/GameState.h"

namespace {

const char* const kCrashSound = "Sound\\blockbreak.wav";

}  // namespace

DropKedama::DropKedama() : Kedama(1.984375f, 1.96875f) { Bind(picture, "Img\\Object\\k-black\\kedamaF.png"); }

void DropKedama::PlaceHome() {
  // Centred on the line between the columns x and x + 1.
  const float middle = static_cast<float>(x + 1);
  // Half of the body's width on each side of the middle line.
  left = middle - 0.9921875f;
  right = middle + 0.9921875f;
  bottom = static_cast<float>(y);
  top = bottom + height;
}

void DropKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  SetSize(1.984375f, 1.96875f);
  PlaceHome();
}

void DropKedama::Reset() {
  vy = 0.0f;
  counter = 0;
  state = kActorWaiting;
  mode = kHanging;
  PlaceHome();
}

void DropKedama::Update() {
  // Parking keeps the mode: one that fell out drops again once active.
  if (state != kActorFinished && PlaysOn(1.2f)) Step();
}

void DropKedama::Step() {
  switch (mode) {
    case kDropping: {
      // Gravity of 1/32 tile per frame, with the fall speed capped at 0.375 tile per frame.
      vy -= 1.0f / 32.0f;
      if (vy < -0.375f) vy = -0.375f;
      bottom += vy;
      const int row = static_cast<int>(bottom);
      // Only the two cells under the body stop it; the one beside the map's
      // last column is empty.
      if (row >= 0 && (GroundAt(static_cast<float>(x), row) || GroundAt(static_cast<float>(x + 1), row))) {
        mode = kResting;
        // Lands on top of the struck cell. Example: bottom 4.7 in row 4 snaps to 5.
        bottom = static_cast<float>(row + 1);
        vy = 0.0f;
        gSoundManager->Play(kCrashSound, 0, 0, false);
      }
      top = bottom + height;
      return;
    }
    case kResting:
      // A second crash sound plays on the fourth resting update after the landing sound.
      if (++counter == 4) gSoundManager->Play(kCrashSound, 0, 0, false);
      // The climb starts on the 61st resting update.
      if (counter > 60) {
        counter = 0;
        mode = kClimbing;
      }
      return;
    case kClimbing:
      bottom += 1.0f / 32.0f;
      // Stepping by 1/32 lands exactly on whole rows, so the bottom reaches the home row y and is
      // then held there.
      if (static_cast<int>(bottom) == y) {
        mode = kHanging;
        bottom = static_cast<float>(y);
      }
      top = bottom + height;
      return;
    default: return;  // hanging: the player's passing starts the drop
  }
}

void DropKedama::Draw() {
  if (state == kActorActive) DrawBody(picture, 128.0f, 128.0f, false, true);
}

bool DropKedama::TouchPlayer(Player& player) {
  // The drop starts when the player is within one tile beside the body on either side and the
  // player's top is below the kedama's top.
  if (mode == kHanging && left - player.right < 1.0f && player.left - right < 1.0f && top > player.top)
    mode = kDropping;
  if (!PlayerOverlaps(player)) return false;
  if (player.form == kFormDark) {
    Defeat(1);
    ContactScore(player);
  } else if (player.state == kStateHipDrop) {
    player.state = kStateInAir;
    player.mode = kModeAirborne;
    // The hip drop is turned into a bounce: the fall speed is halved and reversed, and the player
    // is put on top of the body.
    player.jumpHold = 10;
    player.vy *= -0.5f;
    player.bottom = top + player.vy;
    player.top = player.bottom + player.height;
  } else {
    Hurt(player);
  }
  return false;
}

bool DropKedama::Defeat(std::uint8_t facing) {
  gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  // The third argument asks for the big defeat effect.
  ShowDefeat(facing, kKedamaBlack, 1, 0);
  state = kActorFinished;
  return true;
}
