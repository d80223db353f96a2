#pragma once
// A bonus counter that makes consecutive gains worth more: the scoring code
// adds value to the score, then advances the chain, which doubles it (1600
// becomes 1000) up to 10000. From 100: 100, 200, 400, 800, 1000, 2000, 4000,
// 8000, 10000, 10000, ...
class ScoreChain {
 public:
  explicit ScoreChain(int start) : value(start) {}
  virtual ~ScoreChain() = default;

  void Advance() {
    value *= 2;
    if (value == 1600) value = 1000;
    if (value > 10000) value = 10000;
  }

  int value;
};
