#pragma once
// The playback controller: between Begin and End each update takes the next
// recorded PadFrame; when the frames are used up the last one holds.
#include <cstdint>

#include "engine/ButtonController.h"
#include "engine/ByteBuffer.h"

class ReplayPad : public ButtonController {
 public:
  ReplayPad() = default;

  // The recording to play, before play starts.
  void SetFrames(const ByteBuffer& frames) { frames_ = frames; }

  void Update() override;
  void Begin() override { playing_ = true; }  // the read position stays
  void End() override { playing_ = false; }

  bool IsPlaying() const { return playing_; }
  std::uint32_t Position() const { return position_; }

 private:
  bool playing_ = false;
  ByteBuffer frames_;
  std::uint32_t position_ = 0;
};
