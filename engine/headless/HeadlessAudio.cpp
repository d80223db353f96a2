/*
 * Test audio that records instead of playing: each sound buffer keeps its bytes under its own
 * mutex and adds one line per call to a log it shares with its device, so the log outlives the
 * device. A stream buffer wraps a sound buffer and adds wake flags and a write count under a
 * second mutex, with one condition variable serving both WaitForWake and WaitForWrites.
 */
#include "engine/headless/HeadlessAudio.h"

#include <chrono>
#include <cstring>

namespace {
// Set by each device's constructor, so the newest device wins; cleared only by that device's
// destructor.
HeadlessAudioDevice* gCurrentDevice = nullptr;
}

std::unique_ptr<AudioDevice> CreateAudioDevice() { return std::make_unique<HeadlessAudioDevice>(); }

void HeadlessAudioLog::Add(const std::string& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.push_back(line);
}

// An empty prefix matches every line, since comparing zero characters always gives 0.
std::vector<std::string> HeadlessAudioLog::Lines() const { return Lines(""); }

std::vector<std::string> HeadlessAudioLog::Lines(const std::string& prefix) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> matching;
  for (const std::string& line : lines_)
    if (line.compare(0, prefix.size(), prefix) == 0) matching.push_back(line);
  return matching;
}

void HeadlessAudioLog::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
}

HeadlessSoundBuffer::HeadlessSoundBuffer(std::shared_ptr<HeadlessAudioLog> log, std::string label,
                                         const PcmFormat& format, std::uint32_t size)
    : log_(std::move(log)), label_(std::move(label)), format_(format), bytes_(size) {
  Log("create " + label_ + " " + std::to_string(size));
}

void HeadlessSoundBuffer::Log(const std::string& what) const { log_->Add(what); }

bool HeadlessSoundBuffer::Write(std::uint32_t offset, const void* bytes, std::uint32_t count) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Written so no sum can wrap: with 100 bytes, offset 90 and count 20 fail because 20 > 100 -
    // 90. A failed write is not logged.
    if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
    std::memcpy(bytes_.data() + offset, bytes, count);
  }
  // Logged after the buffer's lock is released, so the two mutexes are never held together here.
  Log("write " + label_ + " " + std::to_string(offset) + " " + std::to_string(count));
  return true;
}

void HeadlessSoundBuffer::Play(bool loop) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    playing_ = true;
  }
  Log("play " + label_ + (loop ? " loop" : " once"));
}

void HeadlessSoundBuffer::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    playing_ = false;
  }
  Log("stop " + label_);
}

void HeadlessSoundBuffer::SetVolume(int hundredthsOfDecibel) {
  Log("volume " + label_ + " " + std::to_string(hundredthsOfDecibel));
}

void HeadlessSoundBuffer::SetPan(int pan) { Log("pan " + label_ + " " + std::to_string(pan)); }

void HeadlessSoundBuffer::SetPosition(std::uint32_t offset) {
  Log("position " + label_ + " " + std::to_string(offset));
}

std::vector<std::uint8_t> HeadlessSoundBuffer::Bytes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return bytes_;
}

bool HeadlessSoundBuffer::IsPlaying() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return playing_;
}

HeadlessStreamBuffer::HeadlessStreamBuffer(std::shared_ptr<HeadlessAudioLog> log, std::string label,
                                           const PcmFormat& format, std::uint32_t size, bool signalStartOnPlay,
                                           bool signalStop)
    : buffer_(std::move(log), std::move(label), format, size),
      signalStartOnPlay_(signalStartOnPlay),
      signalStop_(signalStop) {}

bool HeadlessStreamBuffer::Write(std::uint32_t offset, const void* bytes, std::uint32_t count) {
  // A failed write still counts and still wakes WaitForWrites.
  bool written = buffer_.Write(offset, bytes, count);
  std::lock_guard<std::mutex> lock(mutex_);
  ++writes_;
  changed_.notify_all();
  return written;
}

void HeadlessStreamBuffer::Play(bool loop) {
  buffer_.Play(loop);
  // The play line is logged before the start flag is set, so the log already shows it when the
  // worker wakes.
  if (signalStartOnPlay_) Signal(StreamWake::kStart);
}

void HeadlessStreamBuffer::Stop() {
  buffer_.Stop();
  if (signalStop_) Signal(StreamWake::kStopped);
}

StreamWake HeadlessStreamBuffer::WaitForWake() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The flags are tested under the lock, so a Signal between the test and the sleep is not lost.
  changed_.wait(lock, [this] { return signalled_[0] || signalled_[1] || signalled_[2]; });
  for (int i = 0;; ++i) {  // the first one set, as a wait for any of several events gives
    if (signalled_[i]) {
      // Only the returned flag is cleared; any other set flag is returned by a later call. The
      // wait ends with some flag set, so the loop ends.
      signalled_[i] = false;
      return static_cast<StreamWake>(i);
    }
  }
}

void HeadlessStreamBuffer::ClearWakes() {
  std::lock_guard<std::mutex> lock(mutex_);
  signalled_[0] = signalled_[1] = signalled_[2] = false;
}

void HeadlessStreamBuffer::Signal(StreamWake wake) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The enum's value indexes the three flags; setting one already set changes nothing, so two
  // signals before one wait give one wake.
  signalled_[static_cast<int>(wake)] = true;
  changed_.notify_all();
}

bool HeadlessStreamBuffer::WaitForWrites(int count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  // On timeout the predicate is tested once more, so a count reached just then still gives true.
  return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return writes_ >= count; });
}

int HeadlessStreamBuffer::Writes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return writes_;
}

HeadlessAudioDevice::HeadlessAudioDevice() : log_(std::make_shared<HeadlessAudioLog>()) { gCurrentDevice = this; }

HeadlessAudioDevice::~HeadlessAudioDevice() {
  // An older device dying after a newer one was made leaves the newer one current.
  if (gCurrentDevice == this) gCurrentDevice = nullptr;
}

HeadlessAudioDevice* HeadlessAudioDevice::Current() { return gCurrentDevice; }

AudioOpenResult HeadlessAudioDevice::Open(void*) { return openResult; }

std::unique_ptr<SoundBuffer> HeadlessAudioDevice::CreateBuffer(const PcmFormat& format, std::uint32_t size,
                                                               const std::string& label) {
  if (failBuffers) return nullptr;
  return std::make_unique<HeadlessSoundBuffer>(log_, label, format, size);
}

std::shared_ptr<StreamBuffer> HeadlessAudioDevice::CreateStreamBuffer(const PcmFormat& format, std::uint32_t size,
                                                                      const std::string& label) {
  if (failBuffers) return nullptr;
  // The device's two signal flags are copied now; changing them later affects only streams made
  // afterwards.
  auto stream = std::make_shared<HeadlessStreamBuffer>(log_, label, format, size, signalStartOnPlay, signalStop);
  // Kept weak, so the device does not keep a stream alive once its owner drops it.
  lastStream_ = stream;
  return stream;
}
