#pragma once
// Process-wide statics of the viewer and its plug-ins: the executable's
// folder, the single-instance mutex and the window used as owner.
#include <windows.h>

// The folder of the process's executable (inside a plug-in: the viewer's);
// every call also makes it the current folder.
const char* ExeFolder();

// True when a mutex of this name exists already (another instance runs); then
// *window, when given, receives the window of class name. Otherwise the mutex
// is created, owned, and kept until the process ends.
bool IsSecondInstance(const char* name, HWND* window);

// Holder of one kernel handle, closed by Close or at destruction.
class HandleHolder {
 public:
  HandleHolder() = default;
  HandleHolder(const HandleHolder&) = delete;
  HandleHolder& operator=(const HandleHolder&) = delete;
  virtual ~HandleHolder() { Close(); }
  virtual void Close();
  // Closes a handle already held, then keeps this one.
  void Hold(HANDLE handle);
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

// Owner window of the viewer's boxes and dialogs: the desktop window until
// the main window stores itself here.
extern HWND gMainWindow;
