#pragma once
// Gourdle, the last boss, in a one-screen arena at the map's origin. He
// sinks into place over a long entrance (touching him already harms), talks,
// then moves to the middle of the arena and fires a double spiral of small
// bullets with an aimed large one every 600 frames, while small Gourdles
// (GourdleMini) hop out of his head. A second, larger body (GourdleBody)
// hangs under him. Only a diving stomp or a thrown mini hurts him (through
// his defeat slot); shots are swallowed. Two hits beat him: the last one
// fells every other actor and clears the bullets; he spins, shrinks and
// vanishes while Librane floats down out of him, and the ending
// (EndingScene) takes the stage over in place of the course clear.
#include <cstdint>

#include "actors/BoxActor.h"
#include "engine/Drawable.h"
#include "engine/FrameSet.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"

class GourdleBody;

class GourdleBoss : public BoxActor {
 public:
  enum Phase : int { kSetUp = 0, kEntrance = 1, kTalk = 2, kFight = 3, kBeaten = 4 };
  enum Attack : int { kBarrage = 7, kHurt = 8 };
  enum BarrageStep : int { kToMiddle = 0, kFiring = 1 };
  static constexpr int kHits = 2;
  static constexpr unsigned int kEntranceFrames = 420;
  static constexpr unsigned int kSinkFrames = 300;  // of the entrance, drawn sinking into place
  static constexpr int kHurtFrames = 60;
  static constexpr int kFirstSpawn = 300;
  static constexpr float kStartLeft = 16.0625f;
  static constexpr float kStartBottom = 11.25f;
  static constexpr float kMiddleX = 10.0f;
  static constexpr float kMiddleBottom = 10.0f;
  static constexpr float kLibraneFloor = 2.0f;  // Librane floats down to it
  static constexpr float kLowestAfterMiss = 4.0f;
  // The defeat's steps end after these frames: still, spinning, upside
  // down, shrinking, gone; then the ending starts.
  static constexpr unsigned int kDefeatStepFrames[4] = {30, 60, 180, 60};
  static constexpr int kEndingStep = 5;

  // In his fixed box, active at once.
  GourdleBoss();

  // His box stays fixed wherever his cell is.
  void SetPosition(int, int) override {}
  void Update() override;
  void Draw() override;
  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  bool TouchPlayer(Player& player) override;
  // After the player's miss: the barrage goes on where it was, a hurt is
  // undone and a beaten boss gets a hit back; he stays no lower than 4.
  void Reset() override;
  // Shots are swallowed; no hit counts.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;
  // A hit (his own stomp test, a thrown mini). Always answers true, but
  // counts only in the fight outside a hurt: before it nothing could end
  // the hurt, and the entrance would wait for ever.
  bool Defeat(std::uint8_t facing) override;

  int attackState = kBarrage;
  int savedAttackState = kBarrage;
  int step = kToMiddle;
  int phase = kSetUp;
  unsigned int phaseCounter = 0;
  int hurtCounter = 0;
  int spawnTimer = kFirstSpawn;
  int hitsLeft = kHits;
  // His box before this frame's move; the player's contact is judged
  // against his motion since then.
  float prevLeft = kStartLeft;
  float prevBottom = kStartBottom;
  float libraneX = 0.0f;  // the centre and bottom of Librane's picture
  float libraneBottom = 0.0f;
  Handle<MersenneTwister> random;
  Handle<GourdleBody> body;
  int bigFrame = 0;
  int entranceFrame = 0;
  int hurtFrame = 0;

 private:
  void SetUp();
  void Barrage();
  void Fire(unsigned int c);
  void SpawnMini();
  void Hurt();
  void Beaten();
  void NextStep(int next);
  void LastHit();
  void DrawQuad(Drawable& picture, int angle, float scale, float raise);

  FrameSet<4> big;
  FrameSet<4> entrance;
  FrameSet<16> hurt;
  Drawable librane;
};
