/*
 * Maps a cell's block code to a descriptor: a kind, a picture family and up to three small
 * arguments. Describe first checks the named codes in its switch, then the three-row columns, then
 * the pipe pieces, then the boards. The first match wins. A code nothing matches yields the
 * default descriptor of kind kNone, for which CreateBlock makes no block.
 */
#include "stage/BlockCatalog.h"

namespace {

// Of serves blocks that have their own classes and so carry no tile image; Tile and its wrappers
// fill in the picture family for the plain tile classes.
BlockDescriptor Of(BlockKind kind, int a = 0) { return BlockDescriptor{kind, TileImage::kNone, a, 0, 0}; }
BlockDescriptor Tile(BlockKind family, TileImage image, int a = 0, int b = 0, int c = 0) {
  return BlockDescriptor{family, image, a, b, c};
}
BlockDescriptor Solid(TileImage image, int a = 0, int b = 0, int c = 0) {
  return Tile(BlockKind::kSolidTile, image, a, b, c);
}
BlockDescriptor OneWay(TileImage image, int n = 0) { return Tile(BlockKind::kOneWayTile, image, n); }
BlockDescriptor Decor(TileImage image, int n = 0) { return Tile(BlockKind::kDecorTile, image, n); }

// Codes 10-15, 26-31, 42-44 and 58-60: the pipe pieces (a: left half,
// b: third from the top, c: picture).
BlockDescriptor Pipe(int code) {
  // Example: code 27 is high 1, low 11, giving right half (a 0), third 1 and picture 1. Code 42 is
  // high 2, low 10, giving left half, third 0 and picture 2.
  const int high = code >> 4;
  const int low = code & 15;
  if (low >= 10 && low <= 15 && high <= 1)
    return Solid(TileImage::kPipe, high == 0 ? 1 : 0, (low - 10) % 3, low <= 12 ? 1 : 0);
  if (low >= 10 && low <= 12 && (high == 2 || high == 3))
    return Solid(TileImage::kPipe, high == 2 ? 1 : 0, low - 10, 2);
  return BlockDescriptor{};
}

// Codes of the form 16·k + 0 and 16·k + 1 for k = 8..15 (the boards, 128 and
// 144..241) and the three-piece columns; nothing else matches.
BlockDescriptor Board(int code) {
  // 128 is handled alone because its high nibble 8 lies outside the 9 to 15 range below. Example:
  // code 145 is high 9, low 1, giving a 1 and b 0.
  if (code == 128) return Solid(TileImage::kBoard, 0, 1);
  const int low = code & 15;
  const int high = code >> 4;
  if (high >= 9 && high <= 15 && low <= 1) return Solid(TileImage::kBoard, high - 8, low == 0 ? 1 : 0);
  return BlockDescriptor{};
}

// Three codes a row apart (base, base + 16, base + 32) take n = 0, 1, 2.
int ThirdOf(int code, int base) {
  const int offset = code - base;
  // Example with base 136: codes 136, 152 and 168 give 0, 1 and 2. Code 137 gives -1 because
  // offset 1 is not a multiple of 16, and codes below the base give -1.
  return offset >= 0 && offset <= 32 && offset % 16 == 0 ? offset / 16 : -1;
}

BlockDescriptor Describe(int code) {
  switch (code) {
    case 1:
    case 4: return Of(BlockKind::kBreakBlock);
    case 2: return OneWay(TileImage::kThroughBlock);
    case 3: return Of(BlockKind::kImpactBlock);
    case 16:
    case 32:
    case 48:
    case 64:
    case 80:
    // Codes 16 to 96 give item kinds 0 to 5; for example, 48 gives 2.
    case 96: return Of(BlockKind::kPowerBlock, code / 16 - 1);
    case 17: return Of(BlockKind::kShockBlock, 0);
    case 33: return Of(BlockKind::kShockBlock, 1);
    case 49: return Of(BlockKind::kShockBlock, 2);
    case 65: return Of(BlockKind::kShockBlock, 3);
    case 46: return Of(BlockKind::kBoltBlock);
    case 47: return Solid(TileImage::kBoltFrame);
    case 81: return Of(BlockKind::kBombTimerBlock, 1);
    case 97: return Of(BlockKind::kBombTimerBlock, 0);
    case 103: return Of(BlockKind::kCountedBoltBlock, 3);
    case 110: return Of(BlockKind::kNeedleBlock, 3);
    case 111: return Of(BlockKind::kNeedleBlock, 2);
    case 126: return Of(BlockKind::kNeedleBlock, 0);
    case 127: return Of(BlockKind::kNeedleBlock, 1);
    case 112: return Of(BlockKind::kBombBlock);
    case 119: return Of(BlockKind::kInvisibleSolid);
    case 129: return Solid(TileImage::kKakuzai);
    case 132: return OneWay(TileImage::kWoodFlore);
    case 133:
    case 134:
    case 135: return Solid(TileImage::kWoodPole, code - 133);
    case 138:
    case 139:
    // a is 0 for the row 138 to 140 and 1 for the row 154 to 156; b counts 0 to 2 along each row.
    case 140: return Solid(TileImage::kCliffFix, 0, code - 138);
    case 154:
    case 155:
    case 156: return Solid(TileImage::kCliffFix, 1, code - 154);
    case 150: return Decor(TileImage::kBackPole);
    case 151: return Decor(TileImage::kBackIta);
    case 170:
    case 171:
    case 172: return Solid(TileImage::kCliffFixDie, 0, code - 170);
    case 186:
    case 187:
    case 188: return Solid(TileImage::kCliffFixDie, 1, code - 186);
    // The nine rock codes form three rows (189 to 191, 205 to 207, 221 to 223). a runs 1 to 9 down
    // each column, starting from the column of 191.
    case 189: return Solid(TileImage::kRock, 7);
    case 190: return Solid(TileImage::kRock, 4);
    case 191: return Solid(TileImage::kRock, 1);
    case 205: return Solid(TileImage::kRock, 8);
    case 206: return Solid(TileImage::kRock, 5);
    case 207: return Solid(TileImage::kRock, 2);
    case 221: return Solid(TileImage::kRock, 9);
    case 222: return Solid(TileImage::kRock, 6);
    case 223: return Solid(TileImage::kRock, 3);
    case 202:
    case 203:
    case 204: return OneWay(TileImage::kCliffGrassDie, code - 202);
    case 218:
    case 219:
    case 220: return Decor(TileImage::kGarnelPole2, code - 218);
    case 234:
    case 235:
    case 236: return Solid(TileImage::kGarnelPole1, code - 234);
    case 237: return Solid(TileImage::kSmallRock);
    // a is 1 for 238 and 239 and 0 for 254 and 255; b is 1 for the even code of each pair.
    case 238: return Solid(TileImage::kBigIce, 1, 1);
    case 239: return Solid(TileImage::kBigIce, 1, 0);
    case 254: return Solid(TileImage::kBigIce, 0, 1);
    case 255: return Solid(TileImage::kBigIce, 0, 0);
    case 251: return Decor(TileImage::kGarnelWall);
    case 252: return Solid(TileImage::kGarnelBlock);
    case 253: return Solid(TileImage::kSmallIce);
    default: break;
  }
  struct Column {
    int base;
    BlockKind family;
    TileImage image;
  };
  // Each entry covers three codes a row apart. For example, 152 is base 136 + 16, which makes a
  // blue-cloud decor tile with a 1.
  static const Column columns[] = {
      {136, BlockKind::kDecorTile, TileImage::kCloudBlue},  {137, BlockKind::kOneWayTile, TileImage::kCloudBlue},
      {141, BlockKind::kOneWayTile, TileImage::kCliffSnow}, {142, BlockKind::kOneWayTile, TileImage::kCliffGrass},
      {143, BlockKind::kDecorTile, TileImage::kCliff},      {184, BlockKind::kDecorTile, TileImage::kCloudRed},
      {185, BlockKind::kOneWayTile, TileImage::kCloudRed},
  };
  for (const Column& column : columns) {
    int n = ThirdOf(code, column.base);
    if (n >= 0) return Tile(column.family, column.image, n);
  }
  // Pipe codes have low nibbles 10 to 15 and board codes 0 or 1, so the two never compete. A kNone
  // result from Pipe passes the code on to Board.
  BlockDescriptor pipe = Pipe(code);
  if (pipe.kind != BlockKind::kNone) return pipe;
  return Board(code);
}

}  // namespace

BlockDescriptor DescribeBlock(std::uint8_t code) { return Describe(code); }
