#pragma once
// A thread that runs one function: in the product a Win32 thread
// (engine/win32), in tests a standard one (engine/headless). The linked
// platform defines StartWorkerThread.
#include <cstdint>
#include <functional>
#include <memory>

class WorkerThread {
 public:
  // A thread that has not ended is left to end on its own.
  virtual ~WorkerThread() = default;
  // Waits at most timeoutMs for the function to return; true when it has.
  virtual bool Join(std::uint32_t timeoutMs) = 0;
};

// Null when no thread can be started.
std::unique_ptr<WorkerThread> StartWorkerThread(std::function<void()> body);
