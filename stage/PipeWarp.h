#pragma once
// The passage through a pipe: the player sinks into the entrance, the view
// fades out, the player moves to the exit of the same link (perhaps in
// another map, with other music), the new view wipes in and the player
// rises out of the exit. The stage scene makes it for a warp request and
// drops it once done is set.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "engine/TransitionController.h"
#include "stage/GameState.h"

class PipeWarp {
 public:
  enum Phase : int { kSinking = 0, kFadingOut = 1, kWipingIn = 2, kRising = 3 };
  static constexpr int kPipeFrames = 30;  // sinking and rising last one more
  static constexpr int kTransitionFrames = 40;

  // Copies the request and its exit record; stops every sound effect.
  explicit PipeWarp(GameState* gameState);
  virtual ~PipeWarp() = default;
  PipeWarp(const PipeWarp&) = delete;
  PipeWarp& operator=(const PipeWarp&) = delete;

  void Update();
  void Draw();

  GameState* gameState;
  Drawable standPicture;  // unbound in forms without pipe pictures
  Drawable jumpPicture;
  Handle<TransitionController> fadeOut;
  Handle<TransitionController> wipeIn;
  int sourceColumn;
  int sourceRow;
  std::uint8_t sourceUp;
  int exitArea;
  int exitColumn;
  int exitRow;
  std::uint8_t exitUp;
  float centreX;
  float pictureHeight = 1.75f;  // the player's height, tiles
  float facing;                 // 1 right, 0 left
  float bodyFraction = 0.875f;  // of the 64-pixel picture
  int phase = kSinking;
  int counter = 0;
  std::uint8_t musicChanged = 0;
  std::uint8_t done = 0;

 private:
  // The player moves to the exit; the new map starts afresh.
  void MoveToExit();
  void DrawPlayer(int row, std::uint8_t ceiling, float shown);
};
