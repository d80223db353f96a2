#pragma once
// Text helpers of the viewer and its plug-ins. Texts are CP932; the helpers
// that look for separators step over double-byte characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#if defined(__MINGW32__)
#define QDV_PRINTF_LIKE(f, a) __attribute__((format(gnu_printf, f, a)))
#else
#define QDV_PRINTF_LIKE(f, a) __attribute__((format(printf, f, a)))
#endif

// Appends src to the text in dst (capacity bytes in all, NUL included); what
// does not fit is cut at a character boundary.
void AppendText(char* dst, std::size_t capacity, const char* src);
template <std::size_t N> void AppendText(char (&dst)[N], const char* src) { AppendText(dst, N, src); }
// Formats into a 10240-byte scratch text and appends it as AppendText does.
void AppendFormat(char* dst, std::size_t capacity, const char* format, ...) QDV_PRINTF_LIKE(3, 4);

// A text longer than n bytes loses its last n bytes; a shorter one is kept.
void CutTail(char* text, std::size_t n);
// Drops the blanks (0x20) at the end of the text.
void TrimTrailingBlanks(char* text);

// Splits at a single-byte separator; empty pieces are dropped. maxCount 0 or 1
// means no limit; otherwise the last of maxCount pieces keeps the rest of the
// text, separators included.
void SplitText(const char* text, std::vector<std::string>& list, char separator, int maxCount);
// Splits at CR LF, or at LF when no CR LF follows; empty lines are kept.
void SplitLines(const char* text, std::vector<std::string>& list);
// The same over size bytes, NULs included (they stay in the lines).
void SplitLines(const char* text, std::size_t size, std::vector<std::string>& list);
// Splits a command line at blanks and tabs outside double quotes, and strips
// the quotes around a piece; answers the number of pieces.
int SplitArgs(const char* text, std::vector<std::string>& list);

// Leading blanks, an optional sign, then decimal digits (',' among them passed
// over with skipCommas); 0 without digits. Wraps like 64-bit arithmetic.
std::int64_t ParseInt64(const char* text, bool skipCommas);
// A hexadecimal number from the first 8 bytes of text, leading blanks skipped
// (and inner blanks too with skipBlanks).
std::uint32_t ParseHex8(const char* text, bool skipBlanks);

// Room FormatUInt64 needs: 20 digits, 6 commas and the NUL.
constexpr std::size_t kUInt64TextSize = 27;
// Decimal text of value, with ',' every three digits when asked; answers buffer.
char* FormatUInt64(char* buffer, std::uint64_t value, bool withCommas);

// Single-byte a-z made upper case; double-byte characters are left alone.
std::string ToUpperText(const char* text);
// Equal texts, ignoring the case of ASCII letters only.
bool SameTextIgnoringCase(const char* a, const char* b);
