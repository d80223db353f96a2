// The headless engine's worker threads: standard threads.
#include <chrono>
#include <future>
#include <thread>

#include "engine/WorkerThread.h"

namespace {

class StandardWorkerThread : public WorkerThread {
 public:
  explicit StandardWorkerThread(std::function<void()> body) {
    // The packaged task makes the future ready when the body returns or throws, which is how Join
    // and the destructor see that it ended.
    std::packaged_task<void()> task(std::move(body));
    ended_ = task.get_future();
    thread_ = std::thread(std::move(task));
  }
  ~StandardWorkerThread() override {
    // A finished thread is joined and one still running is detached, so destruction never blocks
    // on the body.
    if (ended_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      thread_.join();
    else
      thread_.detach();
  }
  bool Join(std::uint32_t timeoutMs) override {
    return ended_.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready;
  }

 private:
  std::future<void> ended_;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<WorkerThread> StartWorkerThread(std::function<void()> body) {
  try {
    return std::make_unique<StandardWorkerThread>(std::move(body));
  } catch (const std::system_error&) {
    return nullptr;
  }
}
