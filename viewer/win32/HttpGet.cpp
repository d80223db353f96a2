/*
 * Performs one blocking HTTP GET through WinINet into a RefBuffer. A session handle is opened,
 * either direct or through a proxy, and given the same time-out for five phases. The URL is then
 * opened with INTERNET_FLAG_RELOAD. The status must be 200 and Content-Length must lie within
 * 1..kHttpGetLargestBody; only then is a block of that length plus one zero byte allocated and
 * filled in reads of up to kReadStep bytes. Each failure is reported through Fail as
 * "step:detail", the detail being WinINet's response text or the rejected header value. The
 * InternetHandle holders close both handles on every return path.
 */
#include "viewer/win32/HttpGet.h"

#include <cstdlib>

#include "viewer/UpdateCheckRules.h"
#include "viewer/util/TextUtil.h"

namespace {

constexpr DWORD kScratchBytes = 1024;
constexpr DWORD kReadStep = 1024;

struct TimeOutOption {
  DWORD option;
  const char* failure;
};
constexpr TimeOutOption kTimeOutOptions[] = {
    {INTERNET_OPTION_CONNECT_TIMEOUT, "InternetSetOption(INTERNET_OPTION_CONNECT_TIMEOUT)"},
    {INTERNET_OPTION_CONTROL_RECEIVE_TIMEOUT, "InternetSetOption(INTERNET_OPTION_CONTROL_RECEIVE_TIMEOUT)"},
    {INTERNET_OPTION_CONTROL_SEND_TIMEOUT, "InternetSetOption(INTERNET_OPTION_CONTROL_SEND_TIMEOUT)"},
    {INTERNET_OPTION_DATA_SEND_TIMEOUT, "InternetSetOption(INTERNET_OPTION_DATA_SEND_TIMEOUT)"},
    {INTERNET_OPTION_DATA_RECEIVE_TIMEOUT, "InternetSetOption(INTERNET_OPTION_DATA_RECEIVE_TIMEOUT)"},
};

// Reports a failure: the step and ":" and a detail, false for the caller.
bool Fail(std::string* error, const std::string& step, const std::string& detail) {
  if (error) *error = step + ":" + detail;
  return false;
}

// One header of the response as text; false when it is not there.
bool QueryHeader(HINTERNET request, DWORD header, char (&text)[kScratchBytes]) {
  DWORD length = kScratchBytes;
  text[0] = '\0';
  if (!HttpQueryInfoA(request, header, text, &length, nullptr)) return false;
  // On success, length is the number of characters written, not counting the terminator. For "200"
  // it is 3, so the NUL lands at index 3; a full 1024 is clamped to 1023 to stay inside the array.
  text[length < kScratchBytes ? length : kScratchBytes - 1] = '\0';
  return true;
}

}  // namespace

void InternetHandle::Close() {
  if (!handle_) return;
  InternetCloseHandle(handle_);
  handle_ = nullptr;
}

std::string LastResponseText() {
  char text[kScratchBytes] = {};
  DWORD code = 0;
  DWORD length = sizeof text;
  if (!InternetGetLastResponseInfoA(&code, text, &length)) return "UnknownError";
  // Forces termination when the response text filled the whole buffer.
  text[sizeof text - 1] = '\0';
  return text;
}

bool HttpGet(const char* url, RefBuffer& out, std::uint32_t timeOutMs, const char* proxyHost, std::int32_t proxyPort,
             std::string* error) {
  // proxyHost must not be null. An empty string selects a direct connection; otherwise "<local>"
  // lets local names bypass the proxy.
  const bool direct = proxyHost[0] == '\0';
  const std::string proxy = direct ? std::string() : ProxyServerText(proxyHost, proxyPort);
  // Declared in this order so that the request handle closes first.
  InternetHandle root(direct ? InternetOpenA("qorLib", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0)
                             : InternetOpenA("qorLib", INTERNET_OPEN_TYPE_PROXY, proxy.c_str(), "<local>", 0));
  if (!root.Get()) return Fail(error, "InternetOpen", LastResponseText());
  for (const TimeOutOption& each : kTimeOutOptions) {
    // Each InternetSetOptionA call gets its own copy of the time-out, passed by address.
    DWORD value = timeOutMs;
    if (!InternetSetOptionA(root.Get(), each.option, &value, sizeof value)) {
      return Fail(error, each.failure, LastResponseText());
    }
  }
  InternetHandle request(InternetOpenUrlA(root.Get(), url, nullptr, 0, INTERNET_FLAG_RELOAD, 0));
  if (!request.Get()) return Fail(error, "InternetOpenUrl", LastResponseText());

  char text[kScratchBytes];
  if (!QueryHeader(request.Get(), HTTP_QUERY_STATUS_CODE, text)) {
    return Fail(error, "HttpQueryInfo(HTTP_QUERY_STATUS_CODE)", LastResponseText());
  }
  // Any status but 200, for example "404", fails with the status text itself as the detail.
  if (ParseInt64(text, false) != 200) return Fail(error, "HttpQueryInfo(HTTP_QUERY_STATUS_CODE)", text);
  if (!QueryHeader(request.Get(), HTTP_QUERY_CONTENT_LENGTH, text)) {
    return Fail(error, "HttpQueryInfo(HTTP_QUERY_CONTENT_LENGTH)", LastResponseText());
  }
  const std::int64_t announced = ParseInt64(text, false);
  // A missing, zero or negative length is refused, as is anything above the cap. For example,
  // 1048576 is accepted and 1048577 is not.
  if (announced <= 0 || announced > kHttpGetLargestBody) {
    return Fail(error, "HttpQueryInfo(HTTP_QUERY_CONTENT_LENGTH)", text);
  }

  // The body with a NUL behind it, so that it always ends as a text.
  const auto size = static_cast<std::uint32_t>(announced);
  // out is emptied before the new block is attached. After a later read failure it keeps the
  // partly filled block.
  out.Release();
  // The extra zeroed byte is the terminating NUL behind the body. Unread bytes also stay zero.
  void* block = std::calloc(std::size_t{size} + 1, 1);
  if (!block) return Fail(error, "HttpGet", "OutOfMemory");
  out.Attach(block, size);
  if (out.Empty()) return Fail(error, "HttpGet", "OutOfMemory");
  std::uint32_t offset = 0;
  while (offset < size) {
    // Reads at most kReadStep bytes at a time. For example, a 2500-byte body is read as 1024, 1024
    // and 452.
    DWORD wanted = size - offset < kReadStep ? size - offset : kReadStep;
    DWORD read = 0;
    if (!InternetReadFile(request.Get(), out.Data() + offset, wanted, &read)) {
      return Fail(error, "InternetReadFile", LastResponseText());
    }
    // A read of 0 means the data ended. A body shorter than announced still returns true, with the
    // rest of the block left zero.
    if (read == 0) break;
    if (read > wanted) {
      if (error) *error = "Buffer Overflow";
      return false;
    }
    offset += read;
  }
  return true;
}
