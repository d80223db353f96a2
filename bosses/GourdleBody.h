#pragma once
// Gourdle's second, larger body: a 2 x 2 tile box under the boss that
// Gourdle moves with it on every fight frame. It harms the player who runs
// into it and swallows shots and thrown minis, but takes no hits. Until the
// boss's first fight frame it has no box and touches nothing; once the
// boss is beaten it harms no one (the player stands frozen beside it).
#include <cstdint>

#include "actors/BoxActor.h"

class GourdleBody : public BoxActor {
 public:
  static constexpr float kSize = 2.0f;
  static constexpr float kBelowBoss = 0.875f;     // its bottom under the boss's bottom
  static constexpr float kReportedBelow = 20.0f;  // a body this low or lower is reported to no one

  GourdleBody() : BoxActor(kSize, kSize) { state = kActorActive; }

  // Centred on the boss's centre x, its bottom kBelowBoss under the boss's.
  void Follow(float bossCentreX, float bossBottom);

  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  bool TouchPlayer(Player& player) override;
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;
  // It takes no hits: the thrower's strike ends on it.
  bool Defeat(std::uint8_t) override { return true; }

  std::uint8_t hasBox = 0;
  std::uint8_t harmful = 1;
  float prevLeft = 0.0f;
  float prevBottom = 0.0f;
};
