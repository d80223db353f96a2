#pragma once
// A small stand-in for the replay save screen until the real one lands: the
// world map hands it the played stage's cell, scores and recording; it keeps
// nothing and is done after its first update.
#include <cstdint>

#include "engine/ByteBuffer.h"
#include "engine/Controller.h"
#include "engine/Handle.h"

class ReplaySaveScreen {
 public:
  explicit ReplaySaveScreen(const Handle<Controller>& pad) : pad(pad) {}
  ReplaySaveScreen(const ReplaySaveScreen&) = delete;
  ReplaySaveScreen& operator=(const ReplaySaveScreen&) = delete;
  virtual ~ReplaySaveScreen() = default;

  void Update() { done = 1; }
  void Draw() {}

  Handle<Controller> pad;
  ByteBuffer recording;
  int area = 0;
  int column = 0;
  int row = 0;
  int score = 0;
  int special = 0;
  std::uint8_t done = 0;
};
