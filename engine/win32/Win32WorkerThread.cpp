// Worker threads as Win32 threads.
#include <windows.h>

#include "engine/WorkerThread.h"

namespace {

class Win32WorkerThread : public WorkerThread {
 public:
  explicit Win32WorkerThread(HANDLE thread) : thread_(thread) {}
  // Closing the handle does not stop the thread.
  ~Win32WorkerThread() override { CloseHandle(thread_); }
  // Returns true only if the thread ends within the timeout; INFINITE (0xFFFFFFFF) waits until it
  // does.
  bool Join(std::uint32_t timeoutMs) override { return WaitForSingleObject(thread_, timeoutMs) == WAIT_OBJECT_0; }

 private:
  HANDLE thread_;
};

DWORD WINAPI RunBody(void* parameter) {
  // The thread owns the heap copy of the body and deletes it when the body returns.
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(parameter));
  (*body)();
  return 0;
}

}  // namespace

std::unique_ptr<WorkerThread> StartWorkerThread(std::function<void()> body) {
  auto* parameter = new std::function<void()>(std::move(body));
  HANDLE thread = CreateThread(nullptr, 0, &RunBody, parameter, 0, nullptr);
  if (thread == nullptr) {
    // No thread was made, so RunBody will never free the copy; it is freed here.
    delete parameter;
    return nullptr;
  }
  return std::make_unique<Win32WorkerThread>(thread);
}
