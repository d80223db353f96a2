/*
 * Gives the engine's scene switch the front-end's concrete scene, replay and pad types through one
 * set of names.
 */
#pragma once
// The scenes the game's scene switch drives (see engine/GameScene.h).
#include "engine/GameScene.h"
#include "engine/ReplayPad.h"
#include "frontend/LivePad.h"
#include "frontend/LogoScene.h"
#include "frontend/ReplayFile.h"
#include "frontend/TitleScene.h"
#include "frontend/WorldMapScene.h"
#include "stage/StageScene.h"

struct FrontEndScenes {
  using LogoScene = ::LogoScene;
  using TitleScene = ::TitleScene;
  using WorldMapScene = ::WorldMapScene;
  using StageScene = ::StageScene;
  using ReplayFile = ::ReplayFile;
  using ReplayPad = ::ReplayPad;
  // LivePad is wrapped as a static member so the switch can call it as FrontEndScenes::LivePad().
  static Handle<Controller> LivePad() { return ::LivePad(); }
};
