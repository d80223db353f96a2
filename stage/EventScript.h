#pragma once
// The interpreter of an event script file (see EventStatement.h): a task that
// reads statement after statement each frame until one makes it wait, shows
// two portraits and a message window, and dies once the script has ended and
// both portraits have slid out. Its owner loads it, gives it the controller
// whose buttons advance it, and calls Run and Draw every frame until it is
// dead.
//
// Waits: Wait(n) holds the script for n runs, counting the one that read it;
// a plain Wait holds it until button 4 is pressed. Either ends when button 4
// is pressed or button 7 is held (one wait a frame). Without a controller
// only timed waits end.
#include <cstdint>
#include <string>

#include "engine/Controller.h"
#include "engine/FileReader.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "stage/EventPicture.h"
#include "stage/EventStatement.h"
#include "stage/MessageWindow.h"

class EventScript : public Task {
 public:
  static constexpr int kPassButton = 4;  // pressed: passes one wait
  static constexpr int kSkipButton = 7;  // held: passes a wait a frame

  EventScript();  // update order 16, draw order 1; nothing loaded
  // Opens the file (one that cannot be opened reads as empty) and makes the
  // pictures and the window.
  void Load(const std::string& path);
  void SetInput(const Handle<Controller>& controller) { input = controller; }
  // One frame; returns ended. The end of the file runs the statement read
  // before it, then ends the script as "End" does.
  std::uint8_t Run();
  void Update() override { Run(); }
  // The right picture, the left picture, then the window.
  void Draw() override;

  std::uint8_t ended = 0;
  int wait = 0;              // 0 run statements, -1 the button, n > 0 frames left
  std::uint8_t started = 0;  // set by the runner before the first run; nothing reads it
  Handle<FileReader> file;
  Handle<EventPicture> rightPicture;
  Handle<EventPicture> leftPicture;
  Handle<MessageWindow> window;
  Handle<Controller> input;

 private:
  void Execute(const EventStatement& statement);
  void End();
};
