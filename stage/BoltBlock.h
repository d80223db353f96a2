#pragma once
// A bolt that hip drops drive down through a column of bolt frames (code 47):
// each drive removes the frame under it, and four updates later the bolt
// stands one cell lower. Counted bolts keep gBoltCount, the drives still to
// come in the stage.
#include <cstdint>

#include "engine/Drawable.h"
#include "engine/FrameSet.h"
#include "engine/Sprite.h"
#include "stage/Block.h"

class BoltBlock : public SolidBlock {
 public:
  static constexpr std::uint8_t kFrameCode = 47;

  BoltBlock();
  int Collide(float left, float top, float right, float bottom, float vx, float vy) override;
  int HipDropHit() override;
  void Update() override;
  void Draw(float x, float y) override;

  std::uint8_t driven = 0;
  int driveFrames = 0;
  FrameSet<4> pictures;
  FrameSet<4>::Iter shown;
  Drawable framePicture;
  Sprite sprite;

 protected:
  // The bolt that takes the cell below when a drive ends.
  virtual BoltBlock* MakeSuccessor() const { return new BoltBlock; }
};

class CountedBoltBlock : public BoltBlock {
 public:
  // Adds count to gBoltCount.
  explicit CountedBoltBlock(int count);
  int HipDropHit() override;

 protected:
  BoltBlock* MakeSuccessor() const override { return new CountedBoltBlock(0); }
};

// Counted drives left in the loaded stage; 0 when the program starts and at
// the start of every stage load, never below 0.
extern int gBoltCount;
