/*
 * Owns the audio device and the two sound managers, and publishes itself as gSoundDevice. Create
 * opens the device and sets enabled_, which each manager copies when it is made, so Create has to
 * come before CreateSoundManager and CreateMusicManager.
 */
#include "engine/SoundDevice.h"

#include "engine/MessageBox.h"

SoundDevice* gSoundDevice = nullptr;

SoundDevice::SoundDevice(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) { gSoundDevice = this; }

SoundDevice::~SoundDevice() {
  soundManager_.Release();
  musicManager_.Release();
  device_.reset();
  if (gSoundDevice == this) gSoundDevice = nullptr;
}

bool SoundDevice::Create(void* window) {
  AudioOpenResult result = device_->Open(window);
  if (result == AudioOpenResult::kPrimaryBufferFailed)
    ShowMessageBox("プライマリ・バッファの作成に失敗", "Error", MessageButtons::kOk);
  enabled_ = result == AudioOpenResult::kOpened;
  return enabled_;
}

void SoundDevice::CreateSoundManager() { soundManager_.Reset(new SoundManager(*device_, enabled_)); }

void SoundDevice::CreateMusicManager() { musicManager_.Reset(new MusicManager(*device_, enabled_)); }
