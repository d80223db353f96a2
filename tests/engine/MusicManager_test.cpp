/*
 * Tests MusicManager against a headless audio device. It decodes Ogg tracks into 44100 Hz stereo
 * 16-bit PCM and applies loop points from MusicDataList.mdl or from Music.dat. Playback streams
 * through a 352800-byte buffer of two one-second halves. A worker refills the half the device
 * signals as freed, wrapping at the loop end. The fixture writes two tunes and a loop list to a
 * BaseFolder. RefillAfter stands in for the play cursor, and the device log records create, write,
 * play and stop calls as text lines for the tests to compare.
 */
#include "engine/MusicManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/DatArchiveWriter.h"
#include "engine/MusicFile.h"
#include "engine/headless/HeadlessAudio.h"
#include "tests/support/BaseFolder.h"
#include "tools/datagen/OggTune.h"

namespace {

constexpr std::uint32_t kSecond = 176400;  // bytes of one second of 44100 Hz stereo
constexpr int kWaitMs = 5000;              // far above what a worker needs

std::vector<std::uint8_t> Tune(double seconds) { return EncodeOggTune(static_cast<int>(seconds * kOggTuneRate), 7); }

class MusicManagerTest : public testing::Test {
 protected:
  MusicManagerTest() {
    folder_.Write("Music\\Three.ogg", Tune(3));
    folder_.Write("Music\\Four.ogg", Tune(4));
    folder_.Write("Music\\MusicDataList.mdl",
                  "\"Three.ogg\", 1000, 2500;\r\n"
                  "\"Four.ogg\", 3000, 3500;\r\n");  // half a second: too short to loop
  }

  // The stream of the playing track, once primed.
  std::shared_ptr<HeadlessStreamBuffer> Stream() { return device_.LastStream(); }

  // Signals the worker as the play cursor would and waits for its refill.
  void RefillAfter(StreamWake wake) {
    auto stream = Stream();
    // The write count is read before signalling, so the wait is for the write this signal causes;
    // if it does not come within kWaitMs, the test stops.
    const int writes = stream->Writes();
    stream->Signal(wake);
    ASSERT_TRUE(stream->WaitForWrites(writes + 1, kWaitMs));
  }

