/*
 * The pull along one chain link; a slack link keeps only its vertical part.
 */
#include "actors/KedamaChain.h"

#include <cmath>

namespace {

constexpr float kRestLength = 0.96875f;

}  // namespace

Vec2 ChainLinkPull(const Vec2& a, const Vec2& b) {
  Vec2 d = b - a;
  if (std::sqrt(d.x * d.x + d.y * d.y) < kRestLength) d.x = 0.0f;
  return d;
}
