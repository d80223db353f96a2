/*
 * Draws the status line from the game state's counters and measures the frame rate with a
 * replaceable millisecond clock. Tick must run once per frame: it counts frames into one-second
 * windows and advances the star animation. Draw reads those counts. The pictures and texts are
 * built on the first Draw, and every text is set again each frame before drawing.
 */
#include "stage/Hud.h"

#include <string>

#include "engine/FrameTimer.h"
#include "engine/Sprite.h"
#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kHighlight = 0xFFFFFFAA;
constexpr std::uint32_t kFpsColour = 0xFFFFCCCC;
constexpr std::uint32_t kTimeShort = 0xFFFF8888;  // 100 seconds or less
constexpr std::uint32_t kTimeOut = 0xFFFF0000;    // 10 seconds or less
constexpr std::uint32_t kWindowMs = 1000;
// A gap this long (a pause, a passage, a scene) starts the count afresh.
constexpr std::uint32_t kResyncMs = 2000;

// Without a frame timer the clock reads 0, so no window ever closes and fps stays 0.
std::uint32_t GameClock() { return gFrameTimer != nullptr ? gFrameTimer->Now() : 0; }

}  // namespace

Hud::Pictures::Pictures() {
  starsText.SetLayout(22.0f, 16.0f, BitmapText::kLeft);
  timeText.SetLayout(16.0f, 12.0f, BitmapText::kCentre);
  timeLabel.SetLayout(16.0f, 12.0f, BitmapText::kCentre);
  fpsText.SetLayout(32.0f, 20.0f, BitmapText::kRight);
  fpsLabel.SetLayout(16.0f, 10.0f, BitmapText::kLeft);
  scoreText.SetLayout(16.0f, 10.0f, BitmapText::kRight);
  highScoreText.SetLayout(16.0f, 10.0f, BitmapText::kRight);
  livesText.SetLayout(22.0f, 16.0f, BitmapText::kLeft);
  livesIcon.SetTexture(gTextureManager->Get("Img\\Map\\Cursor.png"), 0, 0);
  for (int i = 0; i < kStarFrames; ++i)
    starFrames.frames[i].SetTexture(gTextureManager->Get("Img\\Item\\star\\star" + std::to_string(i) + ".png"), 0, 0);
  Sprite strip(5.0f, 475.0f, 638.0f, 435.0f);
  strip.SetColor(0x50000000);
  panel.Upload(strip);
}

// lastSecond follows clock in the member order, so it can read the clock and open the first window
// at construction.
Hud::Hud(GameState& gameState) : gameState(&gameState), clock(GameClock), lastSecond(clock()) {}

Hud::~Hud() = default;

void Hud::SetClock(Clock newClock) {
  clock = std::move(newClock);
  lastSecond = clock();
}

void Hud::Tick() {
  frames += 1;
  const std::uint32_t now = clock();
  const std::uint32_t elapsed = now - lastSecond;
  // A gap of two seconds or more drops the partial count instead of reporting it, and fps keeps
  // its last value.
  if (elapsed >= kResyncMs) {
    lastSecond = now;
    frames = 0;
  } else if (elapsed >= kWindowMs) {
    fps = frames;
    frames = 0;
    // Advancing by exactly one window keeps the windows aligned: if the window opened at 0 and 60
    // ticks close at 1010 ms, fps becomes 60 and the next window opens at 1000.
    lastSecond += kWindowMs;
  }
  starTicks += 1;
  // The star advances every 4 ticks and wraps after picture 11, making one turn every 48 ticks.
  if (starTicks % 4 == 0) starFrame = starFrame + 1 < kStarFrames ? starFrame + 1 : 0;
}

void Hud::Draw() {
  if (!pictures) pictures = std::make_unique<Pictures>();
  Pictures& p = *pictures;
  const GameState& state = *gameState;
  p.panel.Render(0, 0);

  Sprite star(140.0f, 476.0f, 172.0f, 444.0f);
  p.starFrames.frames[starFrame].Draw(star, 0, 0);
  p.starsText.SetText("x");
  p.starsText.AppendNumber(state.starsCollected, 0, '0');
  p.starsText.Draw(165.0f, 449.0f, state.starsCollected == state.starsInStage ? kHighlight : kWhite, nullptr);

  p.timeLabel.SetText("TIME");
  p.timeLabel.Draw(410.0f, 460.0f, kWhite, nullptr);
  std::uint32_t timeColour = kWhite;
  if (state.timeLeft == -1) {
    p.timeText.SetText("---");
  } else {
    p.timeText.SetNumber(state.timeLeft, 0, '0');
    // At 10 or below kTimeOut applies; 11 to 100 get kTimeShort.
    if (state.timeLeft <= 10)
      timeColour = kTimeOut;
    else if (state.timeLeft <= 100)
      timeColour = kTimeShort;
  }
  p.timeText.Draw(410.0f, 440.0f, timeColour, nullptr);

  p.fpsText.SetNumber(fps, 2, '0');
  p.fpsText.Draw(330.0f, 440.0f, kFpsColour, nullptr);
  p.fpsLabel.SetText("FPS");
  p.fpsLabel.Draw(325.0f, 440.0f, kFpsColour, nullptr);

  p.highScoreText.SetText("HighScore ");
  p.highScoreText.AppendNumber(state.highScore, 7, '0');
  p.highScoreText.Draw(630.0f, 460.0f, kHighlight, nullptr);
  // The padded label is as long as "HighScore ", so the two right-aligned lines put their digits
  // in the same columns.
  p.scoreText.SetText("Score     ");
  p.scoreText.AppendNumber(state.score, 7, '0');
  p.scoreText.Draw(630.0f, 440.0f, kWhite, nullptr);

  Sprite icon(10.0f, 492.0f, 74.0f, 428.0f);
  p.livesIcon.Draw(icon, 0, 0);
  p.livesText.SetText("x");
  p.livesText.AppendNumber(state.lives, 0, '0');
  p.livesText.Draw(69.0f, 449.0f, kWhite, nullptr);
}
