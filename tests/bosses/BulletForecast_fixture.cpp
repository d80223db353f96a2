/*
 * Forecasts the map's straight and splitting bullets for a bot without touching the stage.
 * TakeFrom copies the live bullets into plain records, Add and its two wrappers put in shots a
 * boss is about to fire, and each Step runs one update of every record the way the bullets' own
 * updates would, splits included. Hits then tests the player's widened box against the predicted
 * positions. A caller takes the bullets first, adds any coming shots, and then alternates Step and
 * Hits for each frame it looks ahead.
 */
#include "tests/bosses/BulletForecast.h"

#include <cmath>

#include "actors/SplitBullet.h"
#include "actors/StraightBullet.h"

// Starts from empty on each call and skips dead bullets; a bullet of any class other than the two
// is left out of the forecast.
void BulletForecast::TakeFrom(StageList<Bullet>& bullets) {
  shots_.clear();
  bullets.ForEach([this](Bullet& bullet) {
    if (bullet.dead != 0) return;
    if (const auto* split = dynamic_cast<const SplitBullet*>(&bullet))
      shots_.push_back(
          {split->left, split->bottom, split->width, split->vx, split->vy, split->phase, split->frameCounter});
    else if (const auto* straight = dynamic_cast<const StraightBullet*>(&bullet))
      shots_.push_back({straight->left, straight->bottom, straight->width, straight->vx, straight->vy, -1, 0});
  });
}

// Aims a unit vector from (cx, cy) at the player's box centre and scales it by speed; for example,
// a target 3 right and 4 up at speed 0.5 gives vx 0.3 and vy 0.4, and a target right on the centre
// aims straight right.
void BulletForecast::Add(float cx, float cy, float size, float speed, const Player& target, int phase) {
  float dx = target.CentreX() - cx;
  float dy = target.CentreY() - cy;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0f) {
    dx = 1.0f;
    dy = 0.0f;
  } else {
    dx /= length;
    dy /= length;
  }
  // The stored box is the bullet's square centred on the firing point.
  shots_.push_back({cx - size / 2.0f, cy - size / 2.0f, size, speed * dx, speed * dy, phase, 0});
}

void BulletForecast::AddStraight(float cx, float cy, float size, float speed, const Player& target) {
  Add(cx, cy, size, speed, target, -1);
}

void BulletForecast::AddSplit(float cx, float cy, float size, float speed, const Player& target) {
  Add(cx, cy, size, speed, target, SplitBullet::kFlying);
}

// As the bullets' own updates: a straight bullet flies on; a splitting one
// flies, stands, then releases two straight ones turned either side of its
// flight and flies on at half speed.
void BulletForecast::Step() {
  // Children released in this update move in it too, as the list's walk
  // visits them.
  for (std::size_t i = 0; i < shots_.size(); ++i) {
    Shot& s = shots_[i];
    bool move = true;
    // On the frame the flying count reaches kFlyFrames the shot does not move and becomes
    // standing, and the standing block below counts that same frame as its first.
    if (s.phase == SplitBullet::kFlying) {
      s.frameCounter += 1;
      move = s.frameCounter < SplitBullet::kFlyFrames;
      if (s.frameCounter == SplitBullet::kFlyFrames) {
        s.frameCounter = 0;
        s.phase = SplitBullet::kStanding;
      }
    }
    if (s.phase == SplitBullet::kStanding) {
      move = false;
      s.frameCounter += 1;
      if (s.frameCounter == SplitBullet::kStandFrames) {
        // The parent is copied and shots_ re-indexed afterwards because push_back can reallocate
        // the vector and leave s dangling.
        const Shot parentNow = s;
        const float cx = parentNow.left + parentNow.size / 2.0f;
        const float cy = parentNow.bottom + parentNow.size / 2.0f;
        for (const int turn : {SplitBullet::kChildTurn, -SplitBullet::kChildTurn}) {
          float vx = parentNow.vx;
          float vy = parentNow.vy;
          TurnVector(vx, vy, turn);
          // Each child is a 0.25 square centred on the parent, moving at the parent's full
          // velocity turned by kChildTurn one way or the other.
          shots_.push_back({cx - 0.125f, cy - 0.125f, 0.25f, vx, vy, -1, 0});
        }
        // On the release frame the parent turns to flying on at half its velocity and moves at
        // once.
        Shot& parent = shots_[i];
        parent.phase = SplitBullet::kFlyingOn;
        parent.vx *= 0.5f;
        parent.vy *= 0.5f;
        parent.frameCounter = 0;
        move = true;
      }
    }
    Shot& shot = shots_[i];
    if (move) {
      shot.left += shot.vx;
      shot.bottom += shot.vy;
    }
  }
}

bool BulletForecast::Hits(const Player& p, float margin) const {
  // A hip drop or any invincibility means nothing can hit, whatever overlaps.
  if (p.state == kStateHipDrop || p.invincibility != 0) return false;
  for (const Shot& s : shots_) {
    // The comparisons are strict, so a shot that only touches the widened box is not a hit.
    if (s.left < p.right + margin && s.left + s.size > p.left - margin && s.bottom < p.top + margin &&
        s.bottom + s.size > p.bottom - margin)
      return true;
  }
  return false;
}
