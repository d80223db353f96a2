#pragma once
// The plain tiles: solid, one-way and decoration blocks that draw one 32 x 32
// piece of a picture. Which piece is fixed by the factory's arguments, or
// chosen at the first draw from same-code neighbours (joined strips) or from
// the row (row cycles).
#include <string>

#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/Block.h"
#include "stage/BlockCatalog.h"

enum class TileLayout {
  kFixed,
  kJoinedAcross,  // strip of end, middle, other end, single piece in quarters of u
  kJoinedUpDown,  // the same in quarters of v
  kRowCycle,      // v repeats every cycleRows rows upward
};

struct TileLook {
  std::string image;
  TexRect rect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1
  TileLayout layout = TileLayout::kFixed;
  int cycleRows = 0;
  int landingKind = 1;
  int dangerSides = 0;
};

// The look of a tile of the factory table (a solid, one-way or decoration
// tile).
TileLook LookOf(const BlockDescriptor& descriptor);

// The picture of one tile and the drawing of its quad.
class TilePicture {
 public:
  explicit TilePicture(const TileLook& look);
  void Draw(const Block& block, float x, float y);
  const TexRect& Rect() const { return sprite_.texRect; }

 private:
  void ChoosePiece(const Block& block);

  TileLook look_;
  bool pieceChosen_ = false;
  Drawable drawable_;
  Sprite sprite_;
};

// A tile of one of the three families: a solid, one-way or decoration block
// drawn with its picture.
template <class Family> class Tile : public Family {
 public:
  explicit Tile(const TileLook& look) : picture(look) {
    this->landingKind = look.landingKind;
    this->dangerSides = look.dangerSides;
  }
  void Draw(float x, float y) override { picture.Draw(*this, x, y); }
  TilePicture picture;
};

using SolidTile = Tile<SolidBlock>;
using OneWayTile = Tile<OneWayBlock>;
using DecorTile = Tile<DecorBlock>;

// A solid tile that hurts on the side its points face.
class NeedleBlock : public SolidTile {
 public:
  explicit NeedleBlock(int direction);
  int direction;
};
