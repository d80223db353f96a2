// Movement of boxes over the tiles of the current map: the player's ground
// move, air sweep, hip-drop probe and broom strike, and the two box tests of
// enemies, items and bosses. Boxes are in tiles, y upward. Every cell lookup
// goes through BlockAt: a cell outside the map holds no block.
#include <algorithm>
#include <cmath>

#include "stage/GameState.h"

namespace {

constexpr std::uint32_t kGroundHarmed = 0x80000000u;
constexpr std::uint32_t kGroundHarmedExtra = 0x40000000u;
constexpr std::uint32_t kGroundIce = 0x20000000u;
constexpr int kDarkForm = 3;

int Trunc(float x) { return static_cast<int>(x); }

// The last cell an edge reaches into: an edge on a cell border does not reach
// the next cell.
int LastCell(float edge) {
  int cell = Trunc(edge);
  return static_cast<float>(cell) == edge ? cell - 1 : cell;
}

// Puts a span of the given size so that it starts (or ends) at an edge.
void StartAt(float& low, float& high, float edge, float size) {
  low = edge;
  high = edge + size;
}
void EndAt(float& low, float& high, float edge, float size) {
  high = edge;
  low = edge - size;
}

// Visits the cells of columns c0..c1 and rows r0..r1 in the direction of
// motion: columns ascending when vx > 0, else descending; rows likewise by vy.
template <class Visit> void ForEachCellAlongMotion(int c0, int c1, int r0, int r1, float vx, float vy, Visit visit) {
  const int columnStep = vx > 0.0f ? 1 : -1;
  const int rowStep = vy > 0.0f ? 1 : -1;
  for (int c = columnStep > 0 ? c0 : c1; c0 <= c && c <= c1; c += columnStep)
    for (int r = rowStep > 0 ? r0 : r1; r0 <= r && r <= r1; r += rowStep) visit(c, r);
}

struct Grid {
  explicit Grid(const AreaMap* map) : map(map), width(map ? map->width : 0), height(map ? map->height : 0) {}
  Block* At(int column, int row) const { return map ? map->BlockAt(column, row) : nullptr; }
  const AreaMap* map;
  int width;
  int height;
};

}  // namespace

struct GameState::Box {
  float left, top, right, bottom;
};

std::uint32_t GameState::MoveOnGround(float& left, float& right, float width, float bottom, float height, float& vx) {
  const Grid grid(CurrentArea());
  std::uint32_t flags = 0;
  left += vx;
  right = left + width;
  int cL = Trunc(left);
  int cR = Trunc(right);
  const int rB = Trunc(bottom);
  const int rT = std::min(Trunc(bottom + height), grid.height - 1);

  // A solid block across the path stops the box; its harmful side hurts.
  auto stopAt = [&](int column, int harmfulSide) {
    bool stopped = false;
    for (int row = std::max(rB, 0); row <= rT; ++row) {
      Block* block = grid.At(column, row);
      if (block == nullptr || block->solidity != 1) continue;
      if ((block->dangerSides & harmfulSide) != 0) {
        deathFlag = 1;
        flags |= kGroundHarmed;
        if ((block->dangerSides & kDangerExtra) != 0) flags |= kGroundHarmedExtra;
      }
      stopped = true;
    }
    return stopped;
  };
  if (vx > 0.0f) {
    if (cR >= grid.width) {
      EndAt(left, right, static_cast<float>(grid.width), width);
      cR = grid.width;
      cL = Trunc(left);
      vx = 0.0f;
    } else if (stopAt(cR, kDangerLeft)) {
      EndAt(left, right, static_cast<float>(cR), width);
      cL = Trunc(left);
      vx = 0.0f;
    }
  } else if (vx < 0.0f) {
    if (left < 0.0f) {
      StartAt(left, right, 0.0f, width);
      cL = 0;
      cR = Trunc(right);
      vx = 0.0f;
    } else if (stopAt(cL, kDangerRight)) {
      StartAt(left, right, static_cast<float>(cL + 1), width);
      cR = Trunc(right);
      vx = 0.0f;
    }
  }

  // What stands under the feet; a dark-form player stands on the map's floor.
  const int lastColumn = static_cast<float>(cR) == right ? cR - 1 : cR;
  for (int c = cL; c <= lastColumn && c < grid.width; ++c) {
    if (rB < 1) {
      if (player.form == kDarkForm) flags = 1;
      continue;
    }
    Block* block = grid.At(c, rB - 1);
    if (block == nullptr || block->solidity == 0) continue;
    flags = (flags & 0xFFFF0000u) | (static_cast<std::uint32_t>(block->landingKind) & 0xFFFFu);
    if ((block->dangerSides & kDangerTop) != 0) {
      deathFlag = 1;
      flags |= kGroundHarmed;
      if ((block->dangerSides & kDangerExtra) != 0) flags |= kGroundHarmedExtra;
    }
    if (block->landingKind == 2) flags |= kGroundIce;
  }
  return flags;
}

