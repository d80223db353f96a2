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

// Five points; as a line, at 0, 1/4, 1/2, 3/4 and 1 of the way.
struct Polyline5 {
  static constexpr int kPoints = 5;

  Polyline5() = default;
  explicit Polyline5(const Vec2& point);  // five equal points

  void SetLine(float x0, float y0, float x1, float y1);
  Polyline5& operator+=(const Polyline5& other);
  // Every point multiplied by 1 / divisor.
  Polyline5& operator/=(float divisor);

  Vec2 points[kPoints];
};
