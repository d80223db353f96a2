#pragma once
// The headless engine's window: no screen, a queue of events that tests post
// (keys, the close box) and a minimised flag. Each Idle of the main loop
// moves the headless clock on by 1 ms and then calls onIdle, where a test
// can script what happens over time.
#include <deque>
#include <functional>

#include "engine/GameWindow.h"

class HeadlessWindow : public GameWindow {
 public:
  explicit HeadlessWindow(const WindowSetup& setup);
  ~HeadlessWindow() override;

  // The window made last and still alive, or null.
  static HeadlessWindow* Current() { return current_; }

  void* NativeHandle() const override { return const_cast<HeadlessWindow*>(this); }
  PumpResult PumpMessage() override;
  bool IsHiddenOrMinimised() const override { return minimised_; }
  void Idle() override;
  void PostQuit() override { quitPosted_ = true; }
  void HideCursor() override { cursorHidden_ = true; }

  void PostKey(WindowKey key) { events_.push_back(Event{false, key}); }
  void PostClose() { events_.push_back(Event{true, WindowKey::kOther}); }
  void SetMinimised(bool minimised) { minimised_ = minimised; }
  bool CursorHidden() const { return cursorHidden_; }
  const WindowSetup& Setup() const { return setup_; }

  std::function<void()> onIdle;

 private:
  struct Event {
    bool close;
    WindowKey key;
  };

  static HeadlessWindow* current_;
  WindowSetup setup_;
  std::deque<Event> events_;
  bool minimised_ = false;
  bool quitPosted_ = false;
  bool cursorHidden_ = false;
};
