/*
 * Drives a kedama that circles a fixed moon. Update waits until the kedama is near the view. After
 * that, each frame moves angle by kStep and places the body on the orbit, and the first active
 * frame writes the moon's solid blocks into the map. TouchPlayer runs a swept test with the
 * orbit's last movement (dx, dy). A plain stomp bounces the player, a hip drop or the dark form
 * defeats the kedama, and any other side hurts the player. Defeat clears only alive, so the moon
 * is still drawn and its blocks stay.
 */
#include "actors/MoonKedama.h"

#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "engine/Transform2D.h"
#include "stage/BlockFactory.h"
#include "stage/GameState.h"

namespace {

constexpr std::uint8_t kMoonBlock = 119;  // invisible and solid
constexpr float kOrbitGap = 1.25f;        // between the moon's centre and the body's nearest edge

}  // namespace

MoonKedama::MoonKedama(int clockwise) : Kedama(1.875f, 1.125f), clockwise(static_cast<std::uint8_t>(clockwise)) {
  Bind(pictures[0], "Img\\Object\\k-black\\kedamaG1.png");
  Bind(pictures[1], "Img\\Object\\k-black\\kedamaG2.png");
  moon.SetTexture(gTextureManager->Get("Img\\Object\\QMoon.png"), 1, 0);
}

void MoonKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  // The moon's centre is the corner beyond the cell: cell (10, 4) puts it at (11, 5).
  moonX = static_cast<float>(column) + 1.0f;
  moonY = static_cast<float>(row) + 1.0f;
  angle = 0;
  orbitX = moonX;
  orbitY = moonY + 1.0f;
  // Before the first Orbit, the body is centred over the moon with its bottom 1 tile above the
  // moon's centre.
  PlaceAt(moonX - width * 0.5f, moonY + 1.0f);
}

void MoonKedama::Update() {
  ++frameCounter;
  if (state == kActorWaiting) {
    if (NearView(1.7f)) state = kActorActive;
    return;
  }
  if (state != kActorActive || alive == 0) return;
  Orbit();
  if (moonBuilt == 0) BuildMoon();
}

void MoonKedama::Orbit() {
  // Clockwise subtracts kStep; at 10 per frame a 4096 turn takes about 410 frames.
  angle += clockwise != 0 ? -kStep : kStep;
  const float s = gSinTable->Sin(angle);
  const float c = gSinTable->Cos(angle);
  // Taken before orbitX and orbitY change, so dx and dy hold this frame's movement of the orbit
  // point.
  dx = moonX - s - orbitX;
  dy = moonY + c - orbitY;
  orbitX = moonX - s;
  orbitY = moonY + c;
  // The body's centre lies half its size plus kOrbitGap out along the angle. At angle 0 it is
  // centred in x and 0.5625 + 1.25 = 1.8125 above the moon's centre.
  PlaceAt(moonX - s * (width * 0.5f + kOrbitGap) - width * 0.5f,
          moonY + c * (height * 0.5f + kOrbitGap) - height * 0.5f);
}

void MoonKedama::BuildMoon() {
  moonBuilt = 1;
  // The two-by-two cells from the actor's cell, whose shared far corner is the moon's centre.
  for (int column = x; column <= x + 1; ++column) {
    for (int row = y; row <= y + 1; ++row) {
      Handle<Block>* cell = areaMap->Cell(column, row);
      if (cell == nullptr) continue;  // a moon at the map's edge stays whole inside it only
      Block* block = CreateBlock(kMoonBlock);
      block->column = column;
      block->row = row;
      block->code = kMoonBlock;
      // The cell now holds the new moon block in place of whatever it held.
      cell->Reset(block);
    }
  }
}

bool MoonKedama::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  // A defeated kedama reports no body.
  return alive != 0 && Kedama::GetBody(centreX, outLeft, outRight, outTop, outBottom);
}

bool MoonKedama::TouchPlayer(Player& player) {
  if (state != kActorActive || alive == 0) return false;
  // Passes the player's movement since last frame and the orbit's, so both moving boxes are tested
  // along their paths.
  const int side = SweptBoxSide(player.left, player.top, player.right, player.bottom, player.left - player.prevLeft,
                                player.bottom - player.prevBottom, left, top, right, bottom, dx, dy);
  if (side == kSideNone) return false;
  if (player.form == kFormDark) {
    // The dark form defeats it from any side, always with facing 1.
    Defeat(1);
    StompScore(player);
  } else if (side == kSideTop && player.state == kStateHipDrop) {
    Defeat(player.left < left ? 1 : 0);
    StompScore(player);
  } else if (side == kSideTop) {
    StompBounce(player);
    // A plain stomp leaves the player standing 0.28125 above the kedama's top, with top following
    // by height.
    player.bottom = top + 0.28125f;
    player.top = player.bottom + player.height;
  } else {
    Hurt(player);
  }
  return false;
}

bool MoonKedama::Defeat(std::uint8_t facing) {
  gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  ShowDefeat(facing, kKedamaBlack, 1, 0);
  alive = 0;
  return true;
}

void MoonKedama::Draw() {
  if (state != kActorActive) return;
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  const float mx = (moonX - viewX) * 32.0f;
  const float my = (moonY - viewY) * 32.0f;
  // The moon is drawn only when its 96-pixel square touches the 640 × 480 screen.
  if (mx + 48.0f >= 0.0f && mx - 48.0f <= 640.0f && my + 48.0f >= 0.0f && my - 48.0f <= 480.0f) {
    Sprite sprite;
    sprite.SetRect(mx - 48.0f, my + 48.0f, mx + 48.0f, my - 48.0f);
    moon.Draw(sprite, 0, 0);
  }
  if (alive == 0) return;
  Sprite body;
  // Clockwise swaps the rectangle's x edges to mirror the body.
  if (clockwise != 0)
    body.SetRect(mx + 64.0f, my + 168.0f, mx - 64.0f, my + 40.0f);
  else
    body.SetRect(mx - 64.0f, my + 168.0f, mx + 64.0f, my + 40.0f);
  Transform2D turn;
  // Turned about the moon's centre by the orbit angle so it stands upright on the moon.
  turn.SetRotation(angle, mx, my);
  turn.ApplyInPlace(body);
  // The two pictures alternate every 16 frames.
  pictures[(frameCounter >> 4) & 1].Draw(body, 0, 0);
}
