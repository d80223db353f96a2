/*
 * Yellow kedama cycle. Update counts a timer through walking and walking toward the player, then
 * lets landings drive the jumps: each landing in a hop mode launches the next hop, and landing
 * from the high jump returns to walking. Gravity is 1/256 a frame; walls reverse vx and a ceiling
 * reverses vy.
 */
#include "actors/YellowKedama.h"

#include "stage/GameState.h"

namespace {

constexpr float kWalk = 1.0f / 32.0f;
constexpr int kWalkFrames = 60;

}  // namespace

YellowKedama::YellowKedama() : FlatteningKedama(0.875f, 0.75f, kKedamaYellow) {
  vx = -kWalk;
  Bind(walk1, "Img\\Object\\k-yellow\\kedamaG1.png");
  Bind(walk2, "Img\\Object\\k-yellow\\kedamaG2.png");
  Bind(air1, "Img\\Object\\k-yellow\\kedamaA1.png");
  Bind(air2, "Img\\Object\\k-yellow\\kedamaA2.png");
}

void YellowKedama::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  SetSize(0.875f, 0.75f);
  PlaceHome();
}

void YellowKedama::Reset() {
  frameCounter = 0;
  PlaceHome();
  // It starts walking toward the player from its home column.
  vx = static_cast<float>(x) < player->left ? kWalk : -kWalk;
  vy = 0.0f;
  state = kActorWaiting;
  mode = kWalking;
  carried = 0;
}

float YellowKedama::SpeedTowardPlayer() const { return left < player->left ? kWalk : -kWalk; }

void YellowKedama::Update() {
  ++frameCounter;
  if (state == kActorFinished || !PlaysOn(1.5f)) return;
  ++timer;
  vy -= 1.0f / 256.0f;
  // After 60 frames of walking it turns to the player, and after 60 more it starts the first hop.
  if (mode == kWalking && timer > kWalkFrames) {
    timer = 0;
    mode = kWalkingToward;
    vx = SpeedTowardPlayer();
  } else if (mode == kWalkingToward && timer > kWalkFrames) {
    timer = 0;
    mode = kFirstHop;
    vy = 1.0f / 16.0f;
  }
  Move();
  const std::uint32_t sides = Sweep();
  if ((sides & (kBlockedRight | kBlockedLeft)) != 0) vx = -vx;
  if ((sides & kBlockedBelow) != 0) {
    if (mode == kFirstHop) {
      vy = 1.0f / 16.0f;
      mode = kSecondHop;
    } else if (mode == kSecondHop) {
      // Hops launch at 1/16 and the high jump at 3/16; with gravity 1/256 the high jump rises for
      // 48 frames and about 4.5 tiles.
      vy = 3.0f / 16.0f;
      mode = kHighJump;
    } else {
      vy = 0.0f;
      if (mode == kHighJump) mode = kWalking;
    }
    // The bottom snaps to the top of the row it landed in: a bottom of 4.9 lands on row 4 and is
    // placed at 5.
    const int row = static_cast<int>(bottom);
    PlaceAt(left, static_cast<float>(row + 1));
    KnockOutIfBumped(row);
    if (mode == kWalking || mode == kWalkingToward) TurnAtEdges(row);
  }
  if ((sides & kBlockedAbove) != 0) vy = -vy;
}

void YellowKedama::Draw() {
  if (state != kActorActive) return;
  // Bit 16 of the frame count flips the picture every 16 frames.
  const bool second = (frameCounter & 16) != 0;
  // Walking modes use the ground pictures and the hop modes the air ones.
  Drawable& picture = mode <= kWalkingToward ? (second ? walk2 : walk1) : (second ? air2 : air1);
  DrawBody(picture, 64.0f, 64.0f, vx >= 0.0f, true);
}
