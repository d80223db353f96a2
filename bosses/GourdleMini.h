#pragma once
// The small walking form of Gourdle: a carriable walker. It walks toward the
// player (turning to it every 91 frames of walking), turns at ledges, walls,
// the map's edges and other bodies; a stomp or a broom ram stuns it, and the
// player can then pick it up and throw it: thrown or carried it fells the
// first body it meets together with itself (+100). A stun wears off after
// 600 frames, even in the player's hands. Placed from a map it waits for the
// view and goes home after a miss; spawned (by Gourdle) it is gone once it
// leaves the screen's area at the map's origin or the player misses.
#include "actors/CarriableKedama.h"

class GourdleMini : public CarriableKedama {
 public:
  static constexpr int kTurnFrames = 91;
  static constexpr int kDefeatColour = 9;  // the defeat effect's picture

  explicit GourdleMini(int spawned);

  // Its box's left on the column and its bottom on the row.
  void SetPosition(int column, int row) override;
  void Update() override;
  void Draw() override;
  void InteractWithActors() override { CarriableInteract(*this, mode, true, left, top, right, bottom, vx); }
  void Reset() override;
  // Felled once: Gourdle's last hit fells a thrown mini inside its own
  // throw, whose strike then fells it again.
  bool Defeat(std::uint8_t facing) override { return state == kActorFinished || CarriableKedama::Defeat(facing); }

  float prevVy = 0.0f;
  std::uint8_t stunnedFacing = 0;  // stomped while walking right
  int walkTimer = 0;               // frames walked since it last turned to the player

 protected:
  void Start() override;
  // Nothing while carried.
  bool Touchable() const override { return state == kActorActive && carried == 0; }
  float ContactVy() const override { return 0.0f; }
  float WakeSpeed() const override;
  void Lifted() override { mode = kCarriableStunned; }
  void StunnedByStomp() override { stunnedFacing = vx > 0.0f ? 1 : 0; }

 private:
  Drawable walking[3];
  Drawable stunned;
  Drawable flying[3];
};
