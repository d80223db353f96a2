/*
 * Converts UTF-8 to CP932 through the Windows API. Each of the two steps, UTF-8 to UTF-16 and
 * UTF-16 to CP932, runs twice: first to learn the size, then to fill a buffer of that size.
 */
#include <windows.h>

#include <stdexcept>
#include <string>

#include "tools/datagen/Cp932Text.h"

namespace {

constexpr UINT kCp932 = 932;

std::runtime_error NoCp932() { return std::runtime_error("no CP932 for the text"); }

}  // namespace

std::string Cp932Of(const std::string& utf8) {
  // An empty input would make the size query below return 0, which the check would take for a
  // failure.
  if (utf8.empty()) return std::string();
  const int size = static_cast<int>(utf8.size());
  // MB_ERR_INVALID_CHARS makes malformed UTF-8 fail the query instead of being replaced.
  const int wide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
  if (wide <= 0) throw NoCp932();
  std::wstring text(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, text.data(), wide);
  BOOL lacking = FALSE;
  // With WC_NO_BEST_FIT_CHARS, any character that has no CP932 form sets lacking, so such text
  // throws instead of being written with substitutes.
  const int bytes = WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, text.data(), wide, nullptr, 0, nullptr, &lacking);
  if (bytes <= 0 || lacking) throw NoCp932();
  std::string out(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, text.data(), wide, out.data(), bytes, nullptr, nullptr);
  return out;
}
