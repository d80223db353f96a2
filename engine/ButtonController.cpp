/*
 * Answers the Controller queries from the two button arrays: pressed means held now but not
 * before, released the reverse, and an index outside 0 to 11 always answers false.
 */
#include "engine/ButtonController.h"

bool ButtonController::IsDown(int button) const { return IsButton(button) && current_[button]; }

bool ButtonController::IsPressed(int button) const {
  return IsButton(button) && current_[button] && !previous_[button];
}

bool ButtonController::IsReleased(int button) const {
  return IsButton(button) && previous_[button] && !current_[button];
}

bool ButtonController::IsAnyDown() const {
  for (bool held : current_)
    if (held) return true;
  return false;
}

// Runs before current_ is refreshed, so pressed and released see exactly one update's change.
void ButtonController::KeepPrevious() {
  for (int i = 0; i < kButtonCount; ++i) previous_[i] = current_[i];
}

void ButtonController::ReleaseAll() {
  for (int i = 0; i < kButtonCount; ++i) previous_[i] = current_[i] = false;
}
