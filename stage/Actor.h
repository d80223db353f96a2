#pragma once
// The root of every object of a stage that moves or reacts by itself:
// enemies, lifts, the star, goal figures, the mid-point flag, bosses, pipe
// entrances and event triggers. Actors live in their area map's actor list
// and the stage drives them through the operations below; the defaults do
// nothing and answer false.
#include <cstdint>

#include "engine/Handle.h"
#include "stage/Camera.h"

class AreaMap;
class Player;

// The actor's own progress, in state.
enum ActorState : int {
  kActorWaiting = 0,  // not yet active
  kActorActive = 1,
  kActorParked = 2,    // out of play until a reset
  kActorFinished = 3,  // the stage unlinks the actor after its update
};

class Actor {
 public:
  // Takes a share of the running stage's camera.
  Actor();
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;
  virtual ~Actor() = default;

  // The home cell; classes derive their box from it.
  virtual void SetPosition(int column, int row) {
    x = column;
    y = row;
  }
  virtual void Update() {}
  virtual void Draw() {}
  virtual void InteractWithActors() {}
  // The body box, when the actor has one to show other actors.
  virtual bool GetBody(float& /*centreX*/, float& /*left*/, float& /*right*/, float& /*top*/, float& /*bottom*/) {
    return false;
  }
  virtual bool TouchPlayer(Player& /*player*/) { return false; }
  // A lift's rider: with place set, the rider's (x, y) is put on the actor at
  // offset; with place clear, the offset is taken from the rider's x.
  virtual void CarryRider(float& /*x*/, float& /*y*/, float& /*offset*/, bool /*place*/) {}
  // A miss or a pipe warp puts the actor back as the stage began.
  virtual void Reset() {}
  // A player's shot or a thrown actor: true when it struck this actor.
  virtual bool StruckByBox(float /*left*/, float /*bottom*/, float /*width*/, float /*height*/, std::uint8_t /*facing*/,
                           std::uint8_t /*lob*/) {
    return false;
  }
  // The player let go of the carried actor with up held.
  virtual void PickUp() {}
  virtual bool Defeat(std::uint8_t /*facing*/) { return false; }
  // Called every frame while the player carries the actor.
  virtual void FollowCarrier(float /*centreX*/, float /*bottom*/, std::uint8_t /*facing*/) {}

  // The box overlaps the actor's map; with allowAbove it may lie above it.
  bool IsInsideArea(float left, float top, float right, float bottom, bool allowAbove) const;
  // The box is near the camera's 20 x 15 tile view widened by factor; only
  // the box's bottom edge counts vertically.
  bool IsNearView(float left, float top, float right, float bottom, float factor) const;

  int x = 0;
  int y = 0;
  int state = kActorWaiting;
  std::uint8_t carried = 0;  // set while the player carries the actor
  WeakHandle<Actor> self;    // set by whoever puts the actor into a list
  AreaMap* areaMap = nullptr;
  Player* player = nullptr;
  Handle<Camera> camera;
};

// The layer most concrete actors derive through.
class AreaActor : public Actor {
 public:
  virtual bool OverlapsBox(float /*left*/, float /*bottom*/, float /*width*/, float /*height*/, std::uint8_t /*facing*/,
                           std::uint8_t /*lob*/) {
    return false;
  }
};

// Which side of the other box a moving box touched (BlockSide codes: 0 none,
// 1 left, 2 top, 3 right, 4 bottom, 5 undecided), judged from the overlap
// and the two boxes' speeds: the side crossed last.
int SweptBoxSide(float left, float top, float right, float bottom, float vx, float vy, float otherLeft, float otherTop,
                 float otherRight, float otherBottom, float otherVx, float otherVy);
