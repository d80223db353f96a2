#pragma once
// The menu after the logo: the title logo over a stage background chosen by
// the clock, with a running figure, and five rows: the three save slots with
// a summary of each ("Kelvra n ..." and "   Empty", or the total score and
// one "@" per complete area), "Replay" and "Exit". Up and down choose
// (wrapping round), OK confirms, cancel moves to Exit (only when OK did not
// act in the same frame). "Replay" opens the list of the replays under the
// folder "Replay" (see ReplayListEntry.h): up and down choose, left and
// right change the sort key, OK plays the row, cancel goes back.
//
// selection, read once done is set: 0-2 a save slot, 3 the replay at
// GetSelectedReplayPath, 4 exit.
#include <cstdint>
#include <string>

#include "engine/BitmapText.h"
#include "engine/Controller.h"
#include "engine/Drawable.h"
#include "engine/FolderListing.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/TransitionController.h"
#include "frontend/ReplayListEntry.h"
#include "stage/BackgroundHolder.h"

class TitleScene {
 public:
  enum State { kOpening, kMenu, kLeaving, kReplayList, kNoReplay, kLeavingForPlayback };
  static constexpr int kSlots = 3;
  static constexpr int kAreas = 8;
  static constexpr int kRows = 5;
  static constexpr int kReplayRow = 3;
  static constexpr int kExitRow = 4;
  static constexpr int kRunnerFrames = 6;

  TitleScene();
  TitleScene(const TitleScene&) = delete;
  TitleScene& operator=(const TitleScene&) = delete;
  virtual ~TitleScene() = default;

  void Update();
  void Draw();
  // The path of the replay list's selected row (when selection is 3).
  std::string GetSelectedReplayPath() const;

  std::uint8_t done = 0;
  Drawable logo;
  Sprite logoQuad;
  Handle<Controller> pad;
  Handle<TransitionController> transition;
  Handle<BackgroundHolder> background;
  std::uint8_t slotEmpty[kSlots] = {};
  std::uint32_t slotTotal[kSlots] = {};
  std::uint8_t slotComplete[kSlots][kAreas] = {};
  int state = kOpening;
  int counter = 0;
  BitmapText rows[kRows];
  Drawable ground;
  Sprite groundQuad;
  Drawable runner[kRunnerFrames];
  Sprite runnerQuad;
  int drawCount = 0;
  int runnerFrame = 0;
  Drawable version;
  Sprite versionQuad;
  Drawable cursorOrb;
  Drawable cursorShadow;
  int selection = 0;
  NameSet replayNames;
  ReplayRows replayRows;
  int listRow = 0;
  int sortKey = 0;
  Drawable noReplay;
  Sprite noReplayQuad;

 private:
  void ReadSlots();
  void UpdateMenu();
  void UpdateList();
  void OpenReplayList();
  // A fade to black of 90 frames, then done.
  void StartLeaving(int leavingState);
  // Runs the transition; true once it has ended (and is released).
  bool TransitionEnded();
  void Leave();
  void DrawBackdrop();
  void DrawMenu();
  void DrawList();
  void DrawCursor(float left, float top);

  BitmapText listHeader_;
  BitmapText listLine_;
};
