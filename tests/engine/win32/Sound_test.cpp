// DirectSound for real (under Wine: the ALSA null device): effects load and
// play, and music streams through position notifications on its worker
// thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/SoundDevice.h"
#include "tests/support/BaseFolder.h"
#include "tests/support/WaveBytes.h"
#include "tools/datagen/OggTune.h"

namespace {

using Clock = std::chrono::steady_clock;

// Counts the refills of every stream and how many of them went round the
// loop: without a wrap the track's read position moves on by exactly one
// half of the buffer.
class RefillCounter {
 public:
  // Both counters are atomic because OnRefill runs on the music worker thread while the test
  // thread polls them in WaitForWraps.
  std::atomic<int> refills{0};
  std::atomic<int> wraps{0};

  // Called with half the stream buffer's size. The first refill after Restart only records the
  // position, because the post-increment reads zero. Each later refill counts a wrap when the
  // position is not the previous one plus half: with last_ at 2000 and half 1000, anything but
  // 3000 counts.
  void OnRefill(std::uint32_t half) {
    const MusicTrack* track = gMusicManager != nullptr ? gMusicManager->StreamTrack() : nullptr;
    if (track == nullptr) return;
    const std::uint32_t position = track->position;  // already moved on (see RefillFreedHalf)
    if (refills++ > 0 && position != last_ + half) ++wraps;
    last_ = position;
  }
  // Clears only refills, so a new stream's first refill sets last_ afresh without a comparison.
  // Wraps keep adding up across streams.
  void Restart() { refills = 0; }

 private:
  // Read and written only in OnRefill, on the thread that refills the stream.
  std::uint32_t last_ = 0;
};

// Passes every call through to the real stream. Each write of exactly half the buffer is reported
// to the counter before the bytes are written; writes of any other size are passed on uncounted.
class CountingStream : public StreamBuffer {
 public:
  CountingStream(std::shared_ptr<StreamBuffer> real, std::uint32_t half, RefillCounter& counter)
      : real_(std::move(real)), half_(half), counter_(counter) {}
  bool Write(std::uint32_t offset, const void* bytes, std::uint32_t count) override {
    if (count == half_) counter_.OnRefill(half_);
    return real_->Write(offset, bytes, count);
  }
  void Play(bool loop) override { real_->Play(loop); }
  void Stop() override { real_->Stop(); }
  void SetVolume(int volume) override { real_->SetVolume(volume); }
  void SetPan(int pan) override { real_->SetPan(pan); }
  void SetPosition(std::uint32_t offset) override { real_->SetPosition(offset); }
  StreamWake WaitForWake() override { return real_->WaitForWake(); }
  void WakeStopped() override { real_->WakeStopped(); }
  void ClearWakes() override { real_->ClearWakes(); }

 private:
  std::shared_ptr<StreamBuffer> real_;
  std::uint32_t half_;
  RefillCounter& counter_;
};

// The product's DirectSound device, with the refills of its streams counted.
class CountingAudioDevice : public AudioDevice {
 public:
  // Wraps the device that CreateAudioDevice makes. The counter is held by reference, so it must
  // outlive this device.
  CountingAudioDevice(RefillCounter& counter) : real_(CreateAudioDevice()), counter_(counter) {}
  AudioOpenResult Open(void* window) override { return real_->Open(window); }
  std::unique_ptr<SoundBuffer> CreateBuffer(const PcmFormat& format, std::uint32_t size,
                                            const std::string& label) override {
    return real_->CreateBuffer(format, size, label);
  }
  std::shared_ptr<StreamBuffer> CreateStreamBuffer(const PcmFormat& format, std::uint32_t size,
                                                   const std::string& label) override {
    // A failed stream is returned as null rather than wrapped. Each new stream restarts the refill
    // count and takes half its buffer size as the refill size.
    std::shared_ptr<StreamBuffer> real = real_->CreateStreamBuffer(format, size, label);
    if (!real) return nullptr;
    counter_.Restart();
    return std::make_shared<CountingStream>(real, size / 2, counter_);
  }

