/*
 * Implements the shared life of the stunnable, carriable kedamas. Met turns a touch into a hurt, a
 * stomp stun, a lift or, in the dark form, a defeat. CountStun runs the 600-frame stun and empties
 * the carrier's hands when it ends. FallAndMeetBlocks moves the body under gravity against the
 * blocks, bouncing off walls and turning a landed throw into a stun. DrawCarriable picks the
 * picture by mode. Subclasses write their own update and adjust wake speed, lift and stun through
 * the hooks, while SendHome resets a placed body after a miss.
 */
#include "actors/CarriableKedama.h"

#include <algorithm>

#include "stage/GameState.h"

namespace {

constexpr float kRecoverySpeed = 1.0f / 32.0f;

}  // namespace

CarriableKedama::CarriableKedama(float width, float height, int colour, int spawned, int ceilingDefeatScore)
    : Kedama(width, height),
      spawned(static_cast<std::uint8_t>(spawned)),
      colour_(colour),
      ceilingDefeatScore_(ceilingDefeatScore) {}

CarriableKedama::CarriableKedama(float width, float height, int colour, const std::string& folder,
                                 const char* moving1Name, const char* moving2Name, int spawned, int ceilingDefeatScore)
    : CarriableKedama(width, height, colour, spawned, ceilingDefeatScore) {
  const std::string path = "Img\\Object\\" + folder + "\\";
  Bind(moving1, (path + moving1Name).c_str());
  Bind(moving2, (path + moving2Name).c_str());
  Bind(stunnedPicture, (path + "kedamaB.png").c_str());
  Bind(turnPicture, (path + "kedamaF.png").c_str());
}

void CarriableKedama::Met(Player& player, int side) {
  if (player.form == kFormDark) {
    // The player's hands let go of a carried body before it is felled.
    if (carried != 0) player.carried.Release();
    Defeat(1);
    ContactScore(player);
    return;
  }
  // A body already carried ignores its carrier's touch.
  if (carried != 0) return;
  if (mode != kCarriableFree) {
    // Stunned or thrown, it never hurts. It is lifted only with the action button down and the
    // player's hands empty.
    if (player.input->IsDown(kButtonAction) && !player.carried) Lift(player);
    return;
  }
  if (side != kSideTop) {
    Hurt(player);
    return;
  }
  StompScore(player);
  // A hip drop fells the body outright; any other stomp bounces the player and stuns the body.
  if (player.state == kStateHipDrop) {
    Defeat(1);
    return;
  }
  StompBounce(player);
  mode = kCarriableStunned;
  StunnedByStomp();
}

// The carried mark goes with a live share only: a body nobody could hold
// would stay frozen for ever.
void CarriableKedama::Lift(Player& player) {
  Handle<Actor> share;
  share.AssignFromWeak(self);
  // When the weak self link yields nothing, the lift is dropped and carried stays 0.
  if (!share) return;
  carried = 1;
  player.carried = share;
  Lifted();
}

bool CarriableKedama::Swing(Player& /*player*/) {
  // A swing on a stunned body changes nothing and returns false; otherwise the swing stuns it and
  // returns true.
  if (mode == kCarriableStunned) return false;
  mode = kCarriableStunned;
  return true;
}

bool CarriableKedama::SendHome() {
  // A spawned body does not go home; it finishes instead.
  if (spawned != 0) {
    state = kActorFinished;
    return false;
  }
  frameCounter = 0;
  PlaceHome();
  // A home column left of the player's left starts it moving right at 1/32 tile a frame.
  vx = static_cast<float>(x) < player->left ? kRecoverySpeed : -kRecoverySpeed;
  vy = 0.0f;
  state = kActorWaiting;
  mode = kCarriableFree;
  carried = 0;
  stunCounter = 0;
  return true;
}

