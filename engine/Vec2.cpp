/*
 * Scales both coordinates by the float reciprocal of an integer divisor.
 */
#include "engine/Vec2.h"

Vec2 Vec2::operator/(int divisor) const {
  float factor = 1.0f / static_cast<float>(divisor);
  return {x * factor, y * factor};
}
