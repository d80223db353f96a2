/*
 * Runs a five-body kedama train as one actor. Each walking frame advances the ring cursor, moves
 * the head by the shared walker step and stores its box, so the followers are just older ring
 * entries. Contact and shots are tested against the stored boxes, and defeat and drawing walk
 * entries 96, 72, 48, 24 and 0. A calm train's first stomp moves the mode from calm to stunned,
 * and then to angry.
 */
#include "actors/KedamaTrain.h"

#include <algorithm>

#include "engine/Color.h"
#include "engine/SoundManager.h"
#include "stage/DefeatEffect.h"
#include "stage/GameState.h"

// Starts heading left; the ring is filled here with the box as constructed and filled again once
// SetPosition has placed it.
KedamaTrain::KedamaTrain() : Kedama(0.875f, 0.75f) {
  vx = -kSpeed;
  Bind(calm[0], "Img\\Object\\k-yellow\\kedamaG1.png");
  Bind(calm[1], "Img\\Object\\k-yellow\\kedamaG2.png");
  Bind(angry[0], "Img\\Object\\k-red\\kedamaG1.png");
  Bind(angry[1], "Img\\Object\\k-red\\kedamaG2.png");
  Bind(flower, "Img\\boss\\sabrel\\hana.png");
  FillHistory();
}

void KedamaTrain::SetPosition(int column, int row) {
  Actor::SetPosition(column, row);
  // Every ring entry gets the home box, so all five bodies begin stacked on one spot instead of
  // trailing from stale boxes.
  PlaceHome();
  FillHistory();
}

void KedamaTrain::FillHistory() {
  cursor = 0;
  std::fill(historyLeft, historyLeft + kHistory, left);
  std::fill(historyTop, historyTop + kHistory, top);
  std::fill(historyRight, historyRight + kHistory, right);
  std::fill(historyBottom, historyBottom + kHistory, bottom);
}

void KedamaTrain::StoreHead() {
  historyLeft[cursor] = left;
  historyTop[cursor] = top;
  historyRight[cursor] = right;
  historyBottom[cursor] = bottom;
}

void KedamaTrain::Reset() {
  PlaceHome();
  FillHistory();
  frameCounter = 0;
  // Faces the player: a player to the right gives +1/64, otherwise -1/64.
  vx = player->left > left ? kSpeed : -kSpeed;
  vy = 0.0f;
  state = kActorWaiting;
  mode = kCalm;
}

void KedamaTrain::Start() { vx = left < player->left ? kSpeed : -kSpeed; }

void KedamaTrain::Update() {
  ++frameCounter;
  // The counter runs every frame, even before waking; the stun below counts from the stomp's reset
  // to 0, so the angry mode starts on the 61st frame after it.
  if (state == kActorFinished || !PlaysOn(1.5f, 1.5f)) return;
  if (mode == kStunned) {
    if (frameCounter > 60) {
      mode = kAngry;
      ++animationCounter;
    }
    return;
  }
  // Every 30 frames an angry train that moves away from the player turns: with the player to the
  // right (left < player->left true) and vx negative, true == true, so vx flips.
  if (mode == kAngry && frameCounter % 30 == 0 && (left < player->left) == (vx < 0.0f)) vx = -vx;
  Walk();
}

void KedamaTrain::Walk() {
  // The cursor moves before the step so that after StoreHead, Entry(0) is this frame's box and
  // Entry(24) the box 24 walks ago; a stunned train does not walk, so its ring stands still.
  cursor = (cursor + 1) % kHistory;
  WalkStep();
  StoreHead();
  ++animationCounter;
}

bool KedamaTrain::TouchPlayer(Player& player) {
  if (state != kActorActive) return false;
  // The whole line, at the head's height.
  const float spanLeft = *std::min_element(historyLeft, historyLeft + kHistory);
  const float spanRight = *std::max_element(historyRight, historyRight + kHistory);
  const int side = SweptBoxSide(player.left, player.top, player.right, player.bottom, player.left - player.prevLeft,
                                player.bottom - player.prevBottom, spanLeft, top, spanRight, bottom, vx, vy);
  if (side == kSideNone) return false;
  if (player.form == kFormDark) {
    ContactScore(player);
    Defeat(1);
  } else if (side == kSideTop) {
    StompBounce(player);
    // Only a calm train can be stunned; later stomps bounce the player but score nothing. The
    // speed doubles here, e.g. 1/64 becomes 1/32.
    if (mode == kCalm) {
      mode = kStunned;
      frameCounter = 0;
      vx *= 2.0f;
      StompScore(player);
    }
  } else {
    Hurt(player);
  }
  return false;
}

