/*
 * Tests SoundManager against a headless audio device that logs each call as a text line. Each
 * sound path is loaded once into one buffer, and every Play replays that same voice from its
 * start. Loading looks in Sound.dat first and then among the loose files. Failures show a message
 * box and are thrown as a C string. A manager built disabled touches neither device nor disk. The
 * SoundDevice test checks how the outcome of opening audio decides whether the managers it creates
 * are enabled, and that all three globals are cleared when the device is destroyed.
 */
#include "engine/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DatArchiveWriter.h"
#include "engine/SoundDevice.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessMessages.h"
#include "tests/support/BaseFolder.h"
#include "tests/support/WaveBytes.h"

namespace {

using Lines = std::vector<std::string>;

class SoundManagerTest : public testing::Test {
 protected:
  SoundManagerTest() {
    // Message boxes are recorded globally, so they are cleared here (and in the destructor) to
    // keep one test's messages from counting in another.
    HeadlessMessages::Reset();
    folder_.Write("Sound\\Jump.wav", MakeWave(WaveShape{}));
    folder_.Write("Sound\\Coin.wav", MakeWave(WaveShape{}));
  }
  ~SoundManagerTest() override { HeadlessMessages::Reset(); }

  // The error a load throws (null when none).
  const char* LoadError(SoundManager& sounds, const std::string& path) {
    try {
      sounds.Play(path, 0, 0, false);
    } catch (const char* thrown) {
      return thrown;
    }
    return nullptr;
  }

