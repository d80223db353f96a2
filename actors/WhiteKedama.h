#pragma once
// The white kedama: it walks toward the player, turning at walls, edges and
// other bodies, and can be stunned, carried and thrown. Power blocks release
// it (spawned: gone for good once it leaves play).
#include "actors/CarriableKedama.h"

class WhiteKedama : public CarriableKedama {
 public:
  WhiteKedama();

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override { DrawCarriable(vx >= 0.0f, true); }
  void InteractWithActors() override { CarriableInteract(*this, mode, true, left, top, right, bottom, vx); }
  void Reset() override;

 protected:
  void Start() override;
  float ContactVy() const override { return 0.0f; }
};
