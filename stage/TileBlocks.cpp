/*
 * Maps a block descriptor to a tile look (image path, texture rectangle, layout, landing kind,
 * harmful sides) and draws that look as a 32-pixel quad. LookOf fixes the rectangle from the
 * descriptor's a and b where it can. TilePicture loads the texture at construction; for joined and
 * row-cycle layouts it picks the piece at the first draw, from the block's row or from its
 * same-code neighbours in the current map. NeedleBlock builds its look from a direction.
 */
#include "stage/TileBlocks.h"

#include "engine/TextureManager.h"
#include "stage/GameState.h"

namespace {

constexpr float kThird = 0.33333334f;

// Pieces of a picture cut into equal slices.
TexRect Slice(float u0, float v0, float u1, float v1) { return TexRect{u0, v0, u1, v1}; }
TexRect ThirdAcross(int n, float v0, float v1) { return Slice(n * kThird, v0, (n + 1) * kThird, v1); }
TexRect ThirdDown(int n) { return Slice(0.0f, n * kThird, 1.0f, (n + 1) * kThird); }
// Halves: the first half when first is set, else the second.
void Half(bool first, float& from, float& to) {
  from = first ? 0.0f : 0.5f;
  to = first ? 0.5f : 1.0f;
}

const char* ImagePath(TileImage image, int c) {
  switch (image) {
    case TileImage::kThroughBlock: return "Img/Field/throughblock.png";
    case TileImage::kPipe:
      // c chooses the pipe picture: 0, 1, or any other value for the third.
      return c == 0 ? "Img/Field/pipe.png" : c == 1 ? "Img/Field/pipe_b.png" : "Img/Field/pipe_bb.png";
    case TileImage::kBoltFrame: return "Img/Field/boltFrame.png";
    case TileImage::kBoard: return "Img/Field/board.png";
    case TileImage::kKakuzai: return "Img/Field/kakuzai.png";
    case TileImage::kWoodFlore: return "Img/Field/WoodFlore.png";
    case TileImage::kWoodPole: return "Img\\Field\\Wood_Pole.png";
    case TileImage::kCloudBlue: return "Img/Field/cloud_blue.png";
    case TileImage::kCliffFix: return "Img/Field/cliff_fix.png";
    case TileImage::kCliffSnow: return "Img/Field/cliff_snow.png";
    case TileImage::kCliffGrass: return "Img/Field/cliff_grass.png";
    case TileImage::kCliff: return "Img/Field/cliff.png";
    case TileImage::kBackPole: return "Img/Field/BackPole.png";
    case TileImage::kBackIta: return "Img/Field/BackIta.png";
    case TileImage::kCliffFixDie: return "Img/Field/cliff_fix_die.png";
    case TileImage::kCloudRed: return "Img/Field/cloud_red.png";
    case TileImage::kRock: return "Img/Field/rock.png";
    case TileImage::kCliffGrassDie: return "Img/Field/cliff_grass_die.png";
    case TileImage::kGarnelPole2: return "Img\\Field\\GarnelPole2.png";
    case TileImage::kGarnelPole1: return "Img\\Field\\GarnelPole1.png";
    case TileImage::kSmallRock: return "Img/Field/SmallRock.png";
    case TileImage::kBigIce: return "Img/Field/BigIce.png";
    case TileImage::kGarnelWall: return "Img\\Field\\GarnelWall.png";
    case TileImage::kGarnelBlock: return "Img/Field/GarnelBlock.png";
    case TileImage::kSmallIce: return "Img/Field/SmallIce.png";
    case TileImage::kNone: break;
  }
  return "";
}

}  // namespace

