// The sound card through DirectSound 8: a 44100 Hz 16-bit stereo primary
// buffer, a static secondary buffer per sound effect, and for music a
// streaming buffer whose position notifications set three auto-reset
// events (start, middle, stop) that the worker waits on.
#include <windows.h>

#include <dsound.h>

#include <cstring>

#include "engine/AudioDevice.h"
#include "engine/ComPtr.h"

namespace {

// Every secondary buffer gets these flags. GLOBALFOCUS keeps sound playing when the window loses
// focus, and GETCURRENTPOSITION2 gives the accurate play cursor.
constexpr DWORD kBufferFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                               DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2;

// The fields are copied, not derived, so the caller's bytesPerSecond and blockAlign must agree
// with its channels and bits.
WAVEFORMATEX WaveFormatOf(const PcmFormat& format) {
  WAVEFORMATEX wave = {};
  wave.wFormatTag = WAVE_FORMAT_PCM;
  wave.nChannels = format.channels;
  wave.nSamplesPerSec = format.samplesPerSecond;
  wave.nAvgBytesPerSec = format.bytesPerSecond;
  wave.nBlockAlign = format.blockAlign;
  wave.wBitsPerSample = format.bitsPerSample;
  return wave;
}

// A secondary buffer with its IDirectSoundBuffer8 interface, as a
// SoundBuffer or a StreamBuffer (Interface).
template <class Interface> class DirectSoundBuffer : public Interface {
 public:
  // Creates a plain buffer and queries its IDirectSoundBuffer8 into buffer_; the plain interface
  // is released at the end of the scope. The other methods use buffer_ unchecked, so this must
  // succeed first.
  bool Create(IDirectSound8* sound, const PcmFormat& format, std::uint32_t size, DWORD extraFlags) {
    WAVEFORMATEX wave = WaveFormatOf(format);
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = kBufferFlags | extraFlags;
    desc.dwBufferBytes = size;
    desc.lpwfxFormat = &wave;
    ComPtr<IDirectSoundBuffer> plain;
    return SUCCEEDED(sound->CreateSoundBuffer(&desc, plain.Out(), nullptr)) &&
           SUCCEEDED(plain->QueryInterface(IID_IDirectSoundBuffer8, reinterpret_cast<void**>(buffer_.Out())));
  }

  bool Write(std::uint32_t offset, const void* bytes, std::uint32_t count) override {
    void* first = nullptr;
    void* second = nullptr;
    DWORD firstSize = 0, secondSize = 0;
    // The buffer is circular, so a locked range can come back as two pieces. For example, in a
    // 1000-byte buffer, offset 800 with count 400 gives 200 bytes at 800 and 200 bytes at 0.
    HRESULT hr = buffer_->Lock(offset, count, &first, &firstSize, &second, &secondSize, 0);
    // A lost buffer is restored once and locked again; any other failure returns false.
    if (hr == DSERR_BUFFERLOST && SUCCEEDED(buffer_->Restore()))
      hr = buffer_->Lock(offset, count, &first, &firstSize, &second, &secondSize, 0);
    if (FAILED(hr)) return false;
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    // The two pieces are filled from bytes one after the other, so bytes must hold count bytes.
    std::memcpy(first, from, firstSize);
    if (second != nullptr) std::memcpy(second, from + firstSize, secondSize);
    return SUCCEEDED(buffer_->Unlock(first, firstSize, second, secondSize));
  }

  void Play(bool loop) override { buffer_->Play(0, 0, loop ? DSBPLAY_LOOPING : 0); }
  void Stop() override { buffer_->Stop(); }
  // Volume and pan go through unchanged in DirectSound units.
  void SetVolume(int volume) override { buffer_->SetVolume(volume); }
  void SetPan(int pan) override { buffer_->SetPan(pan); }
  void SetPosition(std::uint32_t offset) override { buffer_->SetCurrentPosition(offset); }

 protected:
  ComPtr<IDirectSoundBuffer8> buffer_;
};

// A streaming buffer with three notification events. WaitForWake returns which one fired, as an
// index in the order start, middle, stop.
class NotifyingStreamBuffer : public DirectSoundBuffer<StreamBuffer> {
 public:
  // The buffer goes before the events that its notifications set.
  ~NotifyingStreamBuffer() override {
    if (buffer_.Get() != nullptr) buffer_->Stop();
    notify_.Release();
    buffer_.Release();
    for (HANDLE event : events_)
      if (event != nullptr) CloseHandle(event);
  }

