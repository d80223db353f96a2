#pragma once
// The sound card (gSoundDevice): DirectSound with a 44100 Hz 16-bit stereo
// primary buffer, and the two managers that play through it. When the device
// cannot be set up, sound stays disabled and every sound call does nothing.
#include <memory>

#include "engine/AudioDevice.h"
#include "engine/Handle.h"
#include "engine/MusicManager.h"
#include "engine/SoundManager.h"

class SoundDevice {
 public:
  // Publishes gSoundDevice; sound is disabled until Create succeeds. The
  // device must not be null.
  explicit SoundDevice(std::unique_ptr<AudioDevice> device = CreateAudioDevice());
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  // The sound manager goes first, then the music manager, then the device.
  virtual ~SoundDevice();

  // True when sound is enabled. Only a failed primary buffer is shown to
  // the user.
  bool Create(void* window);
  // Each manager takes the device's enabled flag as it is now.
  void CreateSoundManager();
  void CreateMusicManager();

  bool IsEnabled() const { return enabled_; }

 private:
  std::unique_ptr<AudioDevice> device_;
  Handle<MusicManager> musicManager_;
  Handle<SoundManager> soundManager_;
  bool enabled_ = false;
};

extern SoundDevice* gSoundDevice;
