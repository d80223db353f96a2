#pragma once
// The sound card as the sound and music managers see it: in the product
// DirectSound 8 (engine/win32), in tests a device that records what is made,
// written and played (engine/headless). The linked platform defines
// CreateAudioDevice.
#include <cstdint>
#include <memory>
#include <string>

// A PCM format (WAVEFORMATEX without its tag, which is always PCM).
struct PcmFormat {
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSecond = 0;
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

// 16-bit PCM with the given channels and rate.
inline PcmFormat Pcm16Format(std::uint16_t channels, std::uint32_t samplesPerSecond) {
  const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * 2);
  return PcmFormat{channels, samplesPerSecond, samplesPerSecond * blockAlign, blockAlign, 16};
}

// One secondary buffer, in one PCM format, made whole at creation.
class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
  // Locks the range, copies the bytes in and unlocks; false when the range
  // cannot be locked.
  virtual bool Write(std::uint32_t offset, const void* bytes, std::uint32_t count) = 0;
  virtual void Play(bool loop) = 0;
  virtual void Stop() = 0;
  virtual void SetVolume(int hundredthsOfDecibel) = 0;  // 0 is full volume
  virtual void SetPan(int pan) = 0;                     // -10000 left to 10000 right
  virtual void SetPosition(std::uint32_t offset) = 0;
};

// What woke the worker of a stream buffer.
enum class StreamWake {
  kStart,    // the play cursor reached the buffer's start
  kMiddle,   // ... its middle
  kStopped,  // the buffer stopped, or the main thread ends the worker
  kFailed,   // the wait itself failed
};

// A buffer that signals when the play cursor reaches its start and its
// middle, and when it stops. Write and WaitForWake are the worker's; the
// rest is the main thread's.
class StreamBuffer : public SoundBuffer {
 public:
  // Blocks until one of the three signals is set (each wakes one wait).
  virtual StreamWake WaitForWake() = 0;
  // Sets the stop signal, so that the worker ends even when the platform
  // does not signal a stop.
  virtual void WakeStopped() = 0;
  // Forgets signals not yet taken; called before a worker starts.
  virtual void ClearWakes() = 0;
};

enum class AudioOpenResult {
  kOpened,
  kPrimaryBufferFailed,  // the one failure the user is told of
  kFailed,
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // The device with priority cooperation and a primary buffer of 44100 Hz,
  // 16-bit stereo.
  virtual AudioOpenResult Open(void* window) = 0;
  // Null when the buffer cannot be made. The label (a file path) names the
  // buffer in recordings.
  virtual std::unique_ptr<SoundBuffer> CreateBuffer(const PcmFormat& format, std::uint32_t size,
                                                    const std::string& label) = 0;
  // Shared between the main thread and the stream's worker.
  virtual std::shared_ptr<StreamBuffer> CreateStreamBuffer(const PcmFormat& format, std::uint32_t size,
                                                           const std::string& label) = 0;
};

std::unique_ptr<AudioDevice> CreateAudioDevice();
