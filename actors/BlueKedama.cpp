/*
 * Runs the blue kedama through three forms: big, then squashed for 20 frames after a stomp, then
 * small. Update counts frames, waits out the squash, shrinks the box about its centre and walks.
 * Before each walk step it saves the speed in prevVx, and Draw compares the two to show the turn
 * picture. Stomp, Swing and Shot decide by form whether a hit squashes or fells. Defeat finishes
 * the body, crying unless the small one was stomped.
 */
#include "actors/BlueKedama.h"

#include "engine/SoundManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kBigWidth = 1.875f;
constexpr float kBigHeight = 1.75f;
constexpr float kSmallWidth = 0.875f;
constexpr float kSmallHeight = 0.75f;
constexpr float kWalk = 1.0f / 32.0f;
constexpr int kSquashFrames = 20;

}  // namespace

BlueKedama::BlueKedama() : Kedama(kBigWidth, kBigHeight), prevVx(-kWalk) {
  vx = -kWalk;
  Bind(walk1, "Img\\Object\\k-blue\\kedamaG1.png");
  Bind(walk2, "Img\\Object\\k-blue\\kedamaG2.png");
  Bind(turn, "Img\\Object\\k-blue\\kedamaF.png");
}

void BlueKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  SetSize(kBigWidth, kBigHeight);
  PlaceHome();
}

void BlueKedama::Reset() {
  frameCounter = 0;
  form = kBig;
  SetSize(kBigWidth, kBigHeight);
  PlaceHome();
  vy = 0.0f;
  state = kActorWaiting;
  carried = 0;
}

void BlueKedama::Start() {
  // Away from the player, faster once made small.
  const float speed = form == kBig ? kWalk : 3.0f * kWalk;
  // A body left of the player walks left, away from it: 1/32 tile a frame big, 3/32 small.
  vx = left < player->left ? -speed : speed;
}

void BlueKedama::Update() {
  ++frameCounter;
  // The counter runs before this return, so the squash pause counts from the reset Stomp makes.
  if (state == kActorFinished || !PlaysOn(1.5f)) return;
  if (form == kSquashed) {
    if (frameCounter <= kSquashFrames) return;
    // Small from here on, about the same centre, walking in this same frame.
    form = kSmall;
    const float centre = CentreX();
    SetSize(kSmallWidth, kSmallHeight);
    // The new top comes from the old bottom, so the small body stands where the big one did. For
    // example, centre 10.5 gives left 10.0625 and right 10.9375.
    top = bottom + kSmallHeight;
    left = centre - kSmallWidth * 0.5f;
    right = centre + kSmallWidth * 0.5f;
  }
  prevVx = vx;
  WalkStep();
}

void BlueKedama::Draw() {
  if (state != kActorActive) return;
  float w = form == kBig ? 128.0f : 64.0f;
  // Squashed width is 128 for frames 0 to 9. It then shrinks: frame 10 gives 2*(10*3.2+32) = 128
  // and frame 20 gives 2*32 = 64, the small form's width.
  if (form == kSquashed) w = frameCounter < 10 ? 128.0f : 2.0f * ((kSquashFrames - frameCounter) * 3.2f + 32.0f);
  const float h = form == kBig ? 128.0f : 64.0f;
  // A sign change between the last two speeds shows the turn picture for that one frame. A speed
  // of 0 on either side never counts.
  if ((prevVx < 0.0f && vx > 0.0f) || (prevVx > 0.0f && vx < 0.0f)) {
    DrawBody(turn, w, h, false, true);
    return;
  }
  // Bit 16 of the counter swaps the walk pictures every 16 frames.
  DrawBody((frameCounter & 16) != 0 ? walk2 : walk1, w, h, vx >= 0.0f, true);
}

bool BlueKedama::Swing(Player& /*player*/) {
  // Only the small form falls to a broom swing; the other forms return false unchanged.
  if (form != kSmall) return false;
  Defeat(1);
  return true;
}

bool BlueKedama::Stomp(Player& player) {
  StompScore(player);
  if (player.state == kStateHipDrop) {
    Defeat(1);
    return false;
  }
  StompBounce(player);
  // The counter reset starts the 20-frame pause in Update. The speed, tripled here, stays tripled
  // once the body is small.
  if (form == kBig) {
    frameCounter = 0;
    form = kSquashed;
    vx *= 3.0f;
  } else if (form == kSmall) {
    // The mark silences the cry in Defeat and is passed on to ShowDefeat.
    stomped = 1;
    Defeat(1);
  }
  return false;
}

void BlueKedama::Shot(std::uint8_t facing, std::uint8_t lob) {
  // Only a lob fells the big or squashed forms. A lob scores 500, and a plain shot on the small
  // one scores 100.
  if (lob == 0 && form != kSmall) return;
  gGameState->score += lob != 0 ? 500 : 100;
  Defeat(facing);
}

bool BlueKedama::Defeat(std::uint8_t facing) {
  if (stomped == 0) gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  const bool small = form == kSmall;
  ShowDefeat(facing, kKedamaBlue, small ? 0 : 1, small ? stomped : 0);
  state = kActorFinished;
  return true;
}
