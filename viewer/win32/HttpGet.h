#pragma once
// One HTTP GET through WinINet: optional proxy, one time-out for every phase,
// never from the cache, status 200 only, the body sized by Content-Length.
#include <windows.h>
#include <wininet.h>

#include <cstdint>
#include <string>

#include "viewer/util/RefBuffer.h"

// The largest Content-Length taken; a longer announcement is refused.
constexpr std::uint32_t kHttpGetLargestBody = 1024 * 1024;

// Holder of one WinINet handle, closed by Close or at destruction.
class InternetHandle {
 public:
  explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  virtual ~InternetHandle() { Close(); }
  virtual void Close();
  HINTERNET Get() const { return handle_; }

 private:
  HINTERNET handle_ = nullptr;
};

// Downloads url into out (a fresh zero-filled block of exactly the announced
// length, with a NUL behind it that the size does not count). proxyHost ""
// connects directly. On failure error (when given) names the failed step and
// a detail; it is untouched on success.
bool HttpGet(const char* url, RefBuffer& out, std::uint32_t timeOutMs, const char* proxyHost, std::int32_t proxyPort,
             std::string* error);
// The text of this thread's last WinINet failure, "UnknownError" when there
// is none to get.
std::string LastResponseText();
