#pragma once
// A chain of five points between a free end (point 0, the kedama) and a post
// (point 4), each of the three links between them pulled toward both
// neighbours and damped by its speed; one Runge-Kutta step of the fourth
// order a frame. Units: tiles, tiles a frame.
#include "engine/Vec2.h"

// The pull of the link from a toward b: the whole difference when the link
// is taut (31/32 tile or longer), else only its vertical part.
Vec2 ChainLinkPull(const Vec2& a, const Vec2& b);

class KedamaChain {
 public:
  // One frame; points 0 and 4 stay where they are.
  void Step();

  Polyline5 positions;
  Polyline5 velocities;

 private:
  static Polyline5 Accel(const Polyline5& p, const Polyline5& v);
};
