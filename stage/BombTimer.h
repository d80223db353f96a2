#pragma once
// The stage's bomb count-down: started by a bomb block, counted down once per
// play frame, read by the bomb-timer blocks.
class BombTimer {
 public:
  virtual ~BombTimer() = default;

  // 599 frames, a screen shake and the bomb sound.
  void Start();
  void Update();
  // Whole seconds left.
  int Seconds() const { return counter / 60; }

  int counter = 0;
  unsigned char stopped = 1;
};