 private:
  std::unique_ptr<AudioDevice> real_;
  RefillCounter& counter_;
};

class Win32SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    // A small hidden popup window gives Create the window it opens DirectSound on.
    window_ = CreateWindowExA(0, "STATIC", "sound test", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    folder_.Write("Sound\\Beep.wav", MakeWave(WaveShape{}));
    folder_.Write("Music\\Loop.ogg", EncodeOggTune(4 * kOggTuneRate, 11));
    folder_.Write("Music\\Other.ogg", EncodeOggTune(2 * kOggTuneRate, 12));
    // Every refill of Loop.ogg goes round its one-second loop.
    folder_.Write("Music\\MusicDataList.mdl", "\"Loop.ogg\", 1000, 2000;\r\n");
    // The device owns the counting wrapper, so every stream the music manager creates is counted
    // through counter_.
    device_ = std::make_unique<SoundDevice>(std::make_unique<CountingAudioDevice>(counter_));
    ASSERT_TRUE(device_->Create(window_)) << "DirectSound did not open";
    device_->CreateSoundManager();
    device_->CreateMusicManager();
  }
  void TearDown() override {
    // The device is reset first, so it is released before the window it was opened on is
    // destroyed.
    device_.reset();
    DestroyWindow(window_);
  }

  // Waits, for at most timeout, until the counter has seen wraps.
  bool WaitForWraps(int wraps, std::chrono::seconds timeout) {
    // Polls every 20 ms. The check after the loop also counts wraps reached right at the deadline.
    const auto deadline = Clock::now() + timeout;
    while (counter_.wraps < wraps && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return counter_.wraps >= wraps;
  }

  HWND window_ = nullptr;
  BaseFolder folder_;
  // Declared before device_, so it is constructed earlier and destroyed later than the device
  // whose stream wrappers refer to it.
  RefillCounter counter_;
  std::unique_ptr<SoundDevice> device_;
};

TEST_F(Win32SoundTest, EffectsLoadAndPlay) {
  // Plays the effect once, then looping, stops it by name and then stops everything. The buffer
  // must still be there afterwards.
  gSoundManager->Play("Sound\\Beep.wav", -100, 0, false);
  gSoundManager->Play("Sound\\Beep.wav", 0, 0, true);
  gSoundManager->Stop("Sound\\Beep.wav");
  gSoundManager->Stop();
  EXPECT_FALSE(gSoundManager->GetBuffer("Sound\\Beep.wav").IsEmpty());
}

TEST_F(Win32SoundTest, AGeneratedTrackLoopsSeveralTimes) {
  gMusicManager->Play("Music\\Loop.ogg");
  ASSERT_TRUE(gMusicManager->IsPlaying());
  // Three wraps need at least four refills, because the first refill of a stream only sets the
  // base position.
  EXPECT_TRUE(WaitForWraps(3, std::chrono::seconds(20)))
      << counter_.refills << " refills, " << counter_.wraps << " wraps";
  gMusicManager->Stop();
  EXPECT_FALSE(gMusicManager->IsPlaying());
}

TEST_F(Win32SoundTest, ManyCyclesOfPlayPauseResumeStopAndSwitchEnd) {
  const char* tracks[] = {"Music\\Loop.ogg", "Music\\Other.ogg"};
  // Fifty rounds alternate the two tracks, so each Play switches away from the other track unless
  // the round before stopped. Every fifth round ends with Stop.
  for (int i = 0; i < 50; ++i) {
    gMusicManager->Play(tracks[i % 2]);
    ASSERT_TRUE(gMusicManager->IsPlaying()) << i;
    gMusicManager->Pause();
    gMusicManager->Resume();
    // This second Resume comes while the track is already playing again.
    gMusicManager->Resume();
    if (i % 5 == 4) gMusicManager->Stop();
  }
  gMusicManager->Play(tracks[0]);
  EXPECT_TRUE(WaitForWraps(1, std::chrono::seconds(10)));  // the last one still streams
  gMusicManager->Stop();
}

}  // namespace
