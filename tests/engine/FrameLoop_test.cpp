/*
 * Checks FramePacer's timing, DrawCadence's draw spacing and the headless main loop. FramePacer
 * keeps 60 updates a second, drops the updates lost in a stall and measures across a clock wrap.
 * The main-loop tests add a ProbeTask, drive headless time through the window's idle hook and post
 * a quit at 2000 ms. They then compare the update times, draws, saved screenshots and shutdown
 * order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/FramePacer.h"
#include "engine/headless/HeadlessClock.h"
#include "engine/headless/HeadlessMessages.h"
#include "tests/support/EngineFixture.h"

namespace {

// The clock times at which the pacer, polled every millisecond from first
// to last, says an update is due.
std::vector<std::uint32_t> DueTimes(FramePacer& pacer, std::uint32_t first, std::uint32_t last) {
  std::vector<std::uint32_t> due;
  // Uses != rather than <, so a range can run across the 32-bit wrap to a smaller last value.
  for (std::uint32_t now = first; now != last; ++now)
    if (pacer.IsFrameDue(now)) due.push_back(now);
  return due;
}

// 3000 ms gives 180 updates; gaps of 17, 17 and 16 add up to 50 ms per three updates, which is
// exactly 60 a second.
TEST(FramePacer, KeepsSixtyUpdatesASecondIn17_17_16Steps) {
  FramePacer pacer;
  std::vector<std::uint32_t> due = DueTimes(pacer, 1000, 4000);
  ASSERT_EQ(due.size(), 180u);
  EXPECT_EQ(due[0], 1000u);
  for (std::size_t i = 1; i < due.size(); ++i) EXPECT_EQ(due[i] - due[i - 1], i % 3 == 0 ? 16u : 17u) << "update " << i;
}

TEST(FramePacer, MakesNoBurstAfterAStall) {
  FramePacer pacer;
  ASSERT_TRUE(pacer.IsFrameDue(1000));
  ASSERT_TRUE(pacer.IsFrameDue(1500));  // one update for the whole stall
  // The cadence restarts from 1500: 1500 + 17 = 1517, then 1533 and 1550.
  EXPECT_EQ(DueTimes(pacer, 1501, 1560), (std::vector<std::uint32_t>{1517, 1533, 1550}));
}

TEST(FramePacer, MeasuresAcrossTheClockWrapping) {
  FramePacer pacer;
  ASSERT_TRUE(pacer.IsFrameDue(0xFFFFFFF8u));
  // 0xFFFFFFF8 + 17 wraps to 9, the only due time up to 20.
  EXPECT_EQ(DueTimes(pacer, 0xFFFFFFF9u, 20), (std::vector<std::uint32_t>{9}));
}

TEST(DrawCadence, DrawsAfterEveryFrameSkipPlusOneUpdates) {
  const struct {
    int frameSkip;
    std::vector<int> drawnAfter;  // update numbers from 1
  } cases[] = {{0, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {1, {2, 4, 6, 8}}, {2, {3, 6, 9}}};
  for (const auto& c : cases) {
    DrawCadence cadence(c.frameSkip);
    std::vector<int> drawnAfter;
    for (int update = 1; update <= 9; ++update)
      if (cadence.AfterUpdate()) drawnAfter.push_back(update);
    EXPECT_EQ(drawnAfter, c.drawnAfter) << "frame skip " << c.frameSkip;
  }
}

// Notes the clock at each update and the update count at each draw.
class ProbeTask : public Task {
 public:
  ProbeTask(std::vector<std::uint32_t>& updates, std::vector<std::size_t>& draws)
      : Task(1, 1), updates_(updates), draws_(draws) {}
  void Update() override { updates_.push_back(HeadlessClock::Now()); }
  // Records how many updates had run when the draw happened.
  void Draw() override { draws_.push_back(updates_.size()); }

 private:
  std::vector<std::uint32_t>& updates_;
  std::vector<std::size_t>& draws_;
};

class MainLoopTest : public EngineTest {
 protected:
  // Runs the main loop for a second of headless time (from 1000 to 2000 ms);
  // script runs at every idle step before the stop check.
  void RunOneSecond(int frameSkip, std::function<void(std::uint32_t now)> script = nullptr) {
    gTaskManager->Add(new ProbeTask(updates, draws));
    HeadlessWindow& window = engine->Window();
    // The script is captured by value, so the hook still has it after RunOneSecond returns.
    window.onIdle = [&window, script] {
      if (script) script(HeadlessClock::Now());
      if (HeadlessClock::Now() >= 2000) window.PostQuit();
    };
    engine->GetApp().Run(frameSkip);
  }

  std::vector<std::uint32_t> updates;
  std::vector<std::size_t> draws;
};

TEST_F(MainLoopTest, UpdatesSixtyTimesASecondAndDrawsAfterEveryFrameSkipPlusOneUpdates) {
  for (int frameSkip : {0, 1, 2}) {
    SCOPED_TRACE(frameSkip);
    StartEngine();
    HeadlessClock::Set(1000);
    updates.clear();
    draws.clear();
    RunOneSecond(frameSkip);
    EXPECT_EQ(updates.size(), 60u);
    // StartEngine runs again for each frame skip, and each run must present exactly one frame per
    // draw.
    ASSERT_EQ(draws.size(), 60u / (frameSkip + 1));
    EXPECT_EQ(draws[0], static_cast<std::size_t>(frameSkip + 1));
    EXPECT_EQ(draws[1], static_cast<std::size_t>(2 * (frameSkip + 1)));
    EXPECT_EQ(Device().FramesPresented(), static_cast<int>(draws.size()));
  }
}

TEST_F(MainLoopTest, AMinimisedWindowGetsNoUpdatesAndResumesWithoutABurst) {
  StartEngine();
  // Minimised from 1200 to 1700: no update runs in that time, the first one after it is at 1700,
  // and the next comes 17 ms later, with no catch-up.
  RunOneSecond(0, [this](std::uint32_t now) { engine->Window().SetMinimised(now >= 1200 && now < 1700); });
  auto firstAfter = [this](std::uint32_t time) {
    std::size_t i = 0;
    while (i < updates.size() && updates[i] < time) ++i;
    return i;
  };
  std::size_t resumed = firstAfter(1200);
  ASSERT_LT(resumed + 1, updates.size());
  EXPECT_EQ(updates[resumed], 1700u);
  EXPECT_EQ(updates[resumed + 1], 1717u);
  // With frame skip 0, a draw only follows an update, so a minimised window also skips drawing.
  EXPECT_EQ(draws.size(), updates.size());
}

TEST_F(MainLoopTest, EscapeAndTheCloseBoxEndTheLoopAndHomeSavesAScreenshot) {
  StartEngine();
  // Home saves ss0000.bmp, the other key does nothing, and Escape ends Run.
  engine->Window().PostKey(WindowKey::kHome);
  engine->Window().PostKey(WindowKey::kOther);
  engine->Window().PostKey(WindowKey::kEscape);
  engine->GetApp().Run(0);
  EXPECT_EQ(Device().SavedBitmaps(), std::vector<std::string>{"SnapShot\\ss0000.bmp"});
  EXPECT_TRUE(folder.Exists("SnapShot\\ss0000.bmp"));

  engine->Window().PostClose();
  engine->GetApp().Run(0);  // returns: the close box posted the quit message
}

// Tells at its destruction whether the device was still there.
class DeviceWitness : public Task {
 public:
  explicit DeviceWitness(bool& deviceAlive) : Task(1, 1), deviceAlive_(deviceAlive) {}
  // Reads the global device at the moment the task is destroyed.
  ~DeviceWitness() override { deviceAlive_ = gGraphicsDevice != nullptr && gGraphicsDevice->HasDevice(); }

 private:
  bool& deviceAlive_;
};

TEST_F(EngineTest, ShutDownReleasesTheTasksBeforeTheDevice) {
  StartEngine();
  bool deviceAlive = false;
  gTaskManager->Add(new DeviceWitness(deviceAlive));
  // Destroying the engine must release tasks while the device still exists, then clear all three
  // globals.
  engine.reset();
  EXPECT_TRUE(deviceAlive);
  EXPECT_EQ(gApp, nullptr);
  EXPECT_EQ(gGraphicsDevice, nullptr);
  EXPECT_EQ(gTaskManager, nullptr);
}

}  // namespace