bool KedamaTrain::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                              std::uint8_t lob) {
  if (state != kActorActive) return false;
  // Any stored box counts, followers included; all four comparisons are strict.
  for (int i = 0; i < kHistory; ++i) {
    if (boxLeft < historyRight[i] && boxLeft + boxWidth > historyLeft[i] && boxBottom < historyTop[i] &&
        boxBottom + boxHeight > historyBottom[i]) {
      Shot(facing, lob);
      return true;
    }
  }
  return false;
}

bool KedamaTrain::Defeat(std::uint8_t facing) {
  // A stunned or angry train is shown red.
  const int colour = mode == kCalm ? kKedamaYellow : kKedamaRed;
  // Five defeat pictures and five cries, one per drawn body, each at the bottom centre of its
  // stored box.
  for (int k = 4 * kSpacing; k >= 0; k -= kSpacing) {
    const int i = Entry(k);
    auto* effect = new DefeatEffect;
    effect->Init((historyLeft[i] + historyRight[i]) * 0.5f, historyBottom[i], facing, colour, 0, camera, 0);
    areaMap->effects.Add(effect);
    gSoundManager->Play(kKedamaOuchSound, 0, 0, false);
  }
  state = kActorFinished;
  return true;
}

void KedamaTrain::Draw() {
  if (state != kActorActive) return;
  Sprite head;
  bool headShown = false;
  bool headRight = false;
  // Oldest body first, so the head is drawn last and lies on top.
  for (int k = 4 * kSpacing; k >= 0; k -= kSpacing) {
    const int i = Entry(k);
    const int before = (i + kHistory - 1) % kHistory;
    // The facing compares with the box one walk earlier; a body standing still is drawn mirrored.
    const bool movedRight = historyLeft[i] > historyLeft[before];
    const int offset = kHistory - k;  // counted from the oldest body drawn
    Sprite sprite;
    if (!BodyQuadAt(sprite, (historyLeft[i] + historyRight[i]) * 0.5f, historyBottom[i], 64.0f, 64.0f, !movedRight,
                    true))
      continue;
    // offset staggers the bodies' frames; calm bodies change picture every 16 counts, angry ones
    // every 4. E.g. the head (offset 120) with animationCounter 8: (128 >> 4) & 1 = 0, so calm[0].
    Drawable* picture = &calm[((offset + animationCounter) >> 4) & 1];
    if (mode == kAngry) {
      picture = &angry[((offset + animationCounter) >> 2) & 1];
      sprite.SetColor(0xFFFF0000);
    } else if (mode == kStunned) {
      Color flash(0xFFFF0000);
      flash.RotateHue(static_cast<float>(animationCounter * 15));
      picture = &calm[0];
      sprite.SetColor(flash.argb);
    }
    picture->Draw(sprite, 0, 0);
    if (k == 0) {
      head = sprite;
      headShown = true;
      headRight = movedRight;
    }
  }
  // A culled head shows no flower, and an angry train has lost it.
  if (!headShown || mode == kAngry) return;
  Sprite bloom;
  // Moved 3 pixels toward the head's facing and 5 along y, then shrunk to a quarter.
  head.Translated(bloom, headRight ? 3.0f : -3.0f, 5.0f, false);
  bloom.Scaled(bloom, 0.25f, 0.25f, true);
  bloom.SetColor(0xFFFFFFFF);
  if (mode == kStunned) {
    const int m = frameCounter;
    // A parabola in the stun frame: 0 at frame 0, 24 at frame 12, 0 again at 24, then growing the
    // other way (-360 at frame 60).
    bloom.Translated(bloom, 0.0f, static_cast<float>(m * (24 - m)) / 6.0f, true);
  }
  flower.Draw(bloom, 0, 0);
}
