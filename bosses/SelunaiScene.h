#pragma once
// The room change into Selunai's room, started by the trigger before it
// (code 250): the stage fades out; in one frame Kelvra is put on the pipe
// exit of link 16 in another area in free flight, facing right, the
// restart point is set there and every actor of the room is updated once
// (Selunai freezes her then); the room wipes in, and the boss music
// starts once it is whole. The talk is Selunai's own.
#include "bosses/StagedScene.h"
#include "engine/Controller.h"
#include "engine/Handle.h"

class SelunaiScene : public StagedScene {
 public:
  enum Step : int { kFadingOut = 0, kFadingIn = 1 };
  static constexpr int kRoomLink = 16;
  static constexpr const char* kMusic = "Music\\qdvBoss.ogg";

  explicit SelunaiScene(const Handle<Controller>& input);

  void Update() override;
  // The stage's background, tiles and actors, the player, the transition.
  void Draw() override;

  // The stage's controller it was built with; the scene reads no button
  // (the talk is Selunai's own).
  Handle<Controller> input;

 private:
  void SwitchRooms();
};
