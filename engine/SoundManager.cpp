/*
 * Loads WAVE files into device buffers on demand and plays them by path. GetBuffer keeps each
 * loaded buffer in entries_; Load reads the file, parses it and copies the samples into a new
 * buffer. Play and Stop act on the kept buffers. A load failure shows a message box and then
 * throws a C string.
 */
#include "engine/SoundManager.h"

#include "engine/ArchiveTable.h"
#include "engine/FileReader.h"
#include "engine/MessageBox.h"
#include "engine/WaveFile.h"

SoundManager* gSoundManager = nullptr;

namespace {

constexpr const char* kCaption = "SoundBuffer error";

// The thrown value is a const char*, not the boxed text: a missing file shows its own message but
// throws kCaption.
[[noreturn]] void Fail(const std::string& text, const char* thrown) {
  ShowMessageBox(text, kCaption, MessageButtons::kOk);
  throw thrown;
}

}  // namespace

SoundManager::SoundManager(AudioDevice& device, bool enabled) : device_(device), enabled_(enabled) {
  gSoundManager = this;
  MountDatArchive("Sound.dat");
}

SoundManager::~SoundManager() {
  entries_.clear();
  if (gSoundManager == this) gSoundManager = nullptr;
}

SoundEntry SoundManager::GetBuffer(const std::string& path) {
  if (!enabled_) return SoundEntry();
  auto found = entries_.find(path);
  if (found != entries_.end()) return found->second;
  SoundEntry entry = Load(path);
  // Only successful loads reach this line, because Load throws otherwise, so a failed path is
  // tried again on its next request.
  entries_[path] = entry;
  return entry;
}

SoundEntry SoundManager::Load(const std::string& path) {
  static const char* const kFormatError = "WAVE FORMAT ERROR";
  FileReader reader;
  if (reader.Open(path) != 0) Fail(path + "が見つかりません", kCaption);
  ByteBuffer file = reader.GetData();
  WaveSamples wave;
  if (!ParseWave(file.Data(), file.Size(), wave)) Fail(kFormatError, kFormatError);
  std::unique_ptr<SoundBuffer> buffer = device_.CreateBuffer(wave.format, wave.size, path);
  if (!buffer || !buffer->Write(0, wave.bytes, wave.size)) Fail(kFormatError, kFormatError);
  return SoundEntry(buffer.release());
}

void SoundManager::Play(const std::string& path, int volume, int pan, bool loop) {
  if (!enabled_) return;
  SoundEntry buffer = GetBuffer(path);
  // Stopping and rewinding before Play makes a sound that is still playing restart from its
  // beginning instead of overlapping itself.
  buffer->Stop();
  buffer->SetPan(pan);
  buffer->SetVolume(volume);
  buffer->Stop();
  buffer->SetPosition(0);
  buffer->Play(loop);
}

void SoundManager::Stop(const std::string& path) {
  if (!enabled_) return;
  auto found = entries_.find(path);
  if (found != entries_.end()) found->second->Stop();
}

void SoundManager::Stop() {
  if (!enabled_) return;
  for (auto& entry : entries_) entry.second->Stop();
}
