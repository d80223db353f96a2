/*
 * A walker that falls under gravity of 1/64 tile per update, walks, and turns back at walls, with
 * its box swept against the blocks after each move. The constructor takes its two walking pictures
 * and its turning picture from its colour's row of the table, and Init places it and picks its
 * heading. Update saves the speeds before a wall can flip vx. Draw therefore shows the turning
 * picture in the one frame after a turn, and otherwise switches between the walking pictures every
 * 16 updates.
 */
#include "bosses/CapsuleKedama.h"

#include <cmath>

#include "actors/BossContact.h"
#include "bosses/BodySprite.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/Block.h"
#include "stage/GameState.h"

namespace {

struct KedamaPictures {
  const char* walking[2];
  const char* turning;
};
// One row per colour index, 0 to 2.
const KedamaPictures kPictures[3] = {
    {{"Img\\Object\\k-red\\kedamaG1.png", "Img\\Object\\k-red\\kedamaG2.png"}, "Img\\Object\\k-red\\kedamaF.png"},
    {{"Img\\Object\\k-blue\\kedamaG1.png", "Img\\Object\\k-blue\\kedamaG2.png"}, "Img\\Object\\k-blue\\kedamaF.png"},
    {{"Img\\Object\\k-yellow\\kedamaG1.png", "Img\\Object\\k-yellow\\kedamaG2.png"},
     "Img\\Object\\k-yellow\\kedamaF.png"},
};
constexpr float kPixels = 64.0f;

}  // namespace

CapsuleKedama::CapsuleKedama(int colour) {
  state = kActorActive;
  const KedamaPictures& pictures = kPictures[colour];
  for (int i = 0; i < 2; ++i) walking[i].SetTexture(gTextureManager->Get(pictures.walking[i]), 0, 0);
  turning.SetTexture(gTextureManager->Get(pictures.turning), 0, 0);
}

void CapsuleKedama::Init(float x, float y, bool facingLeft) {
  Actor::SetPosition(static_cast<int>(x), static_cast<int>(y));
  if (facingLeft) {
    right = x;
    left = right - kSize;
    vx = -kWalkSpeed;
  } else {
    left = x;
    right = left + kSize;
    vx = kWalkSpeed;
  }
  bottom = std::floor(y);
  top = bottom + kSize;
}

void CapsuleKedama::Update() {
  animationCounter += 1;
  prevVx = vx;
  prevVy = vy;
  vy -= kGravity;
  left += vx;
  right = left + kSize;
  bottom += vy;
  top = bottom + kSize;
  const std::uint32_t sides = gGameState->SweepBox(left, bottom, kSize, kSize, vx, vy);
  if ((sides & (kBlockedLeft | kBlockedRight)) != 0) vx = -vx;
  if ((sides & kBlockedBelow) != 0) {
    vy = 0.0f;
    // Landed: the bottom had sunk into the cell below, so it is set to that cell's top. A bottom
    // of 3 falling 1/64 reaches 2.984, and floor plus one puts it back at 3.
    bottom = std::floor(bottom) + 1.0f;
    top = bottom + kSize;
  }
  if ((sides & kBlockedAbove) != 0) vy = -vy;
}

bool CapsuleKedama::TouchPlayer(Player& player) {
  const int side = PlayerContactSide(player, left, top, right, bottom, vx, vy);
  if (side == kSideTop && player.state == kStateHipDrop) {
    gSoundManager->Play("Sound\\step.wav", 0, 0, false);
    StompBounce(player, top + 1.0f / 64.0f);
  } else if (side != kSideNone) {
    HurtPlayer(player);
  }
  return false;
}

void CapsuleKedama::Reset() {
  bottom = 1.0f;
  top = 1.875f;
  // The player stands on its restart spot already. A kedama left there
  // would take a life in the first update, and the next restart's too, each
  // before the player could move: it goes aside, walking away.
  const Player& p = *player;
  // Only a kedama within kClearance of the player's sides and reaching above the player's bottom
  // is moved. With the player at 10 to 10.75 and the kedama at 10.5 to 11.375, the kedama's centre
  // lies to the right, so it goes to 11.75 to 12.625, walking right.
  if (left >= p.right + kClearance || right <= p.left - kClearance || p.bottom >= top) return;
  if ((left + right) * 0.5f < p.CentreX()) {
    right = p.left - kClearance;
    left = right - kSize;
    vx = -kWalkSpeed;
  } else {
    left = p.right + kClearance;
    right = left + kSize;
    vx = kWalkSpeed;
  }
}

void CapsuleKedama::Draw() {
  Sprite body = BodySprite(camera.Get(), (left + right) * 0.5f, bottom, kPixels);
  // Only wholly inside the view.
  if (body.cornerX[0] < 0.0f || body.cornerX[1] > 640.0f || body.cornerY[2] < 0.0f || body.cornerY[0] > 480.0f) return;
  if ((prevVx < 0.0f) != (vx < 0.0f)) {
    turning.Draw(body, 0, 0);
    return;
  }
  // Walking right, it is mirrored.
  if (vx > 0.0f) body.Scaled(body, -1.0f, 1.0f, true);
  walking[(animationCounter / 16) % 2].Draw(body, 0, 0);
}
