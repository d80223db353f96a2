/*
 * Pipe shooter cycle. Update steps the phases hidden, coming out, out and going back with one
 * shared counter, placing the body each frame through PlaceOut, and the out phase fires one
 * StraightBullet. Draw clips the picture to the part outside the pipe. Reset finishes a spawned
 * one at once, so only map-placed ones return after a reset.
 */
#include "actors/ShooterKedama.h"

#include "actors/LaunchBullet.h"
#include "actors/StraightBullet.h"
#include "stage/GameState.h"

namespace {

// Over the 60 counted updates of coming out or going back, steps of this size move the body one
// whole tile.
constexpr float kSixtieth = 0.016666668f;

}  // namespace

ShooterKedama::ShooterKedama(int ceiling, int spawned)
    : Kedama(1.0f, 0.875f), ceiling(static_cast<std::uint8_t>(ceiling)), spawned(static_cast<std::uint8_t>(spawned)) {
  Bind(picture, "Img\\Object\\k-green\\kedamaG1.png");
}

// Hidden (out 0) the floor kind's bottom is a quarter tile under its home
// row, the ceiling kind's top a quarter above the row over it; out (1) the
// body stands a whole tile further out, on the pipe's mouth side.
void ShooterKedama::PlaceOut(float out) {
  // Left at x + 0.5 puts the one-tile body's centre at x + 1, the same centre PlayerClose uses.
  const float left = static_cast<float>(x) + 0.5f;
  if (ceiling != 0) {
    const float top = static_cast<float>(y) + 1.25f - out;
    PlaceAt(left, top - height);
  } else {
    PlaceAt(left, static_cast<float>(y) - 0.25f + out);
  }
}

void ShooterKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  SetSize(1.0f, 0.875f);
  PlaceOut(0.0f);
}

void ShooterKedama::Reset() {
  if (spawned != 0) {
    state = kActorFinished;
    return;
  }
  counter = 0;
  state = kActorWaiting;
  phase = kHidden;
  carried = 0;
  PlaceAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) - 0.25f);  // the floor kind's; corrected when active
}

bool ShooterKedama::PlayerClose() const {
  const float centre = static_cast<float>(x) + 1.0f;
  // The player's whole box must lie within two tiles either side of the centre. With x 10 the
  // centre is 11, and the player is close only when left > 9 and right < 13.
  return player->left > centre - 2.0f && player->right < centre + 2.0f;
}

void ShooterKedama::Update() {
  // The counter runs in every state, so a kedama that waited long is already past 90 when it turns
  // active and can come out at once.
  ++counter;
  if (state == kActorFinished) return;
  if (state == kActorWaiting && NearView(1.5f)) {
    state = kActorActive;
    phase = kHidden;
  }
  if (state != kActorActive) return;
  if (phase == kHidden) {
    PlaceOut(0.0f);
    // It stays hidden while the player is close, however long the counter has run.
    if (counter > 90 && !PlayerClose()) {
      counter = 0;
      phase = kComingOut;
    }
  }
  if (phase == kComingOut) {
    // The counter runs from 0 to 61 here, so out overshoots one tile slightly on the last update;
    // the out phase then places it at exactly 1 in that same update.
    PlaceOut(static_cast<float>(counter) * kSixtieth);
    if (counter > 60) {
      counter = 0;
      phase = kOut;
    }
  }
  if (phase == kOut) {
    PlaceOut(1.0f);
    // It fires once, on the 60th update out, from the body's centre, at 1/16 tile per update along
    // the line to the player.
    if (counter == 60) {
      const float centreX = CentreX();
      const float centreY = (top + bottom) * 0.5f;
      LaunchBullet<StraightBullet>([&](StraightBullet& bullet) {
        bullet.SetImage("red.png", 16.0f, 16.0f, 0);
        bullet.SetBox(centreX, centreY, 0.25f, 0.25f);
        bullet.AimAtPlayer(1.0f / 16.0f, 0);
      });
    }
    // It stays out until the counter passes 120, about 60 updates after the shot.
    if (counter > 120) {
      counter = 0;
      phase = kGoingBack;
    }
  }
  if (phase == kGoingBack) {
    // This mirrors coming out, ending just under 0; the hidden phase places it at 0 on the next
    // update.
    PlaceOut(1.0f - static_cast<float>(counter) * kSixtieth);
    if (counter > 60) {
      // A boss-made one finishes after its first cycle instead of hiding again.
      if (spawned != 0) {
        state = kActorFinished;
      } else {
        counter = 0;
        phase = kHidden;
      }
    }
  }
}

// Only the part of the picture outside the pipe shows: the quad is cut at
// the pipe's mouth, and the texture with it.
void ShooterKedama::Draw() {
  if (state != kActorActive || phase == kHidden) return;
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  // The quad is 64 pixels wide and centred on the body, and is skipped when it lies wholly outside
  // the 640-pixel view width.
  const float x0 = (CentreX() - viewX) * 32.0f - 32.0f;
  const float x1 = x0 + 64.0f;
  if (x1 < 0.0f || x0 > 640.0f) return;
  float y0, y1;
  if (ceiling != 0) {
    // The edge at the pipe's mouth stays fixed while the other edge follows the body. In both
    // kinds shown works out to (24 + 32 × out) / 64: 0.375 at out 0 and 0.875 fully out.
    y0 = (static_cast<float>(y) - viewY) * 32.0f;
    y1 = (top - viewY) * 32.0f - 64.0f;
  } else {
    y1 = (static_cast<float>(y) + 1.0f - viewY) * 32.0f;
    y0 = (bottom - viewY) * 32.0f + 64.0f;
  }
  const float shown = (y0 - y1) / 64.0f;
  // The negated test also stops on NaN, not only on zero or a negative share.
  if (!(shown > 0.0f)) return;
  Sprite sprite;
  // It faces the player, mirrored unless the player's left is less than the body's.
  const bool mirrored = !(player->left < left);
  sprite.SetRect(mirrored ? x1 : x0, y0, mirrored ? x0 : x1, y1);
  // The texture range is cut to the same share so the picture is not squashed; the two kinds take
  // it from opposite ends.
  sprite.texRect.top = ceiling != 0 ? shown : 0.0f;
  sprite.texRect.bottom = ceiling != 0 ? 0.0f : shown;
  picture.Draw(sprite, 0, 0);
}

bool ShooterKedama::Swing(Player& /*player*/) {
  // A swing at a hidden one misses and returns false; otherwise it is defeated.
  if (phase == kHidden) return false;
  Defeat(1);
  return true;
}

bool ShooterKedama::Stomp(Player& player) {
  if (player.state != kStateHipDrop) return true;
  Defeat(1);
  StompScore(player);
  return false;
}
