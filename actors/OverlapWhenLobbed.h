#pragma once
// The shot answer of figures that take no harm from shots but stop lobbed
// ones: true when the given box strictly overlaps the figure's box and lob
// is set; it changes nothing.
#include <cstdint>

inline bool OverlapWhenLobbed(float left, float bottom, float width, float height, std::uint8_t lob, float ownLeft,
                              float ownTop, float ownRight, float ownBottom) {
  return left < ownRight && left + width > ownLeft && bottom < ownTop && bottom + height > ownBottom && lob != 0;
}
