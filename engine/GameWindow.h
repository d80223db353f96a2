#pragma once
// The game's main window and its message queue, as the main loop sees them.
// The platform makes it (CreateGameWindow): a Win32 window of the class
// "sample" in the product, a window without a screen in the headless engine,
// whose events tests post. Either way the window's events reach the App
// (gApp): Esc, Home and the close box.
#include <memory>

enum class WindowKey { kEscape, kHome, kOther };

enum class PumpResult {
  kIdle,        // no message was waiting
  kDispatched,  // one message was handled
  kQuit,        // the quit message arrived
};

struct WindowSetup {
  void* instance = nullptr;
  int showCommand = 0;
  bool fullScreen = false;
  // Full screen: the outer size; in a window: the client size.
  int width = 640;
  int height = 480;
};

class GameWindow {
 public:
  virtual ~GameWindow() = default;

  virtual void* NativeHandle() const = 0;
  // Takes one message from the queue and dispatches it.
  virtual PumpResult PumpMessage() = 0;
  // Hidden or minimised windows get no updates and no drawing.
  virtual bool IsHiddenOrMinimised() const = 0;
  // Gives the rest of the time slice away (the loop never blocks).
  virtual void Idle() = 0;
  // Ends the main loop: the quit message is taken after those waiting.
  virtual void PostQuit() = 0;
  virtual void HideCursor() = 0;
};

// Null when the window class cannot be registered or the window not made.
std::unique_ptr<GameWindow> CreateGameWindow(const WindowSetup& setup);
