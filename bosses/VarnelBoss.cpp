/*
 * Drives Varnel from Update. While it waits it only counts frames, until the view's left edge
 * nears its centre; then Activate puts it at the left circle's start. From there it flies the
 * four-move loop in Fly, where counter times each move and the move ends when counter reaches its
 * length. Defeat switches it to HitMotion, which carries it back into the loop, or after the last
 * hit away to the course clear. swoopTarget and circleFrames are chosen as one move ends, for the
 * next; spinCounter and pieceQuad carry the knocked-off piece into Draw.
 */
#include "bosses/VarnelBoss.h"

#include <algorithm>

#include "actors/BossContact.h"
#include "actors/Kedama.h"
#include "bosses/BossDefeat.h"
#include "bosses/BossPhase.h"
#include "bosses/BossQuad.h"
#include "bosses/BossSetUp.h"
#include "engine/Color.h"
#include "engine/MusicManager.h"
#include "engine/SinTable.h"
#include "engine/SoundManager.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

// Relative to the view's origin: where it comes in, the centres of its two
// circles and their height (the swoops rise to 12 above the map's bottom).
constexpr float kStartX = 4.0f;
// At its first frame the left circle sits at its x minus 1 (x 4, the start point) and the right
// circle at its x plus 1 (x 16), just where the swoops begin and end.
constexpr float kLeftCircleX = 5.0f;
constexpr float kRightCircleX = 15.0f;
constexpr float kCircleY = 12.0f;
constexpr float kSwoopTop = 12.0f;
constexpr float kSwoopStep = 0.1f;
constexpr float kReach = 2.0f;  // how near the view's left edge it wakes
constexpr unsigned int kWakeDelay = 5;
constexpr unsigned int kRiseFrames = 60;
constexpr unsigned int kDropEnd = 120;
constexpr unsigned int kMusicStopFrame = 5;
constexpr unsigned int kFallFrame = 120;
constexpr unsigned int kHandOverFrame = 180;
constexpr std::uint32_t kRed = 0xFFFF0000u;

}  // namespace

VarnelBoss::VarnelBoss() : BoxActor(kWidth, kHeight) {
  frames[0].SetTexture(gTextureManager->Get("Img\\boss\\varnel\\sun1.png"), 0, 0);
  frames[1].SetTexture(gTextureManager->Get("Img\\boss\\varnel\\sun2.png"), 0, 0);
  pieceFrame.SetTexture(gTextureManager->Get("Img\\boss\\varnel\\ga.png"), 0, 0);
}

void VarnelBoss::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  PlaceBox(static_cast<float>(column), static_cast<float>(row));
}

void VarnelBoss::PlaceCentre(float centreX, float centreY) {
  PlaceBox(centreX - kWidth * 0.5f, centreY - kHeight * 0.5f);
}

void VarnelBoss::Update() {
  RaisePhaseCounter(counter);
  animCounter += 1;
  const float viewX = camera ? camera->viewX : 0.0f;
  const float viewY = camera ? camera->viewY : 0.0f;
  if (state == kActorWaiting) {
    // The counter keeps rising while it waits, so it wakes only after more than kWakeDelay frames
    // in the waiting state.
    if (CentreX() - viewX <= kReach && counter > kWakeDelay) Activate(viewX, viewY);
    return;
  }
  if (state != kActorActive) return;
  if (moveState == kHit) {
    HitMotion(viewX, viewY);
    return;
  }
  Fly(viewX, viewY);
}

void VarnelBoss::Activate(float viewX, float viewY) {
  state = kActorActive;
  counter = 0;
  PlaceCentre(viewX + kStartX, viewY + kCircleY);
  random = MakeBossRandom();
}

// At 5 hits left both bounds are 120; each hit moves the second bound down by 25, to 95 at 4 hits
// and 20 at 1.
int VarnelBoss::NextCircleFrames() { return random->NextInt(kSwoopFrames, 25 * hitsLeft - 5); }

void VarnelBoss::Fly(float viewX, float viewY) {
  const int n = static_cast<int>(counter);
  const bool circling = moveState == kCircleLeft || moveState == kCircleRight;
  if (circling) {
    const bool leftCircle = moveState == kCircleLeft;
    Circle(viewX + (leftCircle ? kLeftCircleX : kRightCircleX), viewY + kCircleY, leftCircle ? -1.0f : 1.0f);
    if (n != circleFrames) return;
    // The swoop will dip to the lower of its own bottom and the player's, read as the circle
    // closes.
    swoopTarget = std::min(bottom, player->bottom);
  } else {
    // Swooping left replays the right swoop's path backward (120 - n), from x 16 back to x 4.
    Swoop(viewX, moveState == kSwoopRight ? n : kSwoopFrames - n);
    if (n != kSwoopFrames) return;
    circleFrames = NextCircleFrames();
  }
  moveState = (moveState + 1) % kHit;
  counter = 0;
}

// Four turns of radius 1 in circleFrames, from the point at turn x cos 0
// and upward.
void VarnelBoss::Circle(float centreX, float centreY, float turn) {
  // b reaches 16384 exactly when counter equals circleFrames, which brings it back to the start
  // point as the swoop takes over. The sign of turn mirrors x, so the two circles turn opposite
  // ways.
  const int b = static_cast<int>(counter) * 16384 / circleFrames;
  PlaceCentre(centreX + turn * gSinTable->Cos(b), centreY + gSinTable->Sin(b));
}

