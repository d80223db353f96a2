/*
 * Foresees the player's box from her own movement constants: box helpers, a Course of boxes by
 * update, the height of a jump whose button is let go early, a hop with an optional hip drop, and
 * a steering choice that brakes once a stop would reach the target.
 */
#include "tests/bosses/KelvraCourse.h"

#include <algorithm>
#include <cmath>

#include "tests/stage/ScriptedPad.h"

Box BoxOf(const Player& p) { return {p.left, p.top, p.right, p.bottom}; }

Box PreviousBoxOf(const Player& p) { return {p.prevLeft, p.prevTop, p.prevRight, p.prevBottom}; }

Box Moved(const Box& b, float dx, float dy) { return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy}; }

bool Overlap(const Box& a, const Box& b) {
  // Strict inequalities, with top above bottom, so shared edges are no overlap.
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

Course::Course(const Player& hero) { Add(BoxOf(hero), hero.state == kStateHipDrop); }

void Course::Add(const Box& box, bool dive) {
  boxes.push_back(box);
  diving.push_back(dive);
}

float Rise(const std::vector<float>& jump, int hold, int k) {
  // Example: hold 3 gives rising 4, so k 5 reads jump[10] and returns jump[3] + jump[10] -
  // jump[9]: the standing jump's fall, shifted down to the lower top.
  const int rising = std::min(hold + 1, kJumpRise);
  if (k <= rising) return k - 1 < static_cast<int>(jump.size()) ? jump[static_cast<size_t>(k - 1)] : 0.0f;
  const size_t falling = static_cast<size_t>(kJumpRise - 1 + k - rising);
  if (falling >= jump.size()) return 0.0f;
  return std::max(0.0f, jump[static_cast<size_t>(rising - 1)] + jump[falling] - jump[kJumpRise - 1]);
}

Course HopCourse(const Player& hero, const std::vector<float>& jump, int hold, int diveAt, int updates) {
  Course course(hero);
  const Box now = BoxOf(hero);
  for (int u = 1; u <= updates; ++u) {
    const bool diving = diveAt != 0 && u >= diveAt;
    float up = Rise(jump, hold, u);
    // The dive falls from its first update, so at u equal to diveAt she is already 0.5 below that
    // rise.
    if (diving) up = std::max(0.0f, Rise(jump, hold, diveAt) + kKelvraDive * static_cast<float>(u - diveAt + 1));
    course.Add(Moved(now, 0.0f, up), diving && up > 0.0f);
  }
  return course;
}

PadFrame Steer(float from, float vx, float to, bool inTheAir, float reach) {
  const float ahead = to - from;
  const bool toward = (ahead > 0.0f) == (vx > 0.0f) && vx != 0.0f;
  // The stopping distance is vx² / (2 × braking). At 0.25 on the ground this is 0.0625 /
  // 0.0234375, about 2.67 tiles.
  if (toward && vx * vx / (2.0f * (inTheAir ? kKelvraAirBrake : kKelvraFriction)) >= std::fabs(ahead))
    return inTheAir ? Buttons({vx > 0.0f ? kButtonLeft : kButtonRight}) : 0;
  if (std::fabs(ahead) < reach) return 0;
  return Buttons({ahead > 0.0f ? kButtonRight : kButtonLeft});
}
