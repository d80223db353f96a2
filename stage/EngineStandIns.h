#pragma once
// Engine services that the stage world calls while they are still being
// built elsewhere: sound effects, music preloading and bitmap text. Each is a
// recording stand-in with the engine's own names and calls, so the stage code
// stays as it is when the engine's classes replace this file.
#include <cstdint>
#include <string>
#include <vector>

class Transform2D;

class SoundManager {
 public:
  SoundManager();  // publishes gSoundManager
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;
  virtual ~SoundManager();

  void Play(const std::string& path, int volume, int pan, bool loop) {
    (void)volume;
    (void)pan;
    (void)loop;
    played.push_back(path);
  }

  std::vector<std::string> played;
};
extern SoundManager* gSoundManager;

class MusicManager {
 public:
  MusicManager();  // publishes gMusicManager
  MusicManager(const MusicManager&) = delete;
  MusicManager& operator=(const MusicManager&) = delete;
  virtual ~MusicManager();

  void Preload(const std::string& path) { preloaded.push_back(path); }

  std::vector<std::string> preloaded;
};
extern MusicManager* gMusicManager;

// The decimal digits of value, padded in front with pad up to digits bytes.
std::string FormatNumber(int value, int digits, char pad);

class BitmapText {
 public:
  void SetLayout(float size, float step, int align) {
    glyphSize = size;
    advance = step;
    alignment = align;
  }
  void SetNumber(int value, int digits, char pad) { text = FormatNumber(value, digits, pad); }
  void Draw(float x, float y, std::uint32_t colour, const Transform2D* transform) {
    (void)transform;
    drawnX = x;
    drawnY = y;
    drawnColour = colour;
    ++drawCount;
  }

  int alignment = 0;
  float advance = 0.0f;
  float glyphSize = 0.0f;
  std::string text;
  float drawnX = 0.0f;
  float drawnY = 0.0f;
  std::uint32_t drawnColour = 0;
  int drawCount = 0;
};
