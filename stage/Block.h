#pragma once
// The object in one cell of an area map: it draws the cell's tile and answers
// the movement code's questions about the cell (is it solid, which side did a
// moving box hit, does that side hurt, what happens when it is struck).
#include <cstdint>

// Sides a mover can hit, as Collide and HitSide report them.
enum BlockSide : int {
  kSideNone = 0,
  kSideLeft = 1,    // moving right into the block's left side
  kSideTop = 2,     // landing on it
  kSideRight = 3,   // moving left into its right side
  kSideBottom = 4,  // head hit
  kSideUndecided = 5,
};

// The side of the other box that a box overlapping it and moving by
// (dx, dy) relative to it has crossed last.
int CrossedSide(float left, float top, float right, float bottom, float dx, float dy, float otherLeft, float otherTop,
                float otherRight, float otherBottom);

// Bits of SideMask: on which sides an actor is blocked.
constexpr std::uint32_t kBlockedRight = 8;
constexpr std::uint32_t kBlockedBelow = 4;
constexpr std::uint32_t kBlockedLeft = 2;
constexpr std::uint32_t kBlockedAbove = 1;
constexpr std::uint32_t kBlockedUndecided = 0x80000000u;

// dangerSides bits.
constexpr int kDangerLeft = 1;
constexpr int kDangerTop = 2;
constexpr int kDangerRight = 4;
constexpr int kDangerBottom = 8;
constexpr int kDangerExtra = 0x10;

class Block {
 public:
  Block() = default;
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  virtual ~Block() = default;

  virtual void Update() {}
  // (x, y): the cell's bottom-left corner in view pixels.
  virtual void Draw(float /*x*/, float /*y*/) {}
  // The player's sweep: the side its moved box touches (BlockSide).
  virtual int Collide(float left, float top, float right, float bottom, float vx, float vy) = 0;
  // The player's head met the block's bottom; true stops the head.
  virtual bool HitFromBelow() { return true; }
  // A hip drop on the block: 2 it holds, 1 it gave way, 0 nothing here.
  virtual int HipDropHit() { return 2; }
  // A broom strike.
  virtual void FrontHit() {}
  // A miss or a pipe warp puts the block back as the stage began.
  virtual void Reset() {}

  // Which side of this block's cell the box (moving by vx, vy) has crossed
  // last; touching is no overlap.
  int HitSide(float left, float top, float right, float bottom, float vx, float vy) const;
  // The actors' form: blocked-side bits by solidity; never harmful.
  std::uint32_t SideMask(float left, float top, float right, float bottom, float vx, float vy) const;
  // HitSide, and the stage's death flag when that side is harmful.
  int CollideDanger(float left, float top, float right, float bottom, float vx, float vy) const;

  int column = 0;
  int row = 0;
  int solidity = 1;     // 0 none, 1 solid, 2 one-way floor
  int landingKind = 1;  // 1 ordinary, 2 ice
  int dangerSides = 0;
  std::uint8_t bumped = 0;  // reacting to a hit from below: enemies on it are knocked out
  std::uint8_t code = 0;
  std::uint8_t destroyed = 0;  // the tile pass drops the block
};

class SolidBlock : public Block {
 public:
  int Collide(float left, float top, float right, float bottom, float vx, float vy) override {
    return CollideDanger(left, top, right, bottom, vx, vy);
  }
};

// A floor landed on from above; entered any other way it lets the player
// through until a frame passes without overlap.
class OneWayBlock : public Block {
 public:
  OneWayBlock() { solidity = 2; }
  void Update() override;
  int Collide(float left, float top, float right, float bottom, float vx, float vy) override;
  bool HitFromBelow() override { return false; }

  std::uint8_t passThrough = 0;
  std::uint8_t untouched = 1;
};

class DecorBlock : public Block {
 public:
  DecorBlock() { solidity = 0; }
  int Collide(float, float, float, float, float, float) override { return kSideNone; }
  bool HitFromBelow() override { return false; }
  int HipDropHit() override { return 0; }
};
