/*
 * Provides the base of the kedamas. TouchPlayer checks a broom swing, then a swept contact that
 * Met sends to Stomp, Knock or Hurt, each of which a subclass can override. Awake and PlaysOn keep
 * the state cycle of waiting, active and parked, and WalkStep is the shared walk with gravity,
 * wall turns and edge turns. The rest scores chains, plays defeat effects and turns the body into
 * screen quads.
 */
#include "actors/Kedama.h"

#include <cmath>

#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/DefeatEffect.h"
#include "stage/GameState.h"

const char* const kKedamaOuchSound = "Sound\\kedamaOuch.wav";
const char* const kStompSound = "Sound\\step.wav";

// Only an active body reports its box; otherwise the outputs are left untouched.
bool KedamaGetBody(int state, float left, float top, float right, float bottom, float& centreX, float& outLeft,
                   float& outRight, float& outTop, float& outBottom) {
  if (state != kActorActive) return false;
  centreX = (left + right) * 0.5f;
  outLeft = left;
  outRight = right;
  outTop = top;
  outBottom = bottom;
  return true;
}

bool BodiesOverlap(float left, float top, float right, float bottom, float otherLeft, float otherTop, float otherRight,
                   float otherBottom) {
  // The test is strict, so boxes that only share an edge do not overlap; y grows upward, so top is
  // above bottom.
  return otherLeft < right && left < otherRight && otherBottom < top && bottom < otherTop;
}

void TurnFromBody(float centre, float otherCentre, float& vx) {
  // Reverses only a walker heading toward the other's centre. With equal centres it ends up moving
  // right.
  if ((centre < otherCentre && vx > 0.0f) || (centre >= otherCentre && vx < 0.0f)) vx = -vx;
}

bool Kedama::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  return KedamaGetBody(state, left, top, right, bottom, centreX, outLeft, outRight, outTop, outBottom);
}

bool Kedama::TouchPlayer(Player& player) {
  if (!Touchable()) return false;
  if (player.form == kFormBroom && player.attackActive != 0) {
    // The swing's reach is the player's box shifted one tile toward the facing side; a nonzero
    // facing is rightward.
    const float reach = player.facing != 0 ? 1.0f : -1.0f;
    if (player.bottom < top && bottom < player.top && player.left + reach < right && player.right + reach > left &&
        Swing(player))
      gGameState->score += 100;
  }
  // The swept test uses the player's movement since the last frame and the kedama's own contact
  // velocity, so a fast stomp is not missed. It runs after the swing check, in the same frame.
  const int side = SweptBoxSide(player.left, player.top, player.right, player.bottom, player.left - player.prevLeft,
                                player.bottom - player.prevBottom, left, top, right, bottom, ContactVx(), ContactVy());
  if (side != kSideNone) Met(player, side);
  return false;
}

void Kedama::Met(Player& player, int side) {
  // The dark form knocks it out from any side.
  if (player.form == kFormDark) {
    ContactScore(player);
    Knock(1);
    return;
  }
  // A top contact hurts only when Stomp returns true; every other side hurts.
  if (side == kSideTop && !Stomp(player)) return;
  Hurt(player);
}

bool Kedama::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                         std::uint8_t lob) {
  if (!Shootable()) return false;
  if (!(boxLeft < right && boxLeft + boxWidth > left && boxBottom < top && boxBottom + boxHeight > bottom))
    return false;
  Shot(facing, lob);
  return true;
}

void Kedama::PlaceAt(float newLeft, float newBottom) {
  left = newLeft;
  bottom = newBottom;
  right = left + width;
  top = bottom + height;
}

// Changes only the size; PlaceAt or PlaceHome must follow to rebuild the box.
void Kedama::SetSize(float newWidth, float newHeight) {
  width = newWidth;
  height = newHeight;
}

bool Kedama::Awake(float wakeFactor) {
  // Start runs once, on the frame it wakes.
  if (state == kActorWaiting && NearView(wakeFactor)) {
    state = kActorActive;
    Start();
  }
  // A parked kedama waits again only after leaving the 1.2 range, so it cannot wake while still in
  // sight.
  if (state == kActorParked && !NearView(1.2f)) state = kActorWaiting;
  return state == kActorActive;
}

bool Kedama::PlaysOn(float wakeFactor, float leaveFactor) {
  if (!Awake(wakeFactor)) return false;
  // A leave factor of 0 checks only the map's bounds.
  if (!OutsideMap() && (leaveFactor == 0.0f || NearView(leaveFactor))) return true;
  Park();
  state = kActorParked;
  PlaceHome();
  return false;
}

void Kedama::WalkStep() {
  // Gravity of 1/128 tile per frame.
  vy -= 1.0f / 128.0f;
  Move();
  const std::uint32_t sides = Sweep();
  if ((sides & kBlockedRight) != 0) vx = -vx;
  if ((sides & kBlockedLeft) != 0) vx = -vx;
  if ((sides & kBlockedBelow) != 0) {
    vy = 0.0f;
    const int row = static_cast<int>(bottom);
    // Snaps onto the top of the landed row. Example: bottom 4.9 in row 4 becomes 5.
    PlaceAt(left, static_cast<float>(row + 1));
    KnockOutIfBumped(row);
    TurnAtEdges(row);
  }
  // A ceiling reverses the vertical speed instead of stopping it.
  if ((sides & kBlockedAbove) != 0) vy = -vy;
}

