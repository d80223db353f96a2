/*
 * Turns a block code into a new block. It reads the catalog descriptor and calls the matching
 * constructor, passing the descriptor's a or, for the plain tiles, LookOf(d). Kind kNone gives
 * null, and so does the fallback after the switch. The new block is left for the caller to place.
 */
#include "stage/BlockFactory.h"

#include "stage/BoltBlock.h"
#include "stage/BombBlocks.h"
#include "stage/BounceBlocks.h"
#include "stage/PowerBlock.h"
#include "stage/TileBlocks.h"

Block* CreateBlock(std::uint8_t code) {
  const BlockDescriptor d = DescribeBlock(code);
  switch (d.kind) {
    case BlockKind::kNone: return nullptr;
    case BlockKind::kBreakBlock: return new BreakBlock;
    case BlockKind::kImpactBlock: return new ImpactBlock;
    case BlockKind::kShockBlock: return new ShockBlock(d.a);
    case BlockKind::kPowerBlock: return new PowerBlock(d.a);
    case BlockKind::kBoltBlock: return new BoltBlock;
    case BlockKind::kCountedBoltBlock: return new CountedBoltBlock(d.a);
    // a is 1 only for code 81, which makes that block solid while idle.
    case BlockKind::kBombTimerBlock: return new BombTimerBlock(d.a != 0);
    case BlockKind::kBombBlock: return new BombBlock;
    // Code 119 is solid but draws nothing, because Block::Draw is empty.
    case BlockKind::kInvisibleSolid: return new SolidBlock;
    case BlockKind::kSolidTile: return new SolidTile(LookOf(d));
    case BlockKind::kOneWayTile: return new OneWayTile(LookOf(d));
    case BlockKind::kDecorTile: return new DecorTile(LookOf(d));
    case BlockKind::kNeedleBlock: return new NeedleBlock(d.a);
  }
  return nullptr;
}
