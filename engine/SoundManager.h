#pragma once
// The sound effects (gSoundManager): each WAVE file is loaded on first use
// into a buffer of its own, kept under its path (exact text, letter case
// included), and played from its start on each request, so one path has one
// voice. While sound is disabled every call does nothing.
#include <map>
#include <string>

#include "engine/AudioDevice.h"
#include "engine/Handle.h"

using SoundEntry = Handle<SoundBuffer>;

class SoundManager {
 public:
  // Mounts "Sound.dat"; publishes gSoundManager. The device must outlive
  // the manager.
  SoundManager(AudioDevice& device, bool enabled);
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;
  virtual ~SoundManager();

  // The buffer of a path, loaded on first use; empty while disabled. A file
  // that is missing throws "SoundBuffer error", one that is no PCM WAVE
  // file or cannot be put in a buffer "WAVE FORMAT ERROR", each after its
  // message box.
  SoundEntry GetBuffer(const std::string& path);
  // volume in hundredths of a decibel (0 full), pan -10000 to 10000.
  void Play(const std::string& path, int volume = 0, int pan = 0, bool loop = false);
  // Stops the buffer of a path when it is loaded.
  void Stop(const std::string& path);
  // Stops every loaded buffer.
  void Stop();

  bool IsEnabled() const { return enabled_; }

 private:
  SoundEntry Load(const std::string& path);

  AudioDevice& device_;
  bool enabled_;
  std::map<std::string, SoundEntry> entries_;
};

extern SoundManager* gSoundManager;