  BaseFolder folder_;
  HeadlessAudioDevice device_;
};

TEST_F(MusicManagerTest, DecodedTracksAndTheirLoops) {
  folder_.Write("Music\\Short.ogg", Tune(0.5));
  MusicManager music(device_, true);
  // Constructing a manager makes it the global gMusicManager.
  EXPECT_EQ(gMusicManager, &music);
  EXPECT_EQ(music.LoopTable().size(), 2u);
  struct Case {
    std::string path;
    std::uint32_t length, loopStart, loopEnd;
  };
  const Case cases[] = {
      {"Music\\Three.ogg", 3 * kSecond, kSecond, 440992},  // 2500 ms is 441000 bytes, down to 16
      {"Music\\Four.ogg", 4 * kSecond, 0, 4 * kSecond},    // a listed loop that is too short
      {"Music\\Short.ogg", 2 * kSecond, 0, 2 * kSecond},   // padded to the stream buffer
  };
  for (const Case& c : cases) {
    // Preload decodes into the cache without touching the device; CachedTrack returns that cache
    // entry.
    music.Preload(c.path);
    const MusicTrack* track = music.CachedTrack(c.path);
    ASSERT_NE(track, nullptr) << c.path;
    EXPECT_EQ(track->format.channels, 2);
    EXPECT_EQ(track->format.samplesPerSecond, 44100u);
    EXPECT_EQ(track->format.bytesPerSecond, kSecond);
    EXPECT_EQ(track->format.blockAlign, 4);
    EXPECT_EQ(track->pcm.Size(), c.length) << c.path;
    EXPECT_EQ(track->loop.start, c.loopStart) << c.path;
    EXPECT_EQ(track->loop.end, c.loopEnd) << c.path;
  }
  const MusicTrack* shortTrack = music.CachedTrack("Music\\Short.ogg");
  std::uint32_t nonZero = 0;
  for (std::uint32_t i = 0; i < shortTrack->pcm.Size(); ++i)
    if (shortTrack->pcm.Data()[i] != 0) nonZero = i;
  // The last nonzero byte lies between a quarter and half a second in, so the padding up to two
  // seconds is silence.
  EXPECT_GT(nonZero, kSecond / 4);
  EXPECT_LT(nonZero, kSecond / 2);  // silence after half a second
}

TEST_F(MusicManagerTest, MissingOrUndecodableFilesPlayNothing) {
  folder_.Write("Music\\Broken.ogg", std::vector<std::uint8_t>(5000, 'x'));
  MusicManager music(device_, true);
  for (const char* path : {"Music\\Gone.ogg", "Music\\Broken.ogg"}) {
    // Neither a missing file nor an undecodable one leaves a cached track, a playing stream or any
    // device call.
    music.Play(path);
    EXPECT_EQ(music.CachedTrack(path), nullptr) << path;
  }
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(device_.Log().Lines().empty());
  EXPECT_TRUE(gMusicFile.path.empty());  // the in-memory file was let go
}

TEST_F(MusicManagerTest, TracksAndTheListComeFromMusicDat) {
  std::vector<std::uint8_t> list = BytesOf("\"Packed.ogg\", 0, 1500;\r\n");
  // The archive names are lower case, yet "Music\\Packed.ogg" finds them, as does the list inside
  // the archive.
  folder_.Write("Music.dat",
                BuildDatArchive({{"music\\packed.ogg", Tune(2), false}, {"music\\musicdatalist.mdl", list, false}}));
  MusicManager music(device_, true);
  music.Preload("Music\\Packed.ogg");
  const MusicTrack* track = music.CachedTrack("Music\\Packed.ogg");
  ASSERT_NE(track, nullptr);
  // 1500 ms is 264600 bytes, down to a multiple of 16: 264592.
  EXPECT_EQ(track->loop.end, 264592u);  // 1500 ms, from the packed list
}

TEST_F(MusicManagerTest, PlayPrimesTheBufferAndTheWorkerRefillsAndWraps) {
  device_.signalStartOnPlay = true;  // the start signal as playback begins is ignored
  MusicManager music(device_, true);
  music.Play("Music\\Three.ogg");
  ASSERT_TRUE(music.IsPlaying());
  const MusicTrack* track = music.StreamTrack();
  ASSERT_NE(track, nullptr);
  // Play creates the two-second buffer, primes it with the first 352800 bytes, and starts it
  // looping, leaving the position at 2 s.
  EXPECT_EQ(device_.Log().Lines(),
            (std::vector<std::string>{"create Music\\Three.ogg 352800", "write Music\\Three.ogg 0 352800",
                                      "play Music\\Three.ogg loop"}));
  EXPECT_EQ(Stream()->Bytes(), std::vector<std::uint8_t>(track->pcm.Data(), track->pcm.Data() + 2 * kSecond));
  EXPECT_EQ(track->position, 2 * kSecond);

  RefillAfter(StreamWake::kMiddle);  // 2 s to the loop end at 2.5 s, then from 1 s
  // A middle wake refills the first half at offset 0; a start wake refills the second half at
  // 176400.
  EXPECT_EQ(device_.Log().Lines("write").back(), "write Music\\Three.ogg 0 176400");
  // 440992 - 352800 = 88192 bytes reach the loop end, and the other 88208 come from the loop start
  // 176400, ending at 264608.
  EXPECT_EQ(track->position, kSecond + (kSecond - (440992 - 2 * kSecond)));
  RefillAfter(StreamWake::kStart);
  EXPECT_EQ(device_.Log().Lines("write").back(), "write Music\\Three.ogg 176400 176400");

  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.StreamTrack(), nullptr);
  EXPECT_EQ(device_.Log().Lines("stop").size(), 1u);
  EXPECT_EQ(Stream(), nullptr);  // the buffer was let go

  music.Play("Music\\Three.ogg");  // again from its beginning
  // Playing again rebuilds the buffer from the track's start rather than its last position.
  EXPECT_EQ(Stream()->Bytes(), std::vector<std::uint8_t>(track->pcm.Data(), track->pcm.Data() + 2 * kSecond));
  EXPECT_EQ(device_.Log().Lines("create").size(), 2u);
}

TEST_F(MusicManagerTest, StopEndsTheWorkerWhenThePlatformSignalsNoStop) {
  // The device no longer wakes the worker with a stop, yet Stop must still end it and return.
  device_.signalStop = false;
  MusicManager music(device_, true);
  music.Play("Music\\Three.ogg");
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  music.Stop();  // nothing plays: nothing happens
  EXPECT_EQ(device_.Log().Lines("stop").size(), 1u);
}