  bool Create(IDirectSound8* sound, const PcmFormat& format, std::uint32_t size) {
    if (!DirectSoundBuffer::Create(sound, format, size, DSBCAPS_CTRLPOSITIONNOTIFY)) return false;
    for (HANDLE& event : events_) {
      // The events are auto-reset and start unsignalled. If one fails, the events made before it
      // stay open until the destructor closes them.
      event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
      if (event == nullptr) return false;
    }
    // The notifications fire at the start, at the half-way point and on stop. For example, a size
    // of 88200 puts them at 0 and 44100.
    DSBPOSITIONNOTIFY positions[3] = {
        {0, events_[0]}, {size / 2, events_[1]}, {static_cast<DWORD>(DSBPN_OFFSETSTOP), events_[2]}};
    return SUCCEEDED(buffer_->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(notify_.Out()))) &&
           SUCCEEDED(notify_->SetNotificationPositions(3, positions));
  }

  StreamWake WaitForWake() override {
    DWORD result = WaitForMultipleObjects(3, events_, FALSE, INFINITE);
    // The index 0 to 2 is cast straight to StreamWake, so its enumerators must follow the event
    // order.
    if (result >= WAIT_OBJECT_0 && result < WAIT_OBJECT_0 + 3) return static_cast<StreamWake>(result - WAIT_OBJECT_0);
    return StreamWake::kFailed;
  }
  // Signals the stop event by hand, so a waiting worker wakes as though playback had stopped.
  void WakeStopped() override { SetEvent(events_[2]); }
  void ClearWakes() override {
    // Discards signals that no wait has taken yet.
    for (HANDLE event : events_) ResetEvent(event);
  }

 private:
  ComPtr<IDirectSoundNotify> notify_;
  HANDLE events_[3] = {};
};

class DirectSoundDevice : public AudioDevice {
 public:
  AudioOpenResult Open(void* window) override {
    // The priority cooperative level is what allows the primary buffer's format to be set.
    if (FAILED(DirectSoundCreate8(nullptr, sound_.Out(), nullptr)) ||
        FAILED(sound_->SetCooperativeLevel(static_cast<HWND>(window), DSSCL_PRIORITY)))
      return AudioOpenResult::kFailed;
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN;
    // Even after kPrimaryBufferFailed or a failed SetFormat, sound_ is kept. CreateBuffer and
    // CreateStreamBuffer only test sound_, so they can still make buffers.
    if (FAILED(sound_->CreateSoundBuffer(&desc, primary_.Out(), nullptr))) return AudioOpenResult::kPrimaryBufferFailed;
    // Sets the primary buffer to 44100 Hz, stereo, 16-bit.
    WAVEFORMATEX wave = WaveFormatOf(Pcm16Format(2, 44100));
    if (FAILED(primary_->SetFormat(&wave))) return AudioOpenResult::kFailed;
    return AudioOpenResult::kOpened;
  }

  std::unique_ptr<SoundBuffer> CreateBuffer(const PcmFormat& format, std::uint32_t size, const std::string&) override {
    auto effect = std::make_unique<DirectSoundBuffer<SoundBuffer>>();
    // Returns null when Open never created sound_ or when buffer creation fails.
    if (sound_.Get() == nullptr || !effect->Create(sound_.Get(), format, size, 0)) return nullptr;
    return effect;
  }

  std::shared_ptr<StreamBuffer> CreateStreamBuffer(const PcmFormat& format, std::uint32_t size,
                                                   const std::string&) override {
    auto stream = std::make_shared<NotifyingStreamBuffer>();
    if (sound_.Get() == nullptr || !stream->Create(sound_.Get(), format, size)) return nullptr;
    return stream;
  }

 private:
  ComPtr<IDirectSound8> sound_;
  ComPtr<IDirectSoundBuffer> primary_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateAudioDevice() { return std::make_unique<DirectSoundDevice>(); }