  BaseFolder folder_;
  HeadlessAudioDevice device_;
};

TEST_F(SoundManagerTest, EachPathHasOneVoiceThatRestartsFromItsBeginning) {
  // The second argument enables sound, and construction registers the manager in gSoundManager.
  SoundManager sounds(device_, true);
  EXPECT_EQ(gSoundManager, &sounds);
  sounds.Play("Sound\\Jump.wav", -100, 0, false);
  sounds.Play("Sound\\Jump.wav", -500, 0, false);
  sounds.Play("Sound\\Coin.wav", 0, 0, true);
  // Each Play logs the same six calls: stop, centre pan, set volume, stop, rewind to 0, then play
  // "once" or "loop". A voice already sounding is cut off and restarted.
  const Lines playOnce = {"stop Sound\\Jump.wav", "pan Sound\\Jump.wav 0",      "volume Sound\\Jump.wav -100",
                          "stop Sound\\Jump.wav", "position Sound\\Jump.wav 0", "play Sound\\Jump.wav once"};
  // Only the first Play of a path creates and fills a buffer, here 4000 bytes from the default
  // wave. The second Play of Jump reuses it.
  Lines expected = {"create Sound\\Jump.wav 4000", "write Sound\\Jump.wav 0 4000"};
  expected.insert(expected.end(), playOnce.begin(), playOnce.end());
  expected.insert(expected.end(), playOnce.begin(), playOnce.end());
  // The volume line is the fourth from the end of the second Jump sequence, so it is swapped for
  // that Play's -500.
  expected[expected.size() - 4] = "volume Sound\\Jump.wav -500";
  const Lines coin = {"create Sound\\Coin.wav 4000", "write Sound\\Coin.wav 0 4000", "stop Sound\\Coin.wav",
                      "pan Sound\\Coin.wav 0",       "volume Sound\\Coin.wav 0",     "stop Sound\\Coin.wav",
                      "position Sound\\Coin.wav 0",  "play Sound\\Coin.wav loop"};
  expected.insert(expected.end(), coin.begin(), coin.end());
  EXPECT_EQ(device_.Log().Lines(), expected);
  EXPECT_EQ(sounds.GetBuffer("Sound\\Jump.wav").Get(), sounds.GetBuffer("Sound\\Jump.wav").Get());
}

TEST_F(SoundManagerTest, StopByPathOrAll) {
  SoundManager sounds(device_, true);
  sounds.Play("Sound\\Jump.wav", 0, 0, true);
  sounds.Play("Sound\\Coin.wav", 0, 0, true);
  // The Play lines are cleared, so only what the Stop calls log is compared.
  device_.Log().Clear();
  sounds.Stop("Sound\\Never.wav");  // never played: nothing, not even a load
  sounds.Stop("Sound\\Jump.wav");
  EXPECT_EQ(device_.Log().Lines(), Lines{"stop Sound\\Jump.wav"});
  device_.Log().Clear();
  sounds.Stop();
  // Stop with no path stops every loaded voice, and no messages appear.
  EXPECT_EQ(device_.Log().Lines(), (Lines{"stop Sound\\Coin.wav", "stop Sound\\Jump.wav"}));
  EXPECT_TRUE(HeadlessMessages::Shown().empty());
}

TEST_F(SoundManagerTest, EffectsComeFromSoundDatBeforeLooseFiles) {
  WaveShape packed;
  packed.dataLength = packed.dataBytes = 1600;
  // The archive's entry key is lower-case. A request for "Sound\JUMP.wav" still finds it, because
  // lookup goes through the lowered entry key.
  folder_.Write("Sound.dat", BuildDatArchive({{"sound\\jump.wav", MakeWave(packed), false}}));
  SoundManager sounds(device_, true);
  sounds.Play("Sound\\JUMP.wav", 0, 0, false);
  // The buffer length of 1600, not the loose file's 4000, shows that the packed copy was used.
  EXPECT_EQ(device_.Log().Lines("create"), Lines{"create Sound\\JUMP.wav 1600"});
}

TEST_F(SoundManagerTest, MissingAndMalformedFilesAreToldAndThrown) {
  folder_.Write("Sound\\Float.wav", MakeWave([] {
                  WaveShape s;
                  // Format tag 3 is not accepted, so this file fails as a malformed wave.
                  s.tag = 3;
                  return s;
                }()));
  SoundManager sounds(device_, true);
  EXPECT_STREQ(LoadError(sounds, "Sound\\Gone.wav"), "SoundBuffer error");
  EXPECT_STREQ(LoadError(sounds, "Sound\\Float.wav"), "WAVE FORMAT ERROR");
  device_.failBuffers = true;
  // A device that cannot make the buffer is reported with the same "WAVE FORMAT ERROR" as a bad
  // file.
  EXPECT_STREQ(LoadError(sounds, "Sound\\Jump.wav"), "WAVE FORMAT ERROR");
  const auto& shown = HeadlessMessages::Shown();
  ASSERT_EQ(shown.size(), 3u);
  // A missing file throws "SoundBuffer error", but its message text names the path instead.
  EXPECT_EQ(shown[0].text, "Sound\\Gone.wavが見つかりません");
  EXPECT_EQ(shown[1].text, "WAVE FORMAT ERROR");
  EXPECT_EQ(shown[2].text, "WAVE FORMAT ERROR");
  for (const ShownMessage& message : shown) {
    EXPECT_EQ(message.caption, "SoundBuffer error");
    EXPECT_EQ(message.buttons, MessageButtons::kOk);
  }
  // A failed load never reaches play.
  EXPECT_TRUE(device_.Log().Lines("play").empty());
}

TEST_F(SoundManagerTest, DisabledSoundDoesNothing) {
  SoundManager sounds(device_, false);
  // When disabled, Play neither loads nor throws, even for a missing file.
  EXPECT_EQ(LoadError(sounds, "Sound\\Gone.wav"), nullptr);
  sounds.Play("Sound\\Jump.wav", 0, 0, true);
  sounds.Stop("Sound\\Jump.wav");
  sounds.Stop();
  EXPECT_TRUE(sounds.GetBuffer("Sound\\Jump.wav").IsEmpty());
  EXPECT_TRUE(device_.Log().Lines().empty());
  EXPECT_TRUE(HeadlessMessages::Shown().empty());
}

TEST(SoundDevice, OnlyAFailedPrimaryBufferIsToldAndEitherFailureSilencesTheManagers) {
  BaseFolder folder;
  struct Case {
    AudioOpenResult open;
    bool enabled;
    std::size_t messages;
  };
  // Both failures leave Create returning false and the managers disabled. Only a failed primary
  // buffer shows a message, with caption "Error".
  const Case cases[] = {{AudioOpenResult::kOpened, true, 0},
                        {AudioOpenResult::kPrimaryBufferFailed, false, 1},
                        {AudioOpenResult::kFailed, false, 0}};
  for (const Case& c : cases) {
    HeadlessMessages::Reset();
    auto audio = std::make_unique<HeadlessAudioDevice>();
    audio->openResult = c.open;
    {
      // The SoundDevice takes ownership of the audio device and registers itself in gSoundDevice
      // for the lifetime of this block.
      SoundDevice device(std::move(audio));
      EXPECT_EQ(gSoundDevice, &device);
      EXPECT_EQ(device.Create(nullptr), c.enabled);
      device.CreateSoundManager();
      device.CreateMusicManager();
      ASSERT_NE(gSoundManager, nullptr);
      ASSERT_NE(gMusicManager, nullptr);
      EXPECT_EQ(gSoundManager->IsEnabled(), c.enabled);
      EXPECT_EQ(gMusicManager->IsEnabled(), c.enabled);
    }
    // Leaving the block destroys the device, which must also clear the two managers it created.
    EXPECT_EQ(gSoundDevice, nullptr);
    EXPECT_EQ(gSoundManager, nullptr);
    EXPECT_EQ(gMusicManager, nullptr);
    ASSERT_EQ(HeadlessMessages::Shown().size(), c.messages);
    if (c.messages == 1) {
      EXPECT_EQ(HeadlessMessages::Shown()[0].text, "プライマリ・バッファの作成に失敗");
      EXPECT_EQ(HeadlessMessages::Shown()[0].caption, "Error");
    }
  }
  // Clears the messages of the last case, so they do not leak into later tests.
  HeadlessMessages::Reset();
}

}  // namespace
