#pragma once
// What each block code of a map cell makes: the block factory's table of
// classes and constructor arguments (CreateBlock builds from it).
#include <cstdint>

enum class BlockKind : std::uint8_t {
  kNone,
  kBreakBlock,
  kImpactBlock,
  kShockBlock,  // a: picture 0 shock_block0, 1 _l, 2 _c, 3 _r
  kPowerBlock,  // a: item kind 0..5
  kBoltBlock,
  kCountedBoltBlock,  // a: count
  kBombTimerBlock,    // a: 1 solid while idle (code 81), 0 solid while counting (97)
  kBombBlock,
  kInvisibleSolid,
  kSolidTile,    // image, a, b, c
  kOneWayTile,   // image, a
  kDecorTile,    // image, a
  kNeedleBlock,  // a: direction 0 left, 1 up, 2 right, 3 down
};

// The picture families of the plain tiles.
enum class TileImage : std::uint8_t {
  kNone,
  kThroughBlock,
  kPipe,
  kBoltFrame,
  kBoard,
  kKakuzai,
  kWoodFlore,
  kWoodPole,
  kCloudBlue,
  kCliffFix,
  kCliffSnow,
  kCliffGrass,
  kCliff,
  kBackPole,
  kBackIta,
  kCliffFixDie,
  kCloudRed,
  kRock,
  kCliffGrassDie,
  kGarnelPole2,
  kGarnelPole1,
  kSmallRock,
  kBigIce,
  kGarnelWall,
  kGarnelBlock,
  kSmallIce,
};

struct BlockDescriptor {
  BlockKind kind = BlockKind::kNone;
  TileImage image = TileImage::kNone;
  int a = 0;
  int b = 0;
  int c = 0;
};

BlockDescriptor DescribeBlock(std::uint8_t code);