// Across the view from x 4 (n = 0) to x 16 (n = 120), down a parabola from
// the swoops' top to the swoop target at its middle.
void VarnelBoss::Swoop(float viewX, int n) {
  // s runs from -1 to 1, and the centre sits s² × (12 - target) above the target. For example, at
  // n 30, s is -0.5, so with a target of 4 the centre is at height 6, 7 across from the view's
  // origin.
  const float s = static_cast<float>(2 * n - kSwoopFrames) / static_cast<float>(kSwoopFrames);
  PlaceBox(viewX + kSwoopStep * static_cast<float>(n) + kStartX - kWidth * 0.5f,
           swoopTarget + s * s * (kSwoopTop - swoopTarget) - kHeight * 0.5f);
}

void VarnelBoss::HitMotion(float viewX, float viewY) {
  spinCounter += 1;
  // On the last hit, the music stops at frame 5 and the fall sound plays at 120. From 121 to 179
  // it moves 0.25 right and 1 up each frame, and at 180 the course clear takes over.
  if (hitsLeft <= 0) {
    if (counter == kMusicStopFrame) gMusicManager->Stop();
    if (counter == kFallFrame) gSoundManager->Play("Sound\\Fall.wav", 0, 0, false);
    if (counter > kFallFrame && counter < kHandOverFrame) PlaceBox(left + 0.25f, bottom + 1.0f);
    if (counter >= kHandOverFrame) HandOverToCourseClear();
    return;
  }
  if (counter < kRiseFrames) {
    PlaceBox(left, bottom + 0.5f);
  } else if (counter < kHitFrames) {
    // Down from above the start point, then held there.
    const float above = static_cast<float>(kDropEnd - std::min(counter, kDropEnd)) / 8.0f;
    // At frame 60 it reappears 7.5 above the start point, (120 - 60) / 8, comes down 1/8 a frame
    // to reach it at 120, and holds there until 160.
    PlaceCentre(viewX + kStartX, above + viewY + kCircleY);
  } else {
    // It rejoins the loop at the left circle whichever move it was hit in; circleFrames keeps its
    // last length.
    moveState = kCircleLeft;
    counter = 0;
  }
}

bool VarnelBoss::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  if (moveState == kHit) return false;
  return KedamaGetBody(state, left, top, right, bottom, centreX, outLeft, outRight, outTop, outBottom);
}

bool VarnelBoss::TouchPlayer(Player& player) {
  if (state != kActorActive || moveState == kHit) return false;
  const int side = PlayerContactSide(player, left, top, right, bottom, 0.0f, 0.0f);
  if (side == kSideNone) return false;
  // The dark form wins from any side, scores the contact chain and counts as a hit.
  if (player.form == kFormDark) {
    gGameState->score += player.contactChain.value;
    player.contactChain.Advance();
    Defeat(1);
    return false;
  }
  if (side == kSideTop) {
    // The stomp chain scores on every top contact, even one that then goes on to hurt the player.
    gGameState->score += player.stompChain.value;
    player.stompChain.Advance();
    if (player.state == kStateHipDrop) {
      StompBounce(player, top);
      gSoundManager->Play("Sound\\step.wav", 0, 0, false);
      return false;
    }
  }
  HurtPlayer(player);
  return false;
}

void VarnelBoss::Reset() {
  moveState = kCircleLeft;
  state = kActorWaiting;
  counter = 0;
  PlaceBox(static_cast<float>(x), static_cast<float>(y));
  // Without a hit left, the next circle's length would be drawn from below
  // 20 frames (down to none: a division by zero).
  if (hitsLeft <= 0) hitsLeft = 1;
}

bool VarnelBoss::Defeat(std::uint8_t) {
  gSoundManager->Play("Sound\\kedamaOuch.wav", 0, 0, false);
  moveState = kHit;
  counter = 0;
  hitsLeft -= 1;
  spinCounter = 0;
  // The piece: the lower half of its picture as it stands now on the screen.
  const Sprite body = StandingQuad(camera.Get(), CentreX(), bottom, 64.0f, false);
  const float bodyBottom = body.cornerY[2];
  pieceQuad.SetRect(body.cornerX[0], bodyBottom + 32.0f, body.cornerX[1], bodyBottom);
  return true;
}

void VarnelBoss::Draw() {
  Drawable& picture = frames[(animCounter / 16) % 2];
  if (state == kActorWaiting) {
    // Fixed at the screen's upper left, wherever its cell lies.
    Sprite waiting((kStartX - kWidth * 0.5f) * 32.0f, 416.0f, (kStartX - kWidth * 0.5f) * 32.0f + 64.0f, 352.0f);
    picture.Draw(waiting, 0, 0);
    return;
  }
  if (state != kActorActive) return;
  Sprite body = StandingQuad(camera.Get(), CentreX(), bottom, 64.0f, false);
  if (moveState == kHit) {
    const int n = static_cast<int>(counter);
    const bool beaten = hitsLeft <= 0;
    // The flash lasts 30 frames of an ordinary hit but the whole final fall. On an ordinary hit
    // the hue turns 15 a frame and the body spins 512 angle units a frame; on the last hit the hue
    // turns 5 and the body spins 128.
    if (beaten || n < 30) {
      Color tint(kRed);
      tint.RotateHue(static_cast<float>((beaten ? 5 : 15) * n));
      body.SetColor(tint.argb);
      body.Rotated(body, (beaten ? 128 : 512) * n, true);
    }
    const float m = static_cast<float>(spinCounter);
    Sprite piece = pieceQuad;
    piece.Rotated(piece, 128 * spinCounter, true);
    // The piece drifts 2 pixels right a frame and rises by m(40 - m)/2: at m 20 it is 40 right and
    // 200 up, and at m 40 it is back at its starting height, then falls below it.
    piece.Translated(piece, 2.0f * m, m * (40.0f - m) * 0.5f, true);
    pieceFrame.Draw(piece, 0, 0);
  }
  picture.Draw(body, 0, 0);
}
