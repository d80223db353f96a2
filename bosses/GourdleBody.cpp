/*
 * Implements the body box that GourdleBoss moves with Follow on every fight frame. GetBody,
 * TouchPlayer and StruckByBox here refuse until Follow has set hasBox.
 */
#include "bosses/GourdleBody.h"

#include "actors/BossContact.h"
#include "actors/Kedama.h"

void GourdleBody::Follow(float bossCentreX, float bossBottom) {
  // On the first Follow the previous corner equals the new one, so the first motion given to
  // PlayerContactSide is zero rather than a jump.
  prevLeft = hasBox != 0 ? left : bossCentreX - kSize * 0.5f;
  prevBottom = hasBox != 0 ? bottom : bossBottom - kBelowBoss;
  PlaceBox(bossCentreX - kSize * 0.5f, bossBottom - kBelowBoss);
  hasBox = 1;
}

bool GourdleBody::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  // The body is not reported before its first Follow, nor once its bottom is 20 or more.
  if (hasBox == 0 || bottom >= kReportedBelow) return false;
  return KedamaGetBody(state, left, top, right, bottom, centreX, outLeft, outRight, outTop, outBottom);
}

bool GourdleBody::TouchPlayer(Player& player) {
  if (hasBox == 0 || harmful == 0) return false;
  // The motion since the last Follow is passed as the body's speed.
  if (PlayerContactSide(player, left, top, right, bottom, left - prevLeft, bottom - prevBottom) == 0) return false;
  HurtPlayer(player);
  return true;
}

bool GourdleBody::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                              std::uint8_t) {
  return hasBox != 0 && Meets(boxLeft, boxBottom, boxWidth, boxHeight);
}
