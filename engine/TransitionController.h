#pragma once
// The task that runs one screen transition over the scene: it counts frames
// up to the duration, has its effect draw each step, and ends itself when
// the duration is reached (a caller that needs another transition makes a
// new controller). Types: 0 and 3 fade to black, 1 wipe, 2 strips, 4 tiles.
#include <cstdint>

#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/Texture.h"
#include "engine/TransitionEffect.h"

class TransitionController : public Task {
 public:
  explicit TransitionController(std::uint32_t drawOrder);  // update order 1

  // The picture later effects receive (a screen capture before type 4).
  void SetTexture(const Handle<Texture>& texture) { texture_.Assign(texture); }
  // A new effect of a known type replaces the current one; an unknown type
  // keeps it. The count goes on from where it is.
  void Start(int type, int duration);

  // Ends the task once the count has reached the duration; counts while
  // active.
  void Update() override;
  // The effect at the current count; a duration of 0 or less draws the end.
  void Draw() override;

  bool IsActive() const { return active_; }
  int Count() const { return count_; }
  int Duration() const { return duration_; }

 private:
  bool active_ = false;
  Handle<TransitionEffect> effect_;
  int duration_ = 0;
  int count_ = 0;
  Handle<Texture> texture_;
};
