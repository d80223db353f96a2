/*
 * Picks the effect for a transition type, counts frames in Update, and hands the clamped count to
 * the effect in Draw.
 */
#include "engine/TransitionController.h"

#include <algorithm>

TransitionController::TransitionController(std::uint32_t drawOrder) : Task(1, drawOrder) {}

void TransitionController::Start(int type, int duration) {
  switch (type) {
    case 0:
    case 3: effect_.Reset(new FadeEffect); break;
    case 1: effect_.Reset(new WipeEffect); break;
    case 2: effect_.Reset(new StripEffect); break;
    case 4: effect_.Reset(new TileFadeEffect); break;
    default: break;
  }
  duration_ = duration;
  active_ = true;
  if (effect_) effect_->SetTexture(texture_);
}

void TransitionController::Update() {
  // At or past the end: a count started beyond a shorter duration ends too.
  if (count_ >= duration_) dead = 1;
  if (active_) ++count_;
}

void TransitionController::Draw() {
  if (!active_ || !effect_) return;
  int total = std::max(duration_, 1);
  // With a duration of 0 or less, step and total are both 1, so the finished state is drawn; a
  // count past the duration is held at the end.
  int step = duration_ > 0 ? std::min(count_, total) : total;
  effect_->Draw(step, total);
}
