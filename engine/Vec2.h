#pragma once
// Small vector types of the chain and rope objects.

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  Vec2 operator+(const Vec2& other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(const Vec2& other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  // Multiplies by 1 / divisor, computed in float.
  Vec2 operator/(int divisor) const;
};

// N points; as a line, evenly spaced from the first end to the second.
template <int N> struct Polyline {
  static constexpr int kPoints = N;

  Polyline() = default;
  explicit Polyline(const Vec2& point) {  // N equal points
    for (Vec2& p : points) p = point;
  }

  // Point i at i / (N - 1) of the way from (x0, y0) to (x1, y1).
  void SetLine(float x0, float y0, float x1, float y1) {
    for (int i = 0; i < N; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(N - 1);
      points[i] = {x0 + (x1 - x0) * t, y0 + (y1 - y0) * t};
    }
  }
  Polyline& operator+=(const Polyline& other) {
    for (int i = 0; i < N; ++i) points[i] = points[i] + other.points[i];
    return *this;
  }
  // Every point multiplied by 1 / divisor.
  Polyline& operator/=(float divisor) {
    const float factor = 1.0f / divisor;
    for (Vec2& p : points) p = p * factor;
    return *this;
  }

  Vec2 points[N];
};

using Polyline5 = Polyline<5>;
using Polyline10 = Polyline<10>;
