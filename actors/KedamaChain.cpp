#include "actors/KedamaChain.h"

#include <cmath>

namespace {

constexpr float kRestLength = 0.96875f;
constexpr float kDamping = 1.5f;
constexpr int kLast = Polyline5::kPoints - 1;

// p + v * factor, point by point.
Polyline5 Add(const Polyline5& p, const Polyline5& v, float factor) {
  Polyline5 out;
  for (int i = 0; i < Polyline5::kPoints; ++i) out.points[i] = p.points[i] + v.points[i] * factor;
  return out;
}

}  // namespace

Vec2 ChainLinkPull(const Vec2& a, const Vec2& b) {
  Vec2 d = b - a;
  if (std::sqrt(d.x * d.x + d.y * d.y) < kRestLength) d.x = 0.0f;
  return d;
}

Polyline5 KedamaChain::Accel(const Polyline5& p, const Polyline5& v) {
  Polyline5 a;
  for (int i = 1; i < kLast; ++i)
    a.points[i] = ChainLinkPull(p.points[i], p.points[i - 1]) + ChainLinkPull(p.points[i], p.points[i + 1]) -
                  v.points[i] * kDamping;
  return a;
}

void KedamaChain::Step() {
  const Polyline5& p = positions;
  const Polyline5& v = velocities;
  const Polyline5 a1 = Accel(p, v);
  const Polyline5 vb = Add(v, a1, 0.5f);
  const Polyline5 a2 = Accel(Add(p, v, 0.5f), vb);
  const Polyline5 vc = Add(v, a2, 0.5f);
  const Polyline5 a3 = Accel(Add(p, vb, 0.5f), vc);
  const Polyline5 vd = Add(v, a3, 1.0f);
  const Polyline5 a4 = Accel(Add(p, vc, 1.0f), vd);
  constexpr float kSixth = 1.0f / 6.0f;
  for (int i = 0; i < Polyline5::kPoints; ++i) {
    const Vec2 dp = v.points[i] + vb.points[i] * 2.0f + vc.points[i] * 2.0f + vd.points[i];
    const Vec2 dv = a1.points[i] + a2.points[i] * 2.0f + a3.points[i] * 2.0f + a4.points[i];
    positions.points[i] = positions.points[i] + dp * kSixth;
    velocities.points[i] = velocities.points[i] + dv * kSixth;
  }
}
