#pragma once
// A chain of points between two pinned ends (the first and the last point),
// each point between them pulled toward both neighbours and damped by its
// speed; one Runge-Kutta step of the fourth order a frame. The kedama's
// chain has five points between the kedama (point 0) and its post (point 4);
// Chronel's has ten between her and her rock. Units: tiles, tiles a frame.
#include "engine/Vec2.h"

// The pull of the link from a toward b: the whole difference when the link
// is taut (31/32 tile or longer), else only its vertical part.
Vec2 ChainLinkPull(const Vec2& a, const Vec2& b);

template <int N> class LinkChain {
 public:
  static constexpr int kPoints = N;
  static constexpr float kDamping = 1.5f;

  // One frame; the two ends stay where they are.
  void Step() {
    const Line& p = positions;
    const Line& v = velocities;
    const Line a1 = Forces(p, v);
    const Line vb = Add(v, a1, 0.5f);
    const Line a2 = Forces(Add(p, v, 0.5f), vb);
    const Line vc = Add(v, a2, 0.5f);
    const Line a3 = Forces(Add(p, vb, 0.5f), vc);
    const Line vd = Add(v, a3, 1.0f);
    const Line a4 = Forces(Add(p, vc, 1.0f), vd);
    constexpr float kSixth = 1.0f / 6.0f;
    for (int i = 0; i < N; ++i) {
      const Vec2 dp = v.points[i] + vb.points[i] * 2.0f + vc.points[i] * 2.0f + vd.points[i];
      const Vec2 dv = a1.points[i] + a2.points[i] * 2.0f + a3.points[i] * 2.0f + a4.points[i];
      positions.points[i] = positions.points[i] + dp * kSixth;
      velocities.points[i] = velocities.points[i] + dv * kSixth;
    }
  }

  // The accelerations of the points at p moving at v: none at the ends.
  static Polyline<N> Forces(const Polyline<N>& p, const Polyline<N>& v) {
    Line a;
    for (int i = 1; i < N - 1; ++i)
      a.points[i] = ChainLinkPull(p.points[i], p.points[i - 1]) + ChainLinkPull(p.points[i], p.points[i + 1]) -
                    v.points[i] * kDamping;
    return a;
  }

  Polyline<N> positions;
  Polyline<N> velocities;

 private:
  using Line = Polyline<N>;

  // p + v * factor, point by point.
  static Line Add(const Line& p, const Line& v, float factor) {
    Line out;
    for (int i = 0; i < N; ++i) out.points[i] = p.points[i] + v.points[i] * factor;
    return out;
  }
};

using KedamaChain = LinkChain<5>;
using ChronelChain = LinkChain<10>;
