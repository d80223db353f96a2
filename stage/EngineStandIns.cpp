/*
 * Keeps global pointers to the latest sound and music managers, clearing each one only if it still
 * points at the manager being destroyed.
 */
#include "stage/EngineStandIns.h"

SoundManager* gSoundManager = nullptr;
MusicManager* gMusicManager = nullptr;

SoundManager::SoundManager() { gSoundManager = this; }
SoundManager::~SoundManager() {
  if (gSoundManager == this) gSoundManager = nullptr;
}

MusicManager::MusicManager() { gMusicManager = this; }
MusicManager::~MusicManager() {
  if (gMusicManager == this) gMusicManager = nullptr;
}

std::string FormatNumber(int value, int digits, char pad) {
  std::string text = std::to_string(value);
  // Pads on the left: FormatNumber(42, 5, '0') gives "00042", and text already that long is kept
  // whole.
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), pad);
  return text;
}
