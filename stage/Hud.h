#pragma once
// The stage's status line along the top of the view: lives, stars taken,
// the frame rate, the time left, the high score and the score over a dark
// strip. Embedded in the GameState, which it only reads; its frame-rate
// clock is the game's millisecond clock unless one is given, and nothing of
// it enters play.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/BitmapText.h"
#include "engine/Drawable.h"
#include "engine/FrameSet.h"

class GameState;

class Hud {
 public:
  using Clock = std::function<std::uint32_t()>;
  static constexpr int kStarFrames = 12;

  explicit Hud(GameState& gameState);
  virtual ~Hud();
  Hud(const Hud&) = delete;
  Hud& operator=(const Hud&) = delete;

  // Counts the frame for the frame rate and turns the star.
  void Tick();
  void Draw();
  // Measures the frame rate by another clock from now on.
  void SetClock(Clock newClock);

  // The texts and pictures, made on the first draw: a GameState may live
  // where nothing is drawn.
  struct Pictures {
    Pictures();
    BitmapText starsText;
    BitmapText timeText;
    BitmapText timeLabel;
    BitmapText fpsText;
    BitmapText fpsLabel;
    BitmapText scoreText;
    BitmapText highScoreText;
    BitmapText livesText;
    Drawable livesIcon;
    FrameSet<kStarFrames> starFrames;
    Drawable panel;
  };

  GameState* gameState;
  Clock clock;
  std::uint32_t lastSecond;  // opened the current one-second window
  int frames = 0;            // ticks in the current window
  int fps = 0;               // ticks in the last full window
  int starTicks = 0;
  int starFrame = 0;  // of the 12 star pictures
  std::unique_ptr<Pictures> pictures;
};
