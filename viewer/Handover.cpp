/*
 * Turns WM_COPYDATA bytes into the handed-over command line. Example: "ab\0cd" with size 5 gives
 * "ab"; a leading NUL gives false.
 */
#include "viewer/Handover.h"

#include <cstring>

bool HandoverText(const void* data, std::size_t size, std::string& text) {
  if (!data || size == 0 || size > kMaxHandoverBytes) return false;
  const char* bytes = static_cast<const char*>(data);
  const void* nul = std::memchr(bytes, '\0', size);
  text.assign(bytes, nul ? static_cast<const char*>(nul) - bytes : size);
  return !text.empty();
}