int GameState::MoveInAir(float& left, float& top, float& right, float& bottom, float width, float height, float& vx,
                         float& vy) {
  left += vx;
  right = left + width;
  bottom += vy;
  top = bottom + height;
  return SweepMove(left, top, right, bottom, width, height, vx, vy);
}

int GameState::SweepMove(float& left, float& top, float& right, float& bottom, float width, float height, float& vx,
                         float& vy) {
  const Grid grid(CurrentArea());
  int c0 = Trunc(left);
  int c1 = LastCell(right);
  int r0 = Trunc(bottom);
  int r1 = LastCell(top);
  if (left < 0.0f) {
    StartAt(left, right, 0.0f, width);
    vx = 0.0f;
  }
  if (right > static_cast<float>(grid.width)) {
    EndAt(left, right, static_cast<float>(grid.width), width);
    vx = 0.0f;
  }
  if (r1 < 0 || r0 >= grid.height) return 0;
  c0 = std::max(c0, 0);
  c1 = std::min(c1, grid.width - 1);
  r1 = std::min(r1, grid.height - 1);
  r0 = std::max(r0, 0);

  Box box{left, top, right, bottom};
  bool horizontal = false, vertical = false, head = false;
  int result = 0;
  ForEachCellAlongMotion(c0, c1, r0, r1, vx, vy, [&](int c, int r) {
    Block* block = grid.At(c, r);
    if (block == nullptr) return;
    // Later cells see the box as earlier cells left it.
    switch (block->Collide(box.left, box.top, box.right, box.bottom, vx, vy)) {
      case kSideLeft:
        EndAt(box.left, box.right, static_cast<float>(c), width);
        horizontal = true;
        break;
      case kSideTop:
        StartAt(box.bottom, box.top, static_cast<float>(r + 1), height);
        vertical = true;
        break;
      case kSideRight:
        StartAt(box.left, box.right, static_cast<float>(c + 1), width);
        horizontal = true;
        break;
      case kSideBottom:
        EndAt(box.bottom, box.top, static_cast<float>(r), height);
        vertical = true;
        head = true;
        break;
      default: break;
    }
  });
  if (player.form == kDarkForm && box.bottom < 0.0f) {
    StartAt(box.bottom, box.top, 0.0f, height);
    result = 2;
  }
  if (head) {
    ResolveHeadHit(left, top, right, bottom, width, vy, box);
    return result;
  }
  left = box.left;
  top = box.top;
  right = box.right;
  bottom = box.bottom;
  if (horizontal) vx = 0.0f;
  if (vertical) {
    vy = 0.0f;
    // The landing kind under the centre, else under the nearer neighbour.
    const float cx = (left + right) / 2.0f;
    const int c = Trunc(cx);
    const int rb = Trunc(bottom) - 1;
    Block* under = grid.At(c, rb);
    if (under == nullptr || under->solidity == 0)
      under = grid.At(cx - static_cast<float>(c) < 0.5f ? c - 1 : c + 1, rb);
    if (under != nullptr) result += under->landingKind;
  }
  return result;
}

// The head met a block's bottom: a stopping block over the centre (or over
// the side the centre leans to) bounces the player down; near a corner the
// player slips past it.
void GameState::ResolveHeadHit(float& left, float& top, float& right, float& bottom, float width, float& vy,
                               const Box& moved) const {
  const Grid grid(CurrentArea());
  const float cx = (moved.left + moved.right) / 2.0f;
  const int c = Trunc(cx);
  const int r = Trunc(moved.top);
  auto stops = [&](int column) {
    Block* block = grid.At(column, r);
    return block != nullptr && block->HitFromBelow();
  };
  auto bounce = [&] {
    vy = vy * -0.5f;
    left = moved.left;
    top = moved.top;
    right = moved.right;
    bottom = moved.bottom;
  };
  if (stops(c)) {
    bounce();
    return;
  }
  const float f = cx - static_cast<float>(c);
  if (f > 0.5f && f <= 0.6f) {
    EndAt(left, right, static_cast<float>(Trunc(right)), width);
  } else if (f > 0.6f) {
    if (stops(c + 1)) bounce();
  } else if (grid.At(c - 1, r) == nullptr) {
    StartAt(left, right, static_cast<float>(Trunc(left) + 1), width);
  } else if (f < 0.4f && stops(c - 1)) {
    bounce();
  }
}