TileLook LookOf(const BlockDescriptor& d) {
  TileLook look;
  look.image = ImagePath(d.image, d.c);
  TexRect& r = look.rect;
  const bool decor = d.kind == BlockKind::kDecorTile;
  switch (d.image) {
    case TileImage::kCliffFix:
    // Two pieces across and four down: a 1, b 2 give u 0.5 to 1 and v 0.5 to 0.75.
    case TileImage::kCliffFixDie: r = Slice(d.a * 0.5f, d.b * 0.25f, (d.a + 1) * 0.5f, (d.b + 1) * 0.25f); break;
    case TileImage::kRock: {
      const int k = d.a - 1;
      // A 3 x 3 grid numbered from a = 1, with rows taken from the high end of v: a 1 gives u 0 to
      // a third and v two thirds to 1; a 5 gives the centre piece.
      r = Slice((k % 3) * kThird, (2 - k / 3) * kThird, (k % 3 + 1) * kThird, (3 - k / 3) * kThird);
      break;
    }
    case TileImage::kBigIce:
      Half(d.a != 0, r.left, r.right);
      Half(d.b != 0, r.top, r.bottom);
      // Landing kind 2 is what the ground move reports as ice.
      look.landingKind = 2;
      break;
    case TileImage::kSmallIce: look.landingKind = 2; break;
    case TileImage::kPipe:
      Half(d.a != 0, r.left, r.right);
      // Pipes: a half across chosen by a, a third down chosen by b.
      r.top = d.b * kThird;
      r.bottom = (d.b + 1) * kThird;
      break;
    case TileImage::kBoard:
      // Boards: an eighth across chosen by a, a half down chosen by b.
      r.left = d.a * 0.125f;
      r.right = (d.a + 1) * 0.125f;
      Half(d.b != 0, r.top, r.bottom);
      break;
    case TileImage::kGarnelPole1:
    case TileImage::kGarnelPole2:
    case TileImage::kWoodPole: r = ThirdDown(d.a); break;
    case TileImage::kCliffGrass:
    case TileImage::kCliffGrassDie:
    case TileImage::kCliffSnow:
      r = ThirdAcross(d.a, 0.0f, 0.5f);
      if (d.image == TileImage::kCliffSnow) look.landingKind = 2;
      break;
    // One cloud picture: its upper half is the decoration over the one-way
    // floor of its lower half.
    case TileImage::kCloudBlue:
    case TileImage::kCloudRed: r = decor ? ThirdAcross(d.a, 0.0f, 0.5f) : ThirdAcross(d.a, 0.5f, 1.0f); break;
    case TileImage::kCliff: r = ThirdAcross(d.a, 0.0f, 1.0f); break;
    case TileImage::kGarnelBlock:
    case TileImage::kWoodFlore: look.layout = TileLayout::kJoinedAcross; break;
    case TileImage::kBackIta:
      look.layout = TileLayout::kRowCycle;
      look.cycleRows = 4;
      break;
    case TileImage::kBackPole:
      look.layout = TileLayout::kRowCycle;
      look.cycleRows = 8;
      break;
    default: break;
  }
  return look;
}

TilePicture::TilePicture(const TileLook& look) : look_(look) {
  // The texture is fetched once here; the rectangle starts as the look's and is overwritten by
  // ChoosePiece for joined and row-cycle layouts.
  drawable_.SetTexture(gTextureManager->Get(look.image), 1, 0);
  sprite_.texRect = look.rect;
}

void TilePicture::Draw(const Block& block, float x, float y) {
  if (look_.layout == TileLayout::kFixed) {
    sprite_.SetRect(x, y + 32.0f, x + 32.0f, y);
    drawable_.Draw(sprite_, 0, 0);
    return;
  }
  // The piece is chosen once and kept; neighbours that change later do not change it.
  if (!pieceChosen_) ChoosePiece(block);
  Sprite placed;
  // sprite_ is built at the origin and moved to (x, y) for each draw.
  sprite_.Translated(placed, x, y, false);
  drawable_.Draw(placed, 0, 0);
}

void TilePicture::ChoosePiece(const Block& block) {
  pieceChosen_ = true;
  sprite_.SetRect(0.0f, 32.0f, 32.0f, 0.0f);
  TexRect& r = sprite_.texRect;
  if (look_.layout == TileLayout::kRowCycle) {
    const float n = static_cast<float>(look_.cycleRows);
    // Example: 4 cycle rows and block row 5 give k 1 and v 0.5 to 0.75.
    const int k = block.row % look_.cycleRows;
    r = TexRect{0.0f, (n - 1 - k) / n, 1.0f, (n - k) / n};
    return;
  }
  // Neighbours of the same code join; a cell beyond the map's edge is none.
  const AreaMap* map = gGameState != nullptr ? gGameState->CurrentArea() : nullptr;
  auto joins = [&](int column, int row) {
    const Block* other = map != nullptr ? map->BlockAt(column, row) : nullptr;
    return other != nullptr && other->code == block.code;
  };
  const bool across = look_.layout == TileLayout::kJoinedAcross;
  // before: left or below; after: right or above.
  const bool before = across ? joins(block.column - 1, block.row) : joins(block.column, block.row - 1);
  const bool after = across ? joins(block.column + 1, block.row) : joins(block.column, block.row + 1);
  float from;
  if (across)
    from = before && after ? 0.25f : before ? 0.5f : after ? 0.0f : 0.75f;
  else
    from = before && after ? 0.25f : before ? 0.0f : after ? 0.5f : 0.75f;
  if (across)
    r = TexRect{from, 0.0f, from + 0.25f, 1.0f};
  else
    r = TexRect{0.0f, from, 1.0f, from + 0.25f};
}

namespace {

TileLook NeedleLook(int direction) {
  static const char* const images[] = {"Img/Field/needle_Left.png", "Img/Field/needle_Up.png",
                                       "Img/Field/needle_Right.png", "Img/Field/needle_Down.png"};
  static const int danger[] = {kDangerLeft, kDangerTop, kDangerRight, kDangerBottom};
  TileLook look;
  // direction & 3 indexes left, up, right, down, so any int stays inside the tables.
  look.image = images[direction & 3];
  look.dangerSides = danger[direction & 3];
  // Side-pointing needles stack in columns; up and down ones lie in rows.
  look.layout = direction % 2 == 0 ? TileLayout::kJoinedUpDown : TileLayout::kJoinedAcross;
  return look;
}

}  // namespace

NeedleBlock::NeedleBlock(int direction) : SolidTile(NeedleLook(direction)), direction(direction) {}
