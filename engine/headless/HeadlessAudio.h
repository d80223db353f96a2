#pragma once
// The headless sound card: buffers keep the bytes written into them, and
// every call is written to a log that tests read ("create <label> <size>",
// "write <label> <offset> <count>", "play <label> loop|once",
// "stop <label>", "volume <label> <v>", "pan <label> <p>",
// "position <label> <offset>"). Stream buffers let the test signal the
// worker as the play cursor would. The device made last is reachable through
// Current(). Buffers may outlive their device.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"

class HeadlessAudioLog {
 public:
  void Add(const std::string& line);
  std::vector<std::string> Lines() const;
  // The lines that start with prefix (such as "play ").
  std::vector<std::string> Lines(const std::string& prefix) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

class HeadlessSoundBuffer : public SoundBuffer {
 public:
  HeadlessSoundBuffer(std::shared_ptr<HeadlessAudioLog> log, std::string label, const PcmFormat& format,
                      std::uint32_t size);

  bool Write(std::uint32_t offset, const void* bytes, std::uint32_t count) override;
  void Play(bool loop) override;
  void Stop() override;
  void SetVolume(int hundredthsOfDecibel) override;
  void SetPan(int pan) override;
  void SetPosition(std::uint32_t offset) override;

  const std::string& Label() const { return label_; }
  const PcmFormat& Format() const { return format_; }
  std::vector<std::uint8_t> Bytes() const;
  bool IsPlaying() const;

 private:
  void Log(const std::string& what) const;

  mutable std::mutex mutex_;
  std::shared_ptr<HeadlessAudioLog> log_;
  std::string label_;
  PcmFormat format_;
  std::vector<std::uint8_t> bytes_;
  bool playing_ = false;
};

class HeadlessStreamBuffer : public StreamBuffer {
 public:
  // signalStartOnPlay: Play signals the start at once, as some platforms
  // do; signalStop: Stop signals the stop, as the platform's stop position
  // notification does.
  HeadlessStreamBuffer(std::shared_ptr<HeadlessAudioLog> log, std::string label, const PcmFormat& format,
                       std::uint32_t size, bool signalStartOnPlay, bool signalStop);

  bool Write(std::uint32_t offset, const void* bytes, std::uint32_t count) override;
  void Play(bool loop) override;
  void Stop() override;
  void SetVolume(int hundredthsOfDecibel) override { buffer_.SetVolume(hundredthsOfDecibel); }
  void SetPan(int pan) override { buffer_.SetPan(pan); }
  void SetPosition(std::uint32_t offset) override { buffer_.SetPosition(offset); }
  StreamWake WaitForWake() override;
  void WakeStopped() override { Signal(StreamWake::kStopped); }
  void ClearWakes() override;

  // What the play cursor would signal.
  void Signal(StreamWake wake);
  // Waits up to timeoutMs until count writes have been made in all.
  bool WaitForWrites(int count, int timeoutMs);
  int Writes() const;
  std::vector<std::uint8_t> Bytes() const { return buffer_.Bytes(); }
  bool IsPlaying() const { return buffer_.IsPlaying(); }

 private:
  HeadlessSoundBuffer buffer_;
  const bool signalStartOnPlay_;
  const bool signalStop_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool signalled_[3] = {};
  int writes_ = 0;
};

class HeadlessAudioDevice : public AudioDevice {
 public:
  HeadlessAudioDevice();
  ~HeadlessAudioDevice() override;
  static HeadlessAudioDevice* Current();

  AudioOpenResult Open(void* window) override;
  std::unique_ptr<SoundBuffer> CreateBuffer(const PcmFormat& format, std::uint32_t size,
                                            const std::string& label) override;
  std::shared_ptr<StreamBuffer> CreateStreamBuffer(const PcmFormat& format, std::uint32_t size,
                                                   const std::string& label) override;

  HeadlessAudioLog& Log() { return *log_; }
  // The stream buffer made last, while it lives.
  std::shared_ptr<HeadlessStreamBuffer> LastStream() const { return lastStream_.lock(); }

  // What the test sets.
  AudioOpenResult openResult = AudioOpenResult::kOpened;
  bool failBuffers = false;
  bool signalStartOnPlay = false;
  bool signalStop = true;

 private:
  std::shared_ptr<HeadlessAudioLog> log_;
  std::weak_ptr<HeadlessStreamBuffer> lastStream_;
};
