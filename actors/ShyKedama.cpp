/*
 * Shy kedama behaviour. Update reads which way the player faces each frame: with the back turned
 * it pulls the body toward the player's centre, and otherwise it damps the speed. It then moves
 * and steps appearance toward 0 or kShown. Draw fades the colour and picks the picture by
 * appearance, and GetBody hides the body from other actors while appearance is 0.
 */
#include "actors/ShyKedama.h"

#include <cmath>

#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kTopSpeed = 1.0f / 16.0f;
constexpr float kPull = 1.0f / 1024.0f;
constexpr float kSlowing = 0.9375f;

void BindWrapped(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 1, 0); }

}  // namespace

ShyKedama::ShyKedama() : Kedama(0.875f, 0.875f), frame(frames.Begin()) {
  BindWrapped(frames.frames[0], "Img\\Object\\k-white\\kedamaA1.png");
  BindWrapped(frames.frames[1], "Img\\Object\\k-white\\kedamaA2.png");
  BindWrapped(face, "Img\\Object\\k-white\\kedamaF.png");
}

void ShyKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceHome();
}

void ShyKedama::Reset() {
  frameCounter = 0;
  vx = vy = 0.0f;
  PlaceHome();
  state = kActorWaiting;
  appearance = 0;
  hiding = 1;
}

void ShyKedama::Update() {
  ++frameCounter;
  prevVx = vx;
  prevVy = vy;
  if (!PlaysOn(1.5f)) return;
  // The back is turned when the kedama's side matches the facing flag: a kedama left of a player
  // whose facing is non-zero, or right of one whose facing is zero.
  const bool backTurned = (left < player->left) == (player->facing != 0);
  hiding = backTurned ? 0 : 1;
  if (backTurned) {
    Drift();
  } else {
    // While faced, speed decays by 15/16 a frame; 1/16 falls to about half in 11 frames.
    vx *= kSlowing;
    vy *= kSlowing;
  }
  Move();
  // Appearance moves one step a frame, so a full fade in or out takes 12 frames.
  if (hiding != 0 && appearance > 0) --appearance;
  if (hiding == 0 && appearance < kShown) ++appearance;
  // The two-frame animation advances every 16 frames.
  if ((frameCounter & 15) == 0) frame.Next();
}

void ShyKedama::Drift() {
  const float dx = (player->left + player->right) * 0.5f - CentreX();
  const float dy = (player->bottom + player->top) * 0.5f - (bottom + top) * 0.5f;
  const float distance = std::sqrt(dx * dx + dy * dy);
  if (distance == 0.0f) return;  // on the player's centre: no direction to pull in
  // The pull is 1/1024 along the unit direction each frame, so going straight from rest to the
  // 1/16 cap takes 64 frames.
  vx += dx / distance * kPull;
  vy += dy / distance * kPull;
  const float speed = std::sqrt(vx * vx + vy * vy);
  // The cap limits total speed but keeps the direction.
  if (speed > kTopSpeed) {
    vx = vx / speed * kTopSpeed;
    vy = vy / speed * kTopSpeed;
  }
}

bool ShyKedama::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  // A fully hidden kedama (appearance 0) reports no body.
  return appearance != 0 && Kedama::GetBody(centreX, outLeft, outRight, outTop, outBottom);
}

bool ShyKedama::Stomp(Player& player) {
  if (player.state != kStateHipDrop) return true;
  Defeat(1);
  StompScore(player);
  return false;
}

bool ShyKedama::Defeat(std::uint8_t facing) {
  gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  ShowDefeat(facing, kKedamaWhite, 0, 0);
  state = kActorFinished;
  return true;
}

void ShyKedama::Draw() {
  if (state != kActorActive) return;
  // Mirroring follows which side of the player it is on, flipped again while hidden.
  const bool mirrored = (appearance == 0) != (left < player->left);
  Sprite sprite;
  if (!BodyQuad(sprite, 64.0f, 64.0f, mirrored, true)) return;
  // Brightness runs from half to full with appearance: 0 gives c = 127, kShown gives 255; the
  // packed colour puts c in three bytes and 0xFF in the other.
  const auto c = static_cast<std::uint32_t>((static_cast<float>(appearance) / kShown + 1.0f) * 0.5f * 255.0f);
  sprite.SetColor(c << 24 | 0xFF0000u | c << 8 | c);
  // A hidden kedama shows the first frame, a fading one the face picture, and a fully shown one
  // the animation.
  Drawable& picture = appearance == 0 ? frames.frames[0] : appearance < kShown ? face : frame.Current();
  picture.Draw(sprite, 0, 0);
}
