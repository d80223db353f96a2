#pragma once
// Vulpa, in a one-screen room. She bursts up through the floor while the
// player stands frozen, talks, and then keeps vanishing and coming back at
// random places: each time she comes out she leaves a hole in the scene,
// releases a white kedama that hops out of it and a spray of spinning arc
// bullets (none the first time, fourteen the last), floats, and dashes at
// the player. Only a kedama thrown or carried into her hurts her, and not
// while she is hidden or coming out; after her first hit her touch is
// harmless. Her timings shorten as her eight hits fall; beaten, she hops
// out of the room and the stage ends in the boss course clear.
#include <vector>

#include "actors/BoxActor.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"

class VulpaBoss : public BoxActor {
 public:
  enum MoveState : int { kHidden = 0, kAppearing = 1, kRising = 2, kFloating = 3, kDashing = 4 };
  enum Phase : int { kFreeze = 0, kEntrance = 1, kTalk = 2, kStart = 3, kFight = 4, kDefeat = 5 };
  static constexpr int kHits = 8;
  static constexpr float kWidth = 1.0f;
  static constexpr float kHeight = 1.5f;

  VulpaBoss();

  // Her box centred on column + 1, standing on the row.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  bool TouchPlayer(Player& player) override;
  // Hidden again at her cell; beaten, she gets one hit back and fights on.
  void Reset() override;
  // A lobbed orb is swallowed without effect; straight shots pass.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;
  // A kedama's strike: refused while she is hidden or coming out.
  bool Defeat(std::uint8_t facing) override;

  // Her waits: hidden and coming out 2 x hits + 40 frames, floating
  // 2 x hits + 10 (each state lasts one frame more than its wait).
  int Wait() const { return 2 * hitsLeft; }

  int phase = kFreeze;
  int moveState = kHidden;
  std::uint8_t hitFlag = 0;  // after her first hit her touch is harmless
  unsigned int counter = 0;
  int animCounter = 0;
  int cloudFrame = 0;
  float speedX = 0.0f;
  float speedY = 0.0f;
  int hitsLeft = kHits;
  Handle<MersenneTwister> random;
  std::vector<Handle<Drawable>> holes;  // left in the scene for good

 private:
  void Entrance(unsigned int n);
  void Talk();
  void Fight();
  void ComeOut();
  void StartDash();
  void Defeated(unsigned int n);
  bool Rise();
  // A random place in the room, where she comes out next.
  void PlaceAtRandom();
  void AddHole();

  Drawable cloud[2];
  Drawable body;
  Drawable spinBody;
};
