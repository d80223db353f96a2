#pragma once
// The scene that takes the player into (flag 1) or out of (flag 0) the dark
// form: a black disc swells over the player, the music stops in its second
// update, the form changes in its 67th, when the disc is fully black, and
// from its 136th the music plays again (the dark form's own, or the map's)
// and the scene is finished. Play stands still meanwhile, so the dark form's
// timer starts once play resumes.
#include <cstdint>

#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/Handle.h"
#include "stage/EventScene.h"

class BlackoutScene : public EventScene {
 public:
  static constexpr int kFormChangeFrame = 67;
  static constexpr int kEndFrame = 136;
  static constexpr int kDarkTimer = 715;
  static constexpr int kProtection = 60;

  // The input is kept but not read: the scene takes no buttons.
  BlackoutScene(const Handle<Controller>& input, std::uint8_t flag);

  void Update() override;
  // The stage as play draws it, the player, and the disc over the player.
  void Draw() override;

  // The disc's alpha at frame counter m: rising over 45 frames, black from
  // 45 to 89, falling to nothing at 135.
  static int DiscAlpha(int m);

  Handle<Controller> input;
  std::uint8_t flag;
  int frameCounter = 0;

 private:
  Drawable black;
};
