#include "stage/Segments.h"

#include <algorithm>

namespace {

// Which side of the line through a and b the point p lies on (0: on it).
float Side(float ax, float ay, float bx, float by, float px, float py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

bool RangesMeet(float a0, float a1, float b0, float b1) {
  return std::max(std::min(a0, a1), std::min(b0, b1)) <= std::min(std::max(a0, a1), std::max(b0, b1));
}

}  // namespace

bool SegmentsCross(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
  const float s1 = Side(x3, y3, x4, y4, x1, y1);
  const float s2 = Side(x3, y3, x4, y4, x2, y2);
  const float s3 = Side(x1, y1, x2, y2, x3, y3);
  const float s4 = Side(x1, y1, x2, y2, x4, y4);
  if (s1 == 0.0f && s2 == 0.0f && s3 == 0.0f && s4 == 0.0f) {
    // On one line every side test is 0: only a shared stretch counts.
    return RangesMeet(x1, x2, x3, x4) && RangesMeet(y1, y2, y3, y4);
  }
  return s1 * s2 <= 0.0f && s3 * s4 <= 0.0f;
}

bool SegmentCrossesBox(float left, float top, float right, float bottom, float x0, float y0, float x1, float y1) {
  return SegmentsCross(x0, y0, x1, y1, left, top, right, top) ||
         SegmentsCross(x0, y0, x1, y1, right, top, right, bottom) ||
         SegmentsCross(x0, y0, x1, y1, left, bottom, right, bottom) ||
         SegmentsCross(x0, y0, x1, y1, left, top, left, bottom);
}
