/*
 * Sets a mini walking toward the player at a thirty-second of a tile per frame, and turns it to
 * face the player again after each kTurnFrames frames of free walking. A spawned mini is ended
 * once it leaves the arena screen. Stuns are counted by CountStun and movement goes through
 * FallAndMeetBlocks. Draw picks the walking, thrown or stunned picture from mode.
 */
#include "bosses/GourdleMini.h"

#include <cmath>

#include "stage/GameState.h"

namespace {

constexpr float kSize = 0.75f;
constexpr float kWalk = 1.0f / 32.0f;
constexpr int kWalkCycle[4] = {0, 1, 2, 1};
// A spawned mini lives in the one screen at the map's origin.
constexpr float kScreenRight = 20.0f;

const char* const kWalkingPaths[3] = {"Img\\boss\\gourdle\\gourdle_walk01.png",
                                      "Img\\boss\\gourdle\\gourdle_walk02.png",
                                      "Img\\boss\\gourdle\\gourdle_walk03.png"};
const char* const kFlyingPaths[3] = {"Img\\boss\\gourdle\\gourdle_rakka01.png",
                                     "Img\\boss\\gourdle\\gourdle_rakka02.png",
                                     "Img\\boss\\gourdle\\gourdle_rakka03.png"};

}  // namespace

GourdleMini::GourdleMini(int spawned) : CarriableKedama(kSize, kSize, kDefeatColour, spawned, 0) {
  // Both start walking left, so the first frame sees no change of direction.
  vx = prevVx = -kWalk;
  for (int i = 0; i < 3; ++i) {
    Bind(walking[i], kWalkingPaths[i]);
    Bind(flying[i], kFlyingPaths[i]);
  }
  Bind(stunned, "Img\\boss\\gourdle\\gourdle_down02.png");
}

void GourdleMini::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceHome();
}

// Ties go right: it walks left only when the player is strictly left of it.
void GourdleMini::Start() { vx = player->left < left ? -kWalk : kWalk; }

float GourdleMini::WakeSpeed() const { return -kWalk; }

void GourdleMini::Update() {
  // The frame count rises before the early returns, so the animation count runs even while the
  // mini waits or is finished.
  ++frameCounter;
  if (state == kActorFinished || !Awake(1.5f)) return;
  prevVx = vx;
  prevVy = vy;
  // Only spawned minis end here: right past 0, left past 20 or top below 0. Minis placed from a
  // map are never removed by leaving.
  if (spawned != 0 && (right < 0.0f || left > kScreenRight || top < 0.0f)) {
    state = kActorFinished;
    return;
  }
  // While CountStun answers false the mini neither turns nor moves this frame.
  if (!CountStun()) return;
  if (mode == kCarriableFree && ++walkTimer >= kTurnFrames) {
    walkTimer = 0;
    // Only the sign changes; the speed stays. For example, vx -1/32 with the player to the right
    // becomes +1/32.
    vx = player->left < left ? -std::fabs(vx) : std::fabs(vx);
  }
  FallAndMeetBlocks(true);
}

void GourdleMini::Reset() {
  if (SendHome()) walkTimer = 0;  // back home it walks as at the stage's start, its turns counted afresh
}

// Drawn only while its whole picture lies inside the view.
void GourdleMini::Draw() {
  if (state != kActorActive) return;
  Sprite quad;
  BodyQuad(quad, 64.0f, 64.0f, false, false);
  const float x0 = quad.cornerX[0];
  const float y0 = quad.cornerY[0];
  // A picture hanging over any edge of the 640 by 480 view is skipped rather than clipped.
  if (x0 < 0.0f || x0 + 64.0f > 640.0f || y0 > 480.0f || y0 - 64.0f < 0.0f) return;
  switch (mode) {
    case kCarriableFree:
      BodyQuad(quad, 64.0f, 64.0f, vx >= 0.0f, false);
      // The cycle 0,1,2,1 swings back and forth, each picture held for 8 frames, so one full step
      // takes 32 frames.
      walking[kWalkCycle[(frameCounter / 8) % 4]].Draw(quad, 0, 0);
      break;
    case kCarriableThrown:
      // A rising thrown mini is drawn flipped upside down.
      if (vy > 0.0f) quad.Scaled(quad, 1.0f, -1.0f, true);
      flying[(frameCounter / 4) % 3].Draw(quad, 0, 0);
      break;
    default:
      BodyQuad(quad, 64.0f, 64.0f, stunnedFacing == 0, false);
      // Past 480 stun frames it shakes a pixel left and right on alternate frames.
      if (stunCounter > 480) quad.Translated(quad, stunCounter % 2 == 0 ? 1.0f : -1.0f, 0.0f, true);
      stunned.Draw(quad, 0, 0);
      break;
  }
}