bool CarriableKedama::CountStun() {
  // The count grows only while stunned, and the body wakes when it reaches 601.
  if (mode == kCarriableStunned && ++stunCounter > kStunFrames) {
    mode = kCarriableFree;
    stunCounter = 0;
    vx = WakeSpeed();
    if (carried != 0) {
      // The player's hands are emptied only if they hold this body.
      if (player->carried.Get() == this) player->carried.Release();
      carried = 0;
    }
  }
  return carried == 0;
}

float CarriableKedama::WakeSpeed() const { return player->left < left ? -kRecoverySpeed : kRecoverySpeed; }

void CarriableKedama::FallAndMeetBlocks(bool turnAtEdges) {
  // Gravity is 1/128 a frame. A stunned body also loses 1/512 of its sideways speed a frame,
  // stopping at 0 without crossing it, so 1/64 stops after 8 frames.
  vy -= 1.0f / 128.0f;
  if (mode == kCarriableStunned)
    vx = vx > 0.0f ? std::max(vx - 1.0f / 512.0f, 0.0f) : std::min(vx + 1.0f / 512.0f, 0.0f);
  Move();
  const std::uint32_t sides = Sweep();
  if ((sides & (kBlockedRight | kBlockedLeft)) != 0) vx = -vx;
  if ((sides & kBlockedBelow) != 0) {
    vy = 0.0f;
    if (mode == kCarriableThrown) mode = kCarriableStunned;
    // The landing row is the whole part of the bottom, and the body is set on top of it: bottom
    // 3.9 lands at 4. Both checks below then get the row of blocks under the body.
    const int row = static_cast<int>(bottom);
    PlaceAt(left, static_cast<float>(row + 1));
    KnockOutIfBumped(row);
    if (turnAtEdges && mode == kCarriableFree) TurnAtEdges(row);
  }
  if ((sides & kBlockedAbove) != 0) {
    // A ceiling turns the rise into an equal fall. Only a thrown body strikes the blocks.
    vy = -vy;
    if (mode == kCarriableThrown) HitCeiling();
  }
}

// A thrown body strikes the blocks over its two top corners; one that
// gives way under the blow fells it.
void CarriableKedama::HitCeiling() {
  const int row = static_cast<int>(top);
  // Columns come from the top corners. Left 3.5 and right 4.4 strike columns 3 and 4, while left
  // 3.1 and right 3.9 strike only column 3.
  const int first = static_cast<int>(left);
  const int second = static_cast<int>(right);
  auto strike = [this, row](int column) {
    Block* block = areaMap->BlockAt(column, row);
    return block != nullptr && block->HitFromBelow();
  };
  bool struck = strike(first);
  // A body inside one column strikes that block once.
  if (second != first && strike(second)) struck = true;
  if (!struck) return;
  Defeat(1);
  // A felling by a ceiling block adds the score given at construction.
  gGameState->score += ceilingDefeatScore_;
}

void CarriableKedama::DrawCarriable(bool mirrored, bool showsTurn) {
  if (state != kActorActive) return;
  if (mode != kCarriableFree) {
    Sprite sprite;
    if (!BodyQuad(sprite, 64.0f, 64.0f, false, true)) return;
    // From count 481 until the wake at 601, the picture shifts 1 right on even counts and 1 left
    // on odd ones.
    if (stunCounter > 480) sprite.Translated(sprite, stunCounter % 2 == 0 ? 1.0f : -1.0f, 0.0f, true);
    stunnedPicture.Draw(sprite, 0, 0);
    return;
  }
  // The turn shows only in the frame vx changes sign from prevVx. A speed of 0 on either side
  // never counts.
  if (showsTurn && ((prevVx < 0.0f && vx > 0.0f) || (prevVx > 0.0f && vx < 0.0f))) {
    DrawBody(turnPicture, 64.0f, 64.0f, false, true);
    return;
  }
  // Bit 16 of the counter swaps the two movement pictures every 16 frames.
  DrawBody((frameCounter & 16) != 0 ? moving2 : moving1, 64.0f, 64.0f, mirrored, true);
}
