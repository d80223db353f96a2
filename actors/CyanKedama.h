#pragma once
// The cyan kedama: it flies through walls on a swinging path, three tiles
// each way about its start line (variant 0 left and right, 1 up and down, 2
// up and down while drifting toward the player), and can be stunned,
// carried and thrown; stunned, it falls and lands like the white one.
#include "actors/CarriableKedama.h"

class CyanKedama : public CarriableKedama {
 public:
  CyanKedama(int variant, int startAngle, int spawned);

  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void InteractWithActors() override { CarriableInteract(*this, mode, false, left, top, right, bottom, vx); }
  void Reset() override;

  int angle;  // 4096ths of a turn
  int startAngle;
  int variant;

 protected:
  void Start() override;

 private:
  void StartPosition();
  void Fly();
};