TEST_F(MusicManagerTest, PauseAndResumeGoOnWhereTheMusicStopped) {
  MusicManager music(device_, true);
  music.Resume();  // nothing to resume
  music.Play("Music\\Four.ogg");
  RefillAfter(StreamWake::kMiddle);
  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_FALSE(Stream()->IsPlaying());
  const std::uint32_t position = music.StreamTrack()->position;
  // Four's loop is the whole track: priming gave 2 s and the one refill 1 s more.
  EXPECT_EQ(position, 3 * kSecond);

  music.Resume();
  music.Resume();  // twice in one frame: the second does nothing
  EXPECT_TRUE(music.IsPlaying());
  // The first play plus a single one from the two Resumes.
  EXPECT_EQ(device_.Log().Lines("play").size(), 2u);
  RefillAfter(StreamWake::kStart);
  EXPECT_EQ(device_.Log().Lines("write").back(), "write Music\\Four.ogg 176400 176400");
  // This refill ends exactly at the loop end of 4 s, so the next one starts again from 0 and stops
  // at 1 s.
  EXPECT_EQ(music.StreamTrack()->position, 4 * kSecond);
  RefillAfter(StreamWake::kMiddle);  // the whole track loops: from its start
  EXPECT_EQ(music.StreamTrack()->position, kSecond);
}

TEST_F(MusicManagerTest, ThePlayingTrackOutlivesAClearedCache) {
  MusicManager music(device_, true);
  music.Play("Music\\Three.ogg");
  // The cache is emptied, but the streaming track still refills with Three's loop.
  music.ClearPreloaded();
  EXPECT_EQ(music.CachedTrack("Music\\Three.ogg"), nullptr);
  RefillAfter(StreamWake::kMiddle);
  EXPECT_EQ(music.StreamTrack()->position, kSecond + (kSecond - (440992 - 2 * kSecond)));
}

TEST_F(MusicManagerTest, ManyCyclesOfPlayPauseResumeStopAndSwitchEnd) {
  MusicManager music(device_, true);
  const char* tracks[] = {"Music\\Three.ogg", "Music\\Four.ogg"};
  for (int i = 0; i < 50; ++i) {
    music.Play(tracks[i % 2]);
    // The signal is not waited for, so the Pause, Resume and Stop calls that follow can meet the
    // worker mid-refill; after 50 cycles a plain play and refill must still work.
    Stream()->Signal(i % 3 == 0 ? StreamWake::kStart : StreamWake::kMiddle);
    music.Pause();
    music.Resume();
    music.Resume();
    if (i % 5 == 4) music.Stop();
  }
  music.Play(tracks[0]);
  RefillAfter(StreamWake::kMiddle);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(MusicManagerTest, DisabledMusicDoesNothing) {
  // With music off, nothing is decoded and no call reaches the device.
  MusicManager music(device_, false);
  music.Play("Music\\Three.ogg");
  music.Preload("Music\\Four.ogg");
  music.Pause();
  music.Resume();
  music.Stop();
  EXPECT_EQ(music.CachedTrack("Music\\Three.ogg"), nullptr);
  EXPECT_EQ(music.CachedTrack("Music\\Four.ogg"), nullptr);
  EXPECT_TRUE(device_.Log().Lines().empty());
}

TEST(MusicFile, CallbacksServeTheFileInMemory) {
  BaseFolder folder;
  folder.Write("Music\\Ten.bin", BytesOf("0123456789"));
  char path[] = "Music\\Ten.bin";
  char out[16] = {};
  // The callbacks take the path in place of a file handle and serve that file from memory. Read
  // returns whole items like fread and moves the position by the bytes read.
  EXPECT_EQ(MusicFileRead(out, 1, 4, path), 4u);
  EXPECT_EQ(std::string(out, 4), "0123");
  EXPECT_EQ(MusicFileTell(path), 4);
  EXPECT_EQ(MusicFileRead(out, 4, 3, path), 1u);  // 6 bytes left: one whole item of 4
  EXPECT_EQ(MusicFileTell(path), 10);
  EXPECT_EQ(MusicFileRead(out, 1, 4, path), 0u);
  // An item size of 0 reads nothing.
  EXPECT_EQ(MusicFileRead(out, 0, 4, path), 0u);

  struct Seek {
    ogg_int64_t offset;
    int origin;
    long position;
  };
  // Each seek returns 0; one before the start lands at 0 and one past the end at the size 10.
  const Seek seeks[] = {{3, SEEK_SET, 3},   {2, SEEK_CUR, 5},   {-9, SEEK_CUR, 0},
                        {99, SEEK_SET, 10}, {-4, SEEK_END, 10}, {-3, SEEK_SET, 0}};
  for (const Seek& s : seeks) {
    EXPECT_EQ(MusicFileSeek(path, s.offset, s.origin), 0);
    EXPECT_EQ(MusicFileTell(path), s.position) << s.offset << " from " << s.origin;
  }
  // An unknown origin returns -1.
  EXPECT_EQ(MusicFileSeek(path, 0, 7), -1);
  // Closing lets go of the in-memory copy and its path.
  EXPECT_EQ(MusicFileClose(path), 0);
  EXPECT_TRUE(gMusicFile.path.empty());
  EXPECT_TRUE(gMusicFile.bytes.IsEmpty());
}

}  // namespace
