#pragma once
// A bot's look ahead at the bullets: where the map's straight and splitting
// bullets will be, frame by frame, as their own updates move them (a split
// adds its two children), with bullets a boss is about to fire. Nothing of
// the stage changes.
#include <vector>

#include "stage/Bullet.h"
#include "stage/Player.h"
#include "stage/StageList.h"

class BulletForecast {
 public:
  // The straight and splitting bullets of the list as they stand.
  void TakeFrom(StageList<Bullet>& bullets);
  // A bullet fired from (cx, cy) at the player's box centre at speed, as
  // the boss's AimAtPlayer will fire it.
  void AddStraight(float cx, float cy, float size, float speed, const Player& target);
  void AddSplit(float cx, float cy, float size, float speed, const Player& target);
  // One update of every bullet.
  void Step();
  // A bullet overlaps the player's box widened by margin, and would hit it.
  bool Hits(const Player& player, float margin) const;

 private:
  struct Shot {
    float left, bottom, size, vx, vy;
    int phase;  // SplitBullet's, or -1 for a straight bullet
    int frameCounter;
  };
  void Add(float cx, float cy, float size, float speed, const Player& target, int phase);

  std::vector<Shot> shots_;
};
