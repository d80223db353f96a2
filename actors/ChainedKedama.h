#pragma once
// The black kedama tied by a chain of five links to a post at its cell: it
// rests, hops sideways within 4 tiles of the post and now and then lunges to
// a point on the upper half of a circle of radius 4 round it. After 6000
// active frames (the chain flashing for the last 300) it breaks loose and
// flies straight at the player. The chain only follows; it never holds the
// kedama. A stomp scores but hurts unless it is a hip drop.
#include "actors/Kedama.h"
#include "actors/KedamaChain.h"
#include "engine/MersenneTwister.h"

class ChainedKedama : public Kedama {
 public:
  enum Mode : int { kResting = 0, kHopping = 1, kLunging = 2, kLoose = 3 };
  static constexpr int kLife = 6000;

  ChainedKedama();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void Reset() override;
  bool Defeat(std::uint8_t facing) override;

  int mode = kResting;
  float postX = 0.0f;
  float postY = 0.0f;
  int frameCounter = 0;
  int modeCounter = 0;
  int lifeCounter = kLife;
  Drawable resting[2];
  Drawable moving[2];
  std::uint8_t facingRight = 0;
  float lungeTargetX = 0.0f;
  float lungeTargetY = 0.0f;
  float lungeStartX = 0.0f;
  float lungeStartY = 0.0f;
  Handle<KedamaChain> chain;
  Drawable link;
  Handle<MersenneTwister> random;

 protected:
  bool Stomp(Player& player) override;
  bool Knock(std::uint8_t facing) override;
  void Shot(std::uint8_t facing, std::uint8_t lob) override { LobOnly(facing, lob); }

 private:
  void PlaceCentre(float centreX, float centreY);
  // The next choice after resting or a landing: a lunge, or mode change.
  void Choose(int changeTo);
  void StartLunge();
  void Rest();
  void Hop();
  void Lunge();
  void BreakLoose();
};
