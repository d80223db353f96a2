// The HUD: its frame rate by a clock the test moves, the star's turn, and
// the texts and colours it draws from the GameState.
#include <gtest/gtest.h>

#include <string>

#include "engine/TaskManager.h"
#include "engine/headless/HeadlessRenderDevice.h"
#include "stage/Hud.h"
#include "tests/support/stage/StageFixture.h"

namespace {

TEST(Hud, FrameRateByTheClockWithAResyncAfterAGap) {
  GridStage stage({"."});
  Hud& hud = stage.state.hud;
  std::uint32_t now = 5000;
  hud.SetClock([&now] { return now; });
  for (int tick = 0; tick < 59; ++tick) {
    now += 16;
    hud.Tick();
  }
  EXPECT_EQ(hud.fps, 0);  // not a full second yet (944 ms)
  now += 60;
  hud.Tick();
  EXPECT_EQ(hud.fps, 60);
  EXPECT_EQ(hud.lastSecond, 6000u);  // the window moves by exactly one second
  for (int tick = 0; tick < 31; ++tick) {
    now += 33;
    hud.Tick();
  }
  EXPECT_EQ(hud.fps, 31);
  // A long gap starts afresh instead of showing a few frames a second.
  now += 5000;
  hud.Tick();
  EXPECT_EQ(hud.fps, 31);
  EXPECT_EQ(hud.lastSecond, now);
  EXPECT_EQ(hud.frames, 0);
  now += 1000;
  hud.Tick();
  EXPECT_EQ(hud.fps, 1);
}

TEST(Hud, StarTurnsEveryFourthTick) {
  GridStage stage({"."});
  Hud& hud = stage.state.hud;
  hud.SetClock([] { return 0u; });
  std::string turns;
  for (int tick = 1; tick <= 48; ++tick) {
    const int before = hud.starFrame;
    hud.Tick();
    if (hud.starFrame != before) turns += std::to_string(tick) + " ";
  }
  EXPECT_EQ(turns.substr(0, 9), "4 8 12 16");
  EXPECT_EQ(hud.starFrame, 0);  // a whole turn in 48 ticks
  EXPECT_EQ(hud.starTicks, 48);
}

TEST(Hud, TextsAndColoursFromTheGameState) {
  EngineStage stage;
  GameState& state = *stage.state;
  Hud& hud = state.hud;
  Handle<DrawHook> drawer = gTaskManager->Add(new DrawHook([&hud] { hud.Draw(); }));
  struct Case {
    int timeLeft;
    int score;
    int stars, starsInStage;
    int fps;
    const char* time;
    std::uint32_t timeColour;
    const char* scoreText;
    std::uint32_t starsColour;
    const char* fpsText;
  };
  const Case cases[] = {
      {-1, 1234, 0, 0, 7, "---", 0xFFFFFFFF, "Score     0001234", 0xFFFFFFAA, "07"},
      {10, 12345678, 1, 3, 60, "10", 0xFFFF0000, "Score     12345678", 0xFFFFFFFF, "60"},
      {100, 0, 3, 3, 0, "100", 0xFFFF8888, "Score     0000000", 0xFFFFFFAA, "00"},
      {101, 0, 0, 3, 0, "101", 0xFFFFFFFF, "Score     0000000", 0xFFFFFFFF, "00"},
  };
  for (const Case& c : cases) {
    state.timeLeft = c.timeLeft;
    state.score = c.score;
    state.starsCollected = c.stars;
    state.starsInStage = c.starsInStage;
    state.highScore = 99;
    state.lives = 3;
    hud.fps = c.fps;
    const std::vector<DrawCall>& draws = stage.DrawFrame();
    const HeadlessRenderDevice& device = stage.engine->Device();
    const Hud::Pictures& p = *hud.pictures;
    EXPECT_EQ(p.timeText.Text(), c.time) << c.timeLeft;
    EXPECT_EQ(p.scoreText.Text(), c.scoreText) << c.timeLeft;
    EXPECT_EQ(p.highScoreText.Text(), "HighScore 0000099") << c.timeLeft;
    EXPECT_EQ(p.fpsText.Text(), c.fpsText) << c.timeLeft;
    EXPECT_EQ(p.livesText.Text(), "x3") << c.timeLeft;
    // In order: the strip, the star, the star count, "TIME", the time.
    ASSERT_GT(draws.size(), 8u);
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws[0]), "");
    EXPECT_EQ(device.VerticesOf(draws[0])->colour, 0x50000000u);
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws[1]), "Img\\Item\\star\\star0.png");
    EXPECT_EQ(device.VerticesOf(draws[2])->colour, c.starsColour) << c.timeLeft;
    const std::size_t time = 2 + p.starsText.Text().size() + 4;
    EXPECT_EQ(device.VerticesOf(draws[time])->colour, c.timeColour) << c.timeLeft;
    EXPECT_EQ(HeadlessRenderDevice::TextureOf(draws.back()), "Img\\char.png");
  }
  drawer->dead = 1;
}

}  // namespace
