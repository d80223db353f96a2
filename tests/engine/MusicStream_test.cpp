#include "engine/MusicStream.h"

#include <gtest/gtest.h>

#include <deque>
#include <numeric>
#include <string>
#include <vector>

namespace {

TEST(MusicTrack, ClampLoop) {
  struct Case {
    std::string name;
    LoopSpan wanted;
    LoopSpan loop;
  };
  const std::uint32_t length = 1000, minimum = 100;
  const Case cases[] = {
      {"inside", {200, 700}, {200, 700}},
      {"exactly the minimum", {200, 300}, {200, 300}},
      {"end past the track", {200, 5000}, {200, 1000}},
      {"too short", {200, 299}, {0, 1000}},
      {"end before start", {700, 200}, {0, 1000}},
      {"start past the track", {5000, 6000}, {0, 1000}},
      {"nothing", {0, 0}, {0, 1000}},
  };
  for (const Case& c : cases) {
    LoopSpan loop = ClampLoop(c.wanted, length, minimum);
    EXPECT_EQ(loop.start, c.loop.start) << c.name;
    EXPECT_EQ(loop.end, c.loop.end) << c.name;
  }
}

// PCM whose every 4-byte word is its own offset / 4, so copies show where
// they came from.
std::vector<std::uint8_t> CountingPcm(std::uint32_t bytes) {
  std::vector<std::uint32_t> words(bytes / 4);
  std::iota(words.begin(), words.end(), 0u);
  std::vector<std::uint8_t> pcm(bytes);
  std::memcpy(pcm.data(), words.data(), bytes);
  return pcm;
}

std::uint32_t WordAt(const std::uint8_t* bytes, std::uint32_t offset) {
  std::uint32_t word;
  std::memcpy(&word, bytes + offset, 4);
  return word * 4;  // back to the PCM offset it was copied from
}

TEST(MusicTrack, RefillWrapsFromTheLoopEndToTheLoopStart) {
  const std::uint32_t half = 176400;
  const LoopSpan loop{176400, 10760400};
  const std::vector<std::uint8_t> pcm = CountingPcm(loop.end + 1600);
  std::vector<std::uint8_t> out(half);
  std::uint32_t position = loop.end - 100;
  CopyLoopedPcm(pcm.data(), loop, position, out.data(), half);
  EXPECT_EQ(WordAt(out.data(), 0), loop.end - 100);
  EXPECT_EQ(WordAt(out.data(), 96), loop.end - 4);
  EXPECT_EQ(WordAt(out.data(), 100), loop.start);
  EXPECT_EQ(WordAt(out.data(), half - 4), loop.start + 176300 - 4);
  EXPECT_EQ(position, loop.start + 176300);

  position = loop.end;  // exactly at the end: all of it from the start
  CopyLoopedPcm(pcm.data(), loop, position, out.data(), half);
  EXPECT_EQ(WordAt(out.data(), 0), loop.start);
  EXPECT_EQ(position, loop.start + half);

  // A loop shorter than the copy goes round as often as it needs.
  const LoopSpan shortLoop{400, 800};
  position = 0;
  CopyLoopedPcm(pcm.data(), shortLoop, position, out.data(), 2000);
  EXPECT_EQ(WordAt(out.data(), 796), 796u);
  EXPECT_EQ(WordAt(out.data(), 800), 400u);
  EXPECT_EQ(WordAt(out.data(), 1200), 400u);
  EXPECT_EQ(WordAt(out.data(), 1996), 796u);
  EXPECT_EQ(position, 800u);
}

// A stream buffer that plays a script of signals to the worker and keeps
// what the worker writes.
class ScriptedStream : public StreamBuffer {
 public:
  explicit ScriptedStream(std::uint32_t size) : bytes(size) {}
  bool Write(std::uint32_t offset, const void* from, std::uint32_t count) override {
    std::memcpy(bytes.data() + offset, from, count);
    writes.push_back(offset);
    firstWords.push_back(WordAt(bytes.data(), offset));
    return true;
  }
  void Play(bool) override {}
  void Stop() override {}
  void SetVolume(int) override {}
  void SetPan(int) override {}
  void SetPosition(std::uint32_t) override {}
  StreamWake WaitForWake() override {
    ++waits;
    if (script.empty()) return StreamWake::kFailed;
    StreamWake wake = script.front();
    script.pop_front();
    return wake;
  }
  void WakeStopped() override {}
  void ClearWakes() override {}

  std::vector<std::uint8_t> bytes;
  std::deque<StreamWake> script;
  std::vector<std::uint32_t> writes;
  std::vector<std::uint32_t> firstWords;  // the PCM offset each write began with
  int waits = 0;
};

struct StreamCase {
  std::string name;
  std::deque<StreamWake> script;
  std::vector<std::uint32_t> writes;  // offsets written after priming
  int waits;
};

TEST(MusicStream, WorkerRefillsTheFreedHalvesInTurn) {
  using W = StreamWake;
  const std::uint32_t half = 400;
  const StreamCase cases[] = {
      {"start signalled as playback begins",
       {W::kStart, W::kMiddle, W::kStart, W::kMiddle, W::kStopped},
       {0, half, 0},
       5},
      {"start signalled only on wrapping", {W::kMiddle, W::kStart, W::kMiddle, W::kStopped}, {0, half, 0}, 4},
      {"a signal twice refills once", {W::kMiddle, W::kMiddle, W::kStart, W::kStart, W::kStopped}, {0, half}, 5},
      {"a failed wait ends it", {W::kMiddle, W::kFailed, W::kStart}, {0}, 2},
  };
  for (const StreamCase& c : cases) {
    MusicTrack track;
    track.format = Pcm16Format(1, half / 2);  // half a buffer is 400 bytes
    std::vector<std::uint8_t> pcm = CountingPcm(1200);
    track.pcm = ByteBuffer::CopyOf(pcm.data(), 1200);
    track.loop = LoopSpan{200, 1200};
    ScriptedStream stream(2 * half);
    ASSERT_TRUE(PrimeMusicStream(stream, track));
    EXPECT_EQ(track.position, 2 * half);
    stream.writes.clear();
    stream.firstWords.clear();
    stream.script = c.script;
    RunMusicStream(stream, track);
    EXPECT_EQ(stream.writes, c.writes) << c.name;
    EXPECT_EQ(stream.waits, c.waits) << c.name;
    // The PCM goes on without a gap or a repeat: 800..1200, then round
    // from the loop start.
    const std::vector<std::uint32_t> from = {800, 200, 600};
    EXPECT_EQ(stream.firstWords, std::vector<std::uint32_t>(from.begin(), from.begin() + c.writes.size())) << c.name;
  }
}

}  // namespace