int GameState::HipDropProbe(float& left, float& top, float& right, float& bottom, float width, float height,
                            float& vy) {
  const Grid grid(CurrentArea());
  bottom += vy;
  top = bottom + height;
  const int c = Trunc((left + right) / 2.0f);
  const int r = Trunc(bottom);
  if (r < 0) return 0;
  if (r < grid.height) {
    bool gaveWay = false;
    if (Block* block = grid.At(c, r)) {
      int hit = block->HipDropHit();
      if (hit == 2) {
        StartAt(bottom, top, static_cast<float>(r + 1), height);
        return 2;
      }
      gaveWay = hit == 1;
    }
    // Keep the falling box out of solid neighbours beside the centre cell.
    const int cL = Trunc(left);
    const int cR = Trunc(right);
    Block* leftBlock = cL == c - 1 ? grid.At(cL, r) : nullptr;
    if (leftBlock != nullptr && leftBlock->solidity != 0) {
      StartAt(left, right, static_cast<float>(cL + 1), width);
    }
    Block* rightBlock = cR == c + 1 && cR != grid.width ? grid.At(cR, r) : nullptr;
    if (rightBlock != nullptr && rightBlock->solidity != 0) {
      EndAt(left, right, static_cast<float>(cR), width);
    }
    if (gaveWay) return 1;
  }
  if (r == 0 && player.form == kDarkForm) {
    StartAt(bottom, top, 1.0f, height);
    return 2;
  }
  return 0;
}

void GameState::BroomStrike(float left, float top, float right, float bottom, std::uint8_t facingRight) {
  (void)top;
  const float reach = facingRight != 0 ? 1.2f : -1.2f;
  Block* block = Grid(CurrentArea()).At(Trunc((left + right) / 2.0f + reach), Trunc(bottom));
  if (block != nullptr) block->FrontHit();
}

std::uint32_t GameState::SweepBox(float left, float bottom, float width, float height, float vx, float vy) {
  const Grid grid(CurrentArea());
  const float right = left + width;
  const float top = bottom + height;
  // A box outside the map is tested against the nearest edge cells.
  auto clamp = [](int& first, int& last, int size) {
    if (first < 0) {
      first = 0;
      if (last < 0) last = 0;
    }
    if (last >= size) {
      last = size - 1;
      if (first >= size) first = last;
    }
  };
  int c0 = Trunc(left), c1 = Trunc(right), r0 = Trunc(bottom), r1 = Trunc(top);
  clamp(c0, c1, grid.width);
  clamp(r0, r1, grid.height);
  const int leadColumn = vx > 0.0f ? c1 : c0;
  const int leadRow = vy > 0.0f ? r1 : r0;
  std::uint32_t bits = 0;
  for (int c = c0; c <= c1; ++c) {
    for (int r = r0; r <= r1; ++r) {
      if ((c == leadColumn) == (r == leadRow)) continue;  // only the two leading edges, not their corner
      if (Block* block = grid.At(c, r)) bits |= block->SideMask(left, top, right, bottom, vx, vy);
    }
  }
  if (bits != 0) return bits;
  Block* corner = grid.At(leadColumn, leadRow);
  return corner != nullptr ? corner->SideMask(left, top, right, bottom, vx, vy) : 0;
}

std::uint32_t GameState::SweepBoxStrict(float& left, float& top, float& right, float& bottom, float width, float height,
                                        float vx, float vy) {
  const Grid grid(CurrentArea());
  const int c0 = std::max(Trunc(left), 0);
  const int c1 = std::min(LastCell(right), grid.width - 1);
  const int r0 = std::max(Trunc(bottom), 0);
  const int r1 = std::min(LastCell(top), grid.height - 1);
  std::uint32_t bits = 0;
  ForEachCellAlongMotion(c0, c1, r0, r1, vx, vy, [&](int c, int r) {
    Block* block = grid.At(c, r);
    if (block == nullptr) return;
    const std::uint32_t mask = block->SideMask(left, top, right, bottom, vx, vy);
    bits |= mask;
    if (vx > 0.0f && (mask & kBlockedRight) != 0) EndAt(left, right, static_cast<float>(c1), width);
    if (vx <= 0.0f && (mask & kBlockedLeft) != 0) StartAt(left, right, static_cast<float>(c0 + 1), width);
    if (vy > 0.0f && (mask & kBlockedAbove) != 0) EndAt(bottom, top, static_cast<float>(r1), height);
    if (vy <= 0.0f && (mask & kBlockedBelow) != 0) StartAt(bottom, top, static_cast<float>(r0 + 1), height);
  });
  return bits;
}
