#include "bosses/GourdleBody.h"

#include "bosses/BossContact.h"

void GourdleBody::Follow(float bossCentreX, float bossBottom) {
  prevLeft = hasBox != 0 ? left : bossCentreX - kSize * 0.5f;
  prevBottom = hasBox != 0 ? bottom : bossBottom - kBelowBoss;
  left = bossCentreX - kSize * 0.5f;
  right = left + kSize;
  bottom = bossBottom - kBelowBoss;
  top = bottom + kSize;
  hasBox = 1;
}

bool GourdleBody::GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) {
  if (hasBox == 0 || bottom >= kReportedBelow) return false;
  centreX = (left + right) * 0.5f;
  outLeft = left;
  outRight = right;
  outTop = top;
  outBottom = bottom;
  return true;
}

bool GourdleBody::TouchPlayer(Player& player) {
  if (hasBox == 0 || harmful == 0) return false;
  if (PlayerContactSide(player, left, top, right, bottom, left - prevLeft, bottom - prevBottom) == 0) return false;
  HurtPlayer(player);
  return true;
}

bool GourdleBody::StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t,
                              std::uint8_t) {
  return hasBox != 0 && boxLeft < right && boxLeft + boxWidth > left && boxBottom < top &&
         boxBottom + boxHeight > bottom;
}
