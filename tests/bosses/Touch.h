#pragma once
// Kelvra put where her next contact with a body's box is the one a test
// wants: dropping onto its top (a stomp), or running into its left side.
// Her previous box is set so that the contact sees that motion.
#include "stage/Player.h"

inline void MovedBy(Player& hero, float dx, float dy) {
  hero.prevLeft = hero.left - dx;
  hero.prevRight = hero.right - dx;
  hero.prevBottom = hero.bottom - dy;
  hero.prevTop = hero.top - dy;
}

// Her bottom just below the top, over the box's left part, moving down.
inline void DropOnto(Player& hero, float left, float top) {
  hero.SetPosition(left + 0.0625f, top - 0.125f);
  MovedBy(hero, 0.0f, -0.25f);
}

// Her right edge just inside the left side, at the box's bottom, moving right.
inline void RunInto(Player& hero, float left, float bottom) {
  hero.SetPosition(left - hero.width + 0.125f, bottom);
  MovedBy(hero, 0.125f, 0.0f);
}
