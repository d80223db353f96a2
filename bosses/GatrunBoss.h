#pragma once
// Gatrun, who hides in a row of nine pipes standing in the water of a
// one-screen arena (pipe i centred on x 2i + 2, its top at kPipeTops[i]).
// Each round she sinks into her pipe, moves to the pipe that a shuffle of
// all nine puts last, stays hidden, rises and waits up, and for every hit she
// has taken a pipe shooter is placed in (or over) another pipe of that
// shuffle. A stomp made diving costs her one of her eight hits, at most one a
// round; her body never harms the player and stops the player's shots. Her
// last hit removes every other actor and bullet; she drops out through the
// water with a splash, and the stage ends in the boss course clear.
#include <cstdint>

#include "actors/BoxActor.h"
#include "engine/Drawable.h"
#include "engine/FrameSet.h"
#include "engine/Handle.h"
#include "engine/MersenneTwister.h"

class GatrunBoss : public BoxActor {
 public:
  enum Attack : int { kUp = 0, kHidden = 1, kSinking = 2, kRising = 3 };
  static constexpr int kHits = 8;
  static constexpr int kPipes = 9;
  static constexpr float kPipeTops[kPipes] = {6.0f, 7.0f, 9.0f, 8.0f, 6.0f, 7.0f, 5.0f, 6.0f, 8.0f};
  static constexpr int kCeilingPipeRow = 13;  // where her hanging shooters are placed
  static constexpr float kWidth = 0.875f;
  static constexpr float kHeight = 1.75f;
  // Her bottom under the top of her pipe while up and while hidden.
  static constexpr float kUpDepth = 0.75f;
  static constexpr float kHiddenDepth = 2.5f;

  static float PipeCentre(int pipe) { return 2.0f * static_cast<float>(pipe) + 2.0f; }

  // Up on pipe 8, sinking; active at once.
  GatrunBoss();

  // Her first update starts her talk and makes her generator; her rounds
  // run from the next.
  void Update() override;
  void Draw() override;
  bool TouchPlayer(Player& player) override;
  // After the player's miss: up on pipe 8 and sinking, the round's hit
  // forgotten; a beaten Gatrun gets one hit back, and her defeat runs on.
  void Reset() override;
  // Her body stops every shot that meets it; nothing else changes.
  bool StruckByBox(float boxLeft, float boxBottom, float boxWidth, float boxHeight, std::uint8_t facing,
                   std::uint8_t lob) override;

  int attackState = kSinking;
  std::uint8_t hitTaken = 0;  // set by a stomp, cleared at each new round
  unsigned int phaseCounter = 0;
  int animationCounter = 0;
  int defeatStep = 0;  // 0 falling through her pipe, 1 sunk after the splash
  int phase = 0;       // kBossStart, kBossFight or kBossDefeat
  int hitsLeft = kHits;
  int currentPipe = kPipes - 1;
  Handle<MersenneTwister> random;
  float fallSpeed = 0.0f;

 private:
  void Round();
  void NewRound();
  void Defeat();
  void Enter(int attack);
  // The box centred on the current pipe, its bottom depth under the pipe's
  // top.
  void StandInPipe(float depth);

  FrameSet<4> pictures;
  Drawable pipes;     // pipes 0 to 7
  Drawable lastPipe;  // pipe 8
};
