#pragma once
// Varnel, the small flying sun of a scrolling stage. It waits, drawn fixed at
// the screen's upper left, until the camera reaches its map position; then it
// loops relative to the scrolling view: a circle at the left, a swoop down
// to the player's height and over to the right, a circle at the right, a
// swoop back. Only a thrown (or carried) kedama striking its body, or a touch
// in the dark form, hurts it; a diving stomp bounces off and any other touch
// kills. Each hit knocks a piece off and sends it up for 160 frames; after
// the fifth it falls away and the stage ends in the boss course clear. It
// has no talk and no music of its own, and no restart point: a miss puts
// it back to waiting with the hits it has left.
#include "actors/BoxActor.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"
#include "engine/Sprite.h"

class VarnelBoss : public BoxActor {
 public:
  enum MoveState : int { kCircleLeft = 0, kSwoopRight = 1, kCircleRight = 2, kSwoopLeft = 3, kHit = 4 };
  static constexpr int kHits = 5;
  static constexpr float kWidth = 1.5f;
  static constexpr float kHeight = 1.5f;
  static constexpr int kSwoopFrames = 120;
  static constexpr unsigned int kHitFrames = 160;

  VarnelBoss();

  // The box's bottom-left corner on the cell.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  // The kedamas' body box while it flies, off while it waits or is hit.
  bool GetBody(float& centreX, float& outLeft, float& outRight, float& outTop, float& outBottom) override;
  bool TouchPlayer(Player& player) override;
  // Waiting again at its cell with the hits it has left; one struck down
  // (a miss during its fall) gets one hit back and flies on.
  void Reset() override;
  // A hit: its cry, the piece knocked off, one hit fewer.
  bool Defeat(std::uint8_t facing) override;

  // The length of the next circle: 120 frames at five hits, 20 to 120 at one.
  int NextCircleFrames();

  int moveState = kCircleLeft;
  int hitsLeft = kHits;
  unsigned int counter = 0;  // frames of the current move state
  int animCounter = 0;
  int spinCounter = 0;  // frames since the last hit
  int circleFrames = kSwoopFrames;
  float swoopTarget = 0.0f;  // the lowest bottom of the next swoop
  Handle<MersenneTwister> random;

 private:
  void Activate(float viewX, float viewY);
  void Fly(float viewX, float viewY);
  void Circle(float centreX, float centreY, float turn);
  void Swoop(float viewX, int n);
  void HitMotion(float viewX, float viewY);
  void PlaceCentre(float centreX, float centreY);

  Drawable frames[2];
  Drawable pieceFrame;
  Sprite pieceQuad;
};
