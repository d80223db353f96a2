#include "engine/Vec2.h"

Vec2 Vec2::operator/(int divisor) const {
  float factor = 1.0f / static_cast<float>(divisor);
  return {x * factor, y * factor};
}

Polyline5::Polyline5(const Vec2& point) {
  for (Vec2& p : points) p = point;
}

void Polyline5::SetLine(float x0, float y0, float x1, float y1) {
  for (int i = 0; i < kPoints; ++i) {
    float t = static_cast<float>(i) * 0.25f;
    points[i] = {x0 + (x1 - x0) * t, y0 + (y1 - y0) * t};
  }
}

Polyline5& Polyline5::operator+=(const Polyline5& other) {
  for (int i = 0; i < kPoints; ++i) points[i] = points[i] + other.points[i];
  return *this;
}

Polyline5& Polyline5::operator/=(float divisor) {
  float factor = 1.0f / divisor;
  for (Vec2& p : points) p = p * factor;
  return *this;
}