std::uint32_t Kedama::Sweep() const { return gGameState->SweepBox(left, bottom, width, height, vx, vy); }

// The chain's current value is scored before it advances, so each stomp in a chain scores the next
// step.
void Kedama::StompScore(Player& player) const {
  gGameState->score += player.stompChain.value;
  player.stompChain.Advance();
}

void Kedama::ContactScore(Player& player) const {
  gGameState->score += player.contactChain.value;
  player.contactChain.Advance();
}

void Kedama::StompBounce(Player& player) const {
  gSoundManager->Play(kStompSound, 0, 0, false);
  player.state = kStateInAir;
  player.jumpHold = 22;
  // A fixed bounce: a jump hold of 22 frames and 0.28125 tile per frame upward, starting from the
  // kedama's top.
  player.vy = 0.28125f;
  player.bottom = top;
  player.mode = kModeAirborne;
  player.top = player.bottom + player.height;
}

void Kedama::Hurt(const Player& player) {
  // An invincible player is not hurt; otherwise the death flag is raised with kind 0.
  if (player.invincibility != 0) return;
  gGameState->deathFlag = 1;
  gGameState->deathKind = 0;
}

// Returns 1 when the player's left edge is left of the kedama's.
std::uint8_t Kedama::Toward(const Player& player) const { return player.left < left ? 1 : 0; }

bool Kedama::PlayerOverlaps(const Player& player) const {
  return player.left < right && left < player.right && player.bottom < top && bottom < player.top;
}

void Kedama::LobOnly(std::uint8_t facing, std::uint8_t lob) {
  // Shots that are not lobbed do nothing.
  if (lob == 0) return;
  Defeat(facing);
  gGameState->score += 500;
}

void Kedama::DefeatForShot(std::uint8_t facing, std::uint8_t lob) {
  Defeat(facing);
  gGameState->score += lob != 0 ? 500 : 100;
}

bool Kedama::CryAndFinish(std::uint8_t facing, int colour) {
  gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  ShowDefeat(facing, colour, 0, 0);
  state = kActorFinished;
  return true;
}

bool Kedama::ShowDefeat(std::uint8_t facing, int colour, std::uint8_t big, int mode) const {
  // Creates the effect at the body's centre and bottom and adds it to the area map's effect list.
  auto* effect = new DefeatEffect;
  effect->Init(CentreX(), bottom, facing, colour, big, camera, mode);
  areaMap->effects.Add(effect);
  return true;
}

void Kedama::KnockOutIfBumped(int row) {
  // Checks the cells under both edges; the first solid bumped block scores 100 and knocks it, at
  // most once.
  for (const int column : {static_cast<int>(left), static_cast<int>(right)}) {
    const Block* block = areaMap->BlockAt(column, row);
    if (block != nullptr && block->solidity != 0 && block->bumped != 0) {
      gGameState->score += 100;
      Knock(1);
      return;
    }
  }
}

bool Kedama::GroundAt(float edgeX, int row) const {
  // Floored: an edge just left of the map stands over no cell of it.
  const Block* block = areaMap->BlockAt(static_cast<int>(std::floor(edgeX)), row);
  return block != nullptr && block->solidity != 0;
}

void Kedama::TurnAtEdges(int row) {
  // Beside the map there is no ground: a walker turns at the map's side.
  if (vx > 0.0f && !GroundAt(right, row)) vx = -vx;
  if (vx < 0.0f && !GroundAt(left, row)) vx = -vx;
}

void Kedama::BounceOffActors() {
  if (state != kActorActive) return;
  const float centre = CentreX();
  areaMap->actors.ForEach([&](Actor& other) {
    float otherCentre, otherLeft, otherRight, otherTop, otherBottom;
    // Skips itself and every actor that does not report an active body.
    if (&other == this || !other.GetBody(otherCentre, otherLeft, otherRight, otherTop, otherBottom)) return;
    if (BodiesOverlap(left, top, right, bottom, otherLeft, otherTop, otherRight, otherBottom))
      TurnFromBody(centre, otherCentre, vx);
  });
}

bool Kedama::BodyQuadAt(Sprite& sprite, float centreX, float base, float w, float h, bool mirrored, bool cull) const {
  // Without a camera the view sits at the origin.
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  // At 32 pixels per tile, the quad is w pixels wide, centred on centreX, and h pixels tall above
  // the base.
  const float x0 = (centreX - viewX) * 32.0f - w * 0.5f;
  const float x1 = x0 + w;
  const float y1 = (base - viewY) * 32.0f;
  const float y0 = y1 + h;
  // Culls against a 640 by 480 screen.
  if (cull && (x1 < 0.0f || x0 > 640.0f || y0 < 0.0f || y1 > 480.0f)) return false;
  // Mirroring swaps the x ends of the rectangle.
  if (mirrored)
    sprite.SetRect(x1, y0, x0, y1);
  else
    sprite.SetRect(x0, y0, x1, y1);
  return true;
}

void Kedama::DrawBody(Drawable& picture, float w, float h, bool mirrored, bool cull) const {
  Sprite sprite;
  // Draws only when BodyQuad returns true.
  if (BodyQuad(sprite, w, h, mirrored, cull)) picture.Draw(sprite, 0, 0);
}

void Kedama::Bind(Drawable& picture, const char* path) { picture.SetTexture(gTextureManager->Get(path), 0, 0); }
