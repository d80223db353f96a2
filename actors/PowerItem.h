#pragma once
// What the power-up items (broom, yin-yang orb, meat) share: a 1 x 1 tile
// body placed by its bottom-left corner, the touch that takes an item (its
// centre within half a tile of the player's box), the sounds and score of
// taking one, and the 32 x 32 pixel quad it is drawn on.
#include "engine/Drawable.h"
#include "engine/Sprite.h"
#include "stage/ItemBase.h"

extern const char* const kBroomCatchSound;
extern const char* const kOrbCatchSound;

class PowerItem : public ItemBase {
 public:
  float x = 0.0f;  // bottom-left corner, tiles
  float y = 0.0f;
  int frameCounter = 0;

 protected:
  // The touch rule, run after the move: when the player touches the item,
  // Take; true when it was taken (and is dead).
  bool Touched();
  // What taking the item does, by the player's form; false leaves it
  // untaken for now.
  virtual bool Take(Player& player) = 0;

  static void Play(const char* sound);
  // The item chain's value into the score, the chain advanced.
  void ScoreFromChain() const;
  // The quad at the item's place in view pixels, mirrored or not.
  void Quad(Sprite& sprite, bool mirrored) const;
  static void Bind(Drawable& picture, const char* path);
};
