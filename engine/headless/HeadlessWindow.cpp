/*
 * Feeds test-posted events to gApp one per pump, dropping them when there is no app, and advances
 * the headless clock on each idle before the test's callback; the factory gives the engine this
 * window.
 */
#include "engine/headless/HeadlessWindow.h"

#include "engine/App.h"
#include "engine/headless/HeadlessClock.h"

HeadlessWindow* HeadlessWindow::current_ = nullptr;

HeadlessWindow::HeadlessWindow(const WindowSetup& setup) : setup_(setup) { current_ = this; }

HeadlessWindow::~HeadlessWindow() {
  if (current_ == this) current_ = nullptr;
}

PumpResult HeadlessWindow::PumpMessage() {
  // Quit shows only once the queue is empty, so events posted before PostQuit are still delivered.
  if (events_.empty()) return quitPosted_ ? PumpResult::kQuit : PumpResult::kIdle;
  Event event = events_.front();
  events_.pop_front();
  if (gApp != nullptr) {
    if (event.close)
      gApp->OnClose();
    else
      gApp->OnKeyDown(event.key);
  }
  return PumpResult::kDispatched;
}

void HeadlessWindow::Idle() {
  HeadlessClock::Advance(1);
  if (onIdle) onIdle();
}

std::unique_ptr<GameWindow> CreateGameWindow(const WindowSetup& setup) {
  return std::make_unique<HeadlessWindow>(setup);
}
