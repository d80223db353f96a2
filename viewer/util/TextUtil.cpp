/*
 * Provides helpers for CP932 text: appending into fixed buffers, trimming, splitting by separator,
 * line or argument, parsing and formatting numbers, and case handling. Functions that scan text
 * step through it with NextChar so that a trail byte is never taken for an ASCII separator or
 * letter. Appending and copying pass through CopyText so that a cut never splits a double-byte
 * character.
 */
#include "viewer/util/TextUtil.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "viewer/util/Cp932.h"

void AppendText(char* dst, std::size_t capacity, const char* src) {
  // strnlen bounded by capacity means a destination with no NUL inside capacity gets nothing
  // appended.
  std::size_t used = strnlen(dst, capacity);
  if (used >= capacity) return;
  CopyText(dst + used, capacity - used, src);
}

void AppendFormat(char* dst, std::size_t capacity, const char* format, ...) {
  char scratch[10240] = {};
  va_list args;
  va_start(args, format);
  // Output longer than the scratch buffer is cut by vsnprintf before the character-safe append.
  std::vsnprintf(scratch, sizeof scratch, format, args);
  va_end(args);
  AppendText(dst, capacity, scratch);
}

void CutTail(char* text, std::size_t n) {
  std::size_t length = std::strlen(text);
  // "abcde" with n 2 becomes "abc". A text of n bytes or fewer is left as it is.
  if (length > n) std::memset(text + length - n, 0, n);
}

void TrimTrailingBlanks(char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
}

void SplitText(const char* text, std::vector<std::string>& list, char separator, int maxCount) {
  list.clear();
  // A limit of 1 means no limit.
  if (maxCount == 1) maxCount = 0;
  const char* start = text;
  const char* p = text;
  for (; *p != '\0'; p = NextChar(p)) {
    // After maxCount - 1 pieces, separators are ignored, so the remainder becomes the last piece.
    // Empty pieces between adjacent separators are never stored.
    bool limitReached = maxCount > 0 && list.size() >= static_cast<std::size_t>(maxCount - 1);
    if (*p != separator || limitReached) continue;
    if (p > start) list.emplace_back(start, p);
    start = p + 1;
  }
  const char* end = p;
  // Trailing separators are trimmed from the last piece only when they are single-byte characters,
  // not trail bytes. Example: "a,b,,c," with limit 2 gives "a" and "b,,c".
  while (end > start && end[-1] == separator && CharKindAt(text, static_cast<std::size_t>(end - 1 - text)) == 0) {
    --end;
  }
  if (end > start) list.emplace_back(start, end);
}

void SplitLines(const char* text, std::vector<std::string>& list) { SplitLines(text, std::strlen(text), list); }

// Example: "a\nb\r\nc\nd" gives "a\nb", "c" and "d", because a lone LF before the last CR LF stays
// inside its line. The explicit size keeps embedded NULs.
void SplitLines(const char* text, std::size_t size, std::vector<std::string>& list) {
  list.clear();
  const char* p = text;
  const char* end = text + size;
  // Once no CR LF is left, lines end at LF; each search starts where the
  // last line ended, so the whole split is linear.
  bool crlfLeft = true;
  for (;;) {
    if (crlfLeft) {
      const char* crlf = p;
      while (crlf + 1 < end && !(crlf[0] == '\r' && crlf[1] == '\n')) ++crlf;
      if (crlf + 1 < end) {
        list.emplace_back(p, crlf);
        p = crlf + 2;
        continue;
      }
      crlfLeft = false;
    }
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (!lf) break;
    list.emplace_back(p, lf);
    p = lf + 1;
  }
  // The final piece is always added, so empty text gives one empty line and a trailing terminator
  // gives an empty last line.
  list.emplace_back(p, end);
}

int SplitArgs(const char* text, std::vector<std::string>& list) {
  list.clear();
  bool quoted = false;
  const char* start = text;
  const char* p = text;
  for (; *p != '\0'; p = NextChar(p)) {
    if (*p == '"') {
      // An unclosed quote keeps blanks as part of the last piece to the end.
      quoted = !quoted;
    } else if (!quoted && (*p == ' ' || *p == '\t')) {
      if (p > start) list.emplace_back(start, p);
      start = p + 1;
    }
  }
  if (p > start) list.emplace_back(start, p);
  for (std::string& piece : list) {
    // Only quotes enclosing a whole piece are removed. For example, `a "b c" d"e f"` gives a, b c
    // and d"e f".
    if (piece.size() >= 2 && piece.front() == '"' && piece.back() == '"') {
      piece = piece.substr(1, piece.size() - 2);
    }
  }
  return static_cast<int>(list.size());
}

std::int64_t ParseInt64(const char* text, bool skipCommas) {
  const char* p = text;
  while (*p == ' ') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  std::uint64_t value = 0;
  for (;; ++p) {
    if (*p >= '0' && *p <= '9') {
      // Overflow wraps in unsigned arithmetic. Commas are skipped anywhere, even before the first
      // digit, so "-1,234" gives -1234 with skipCommas and -1 without.
      value = value * 10 + static_cast<std::uint64_t>(*p - '0');
    } else if (!(skipCommas && *p == ',')) {
      break;
    }
  }
  if (negative) value = 0 - value;
  return static_cast<std::int64_t>(value);
}

std::uint32_t ParseHex8(const char* text, bool skipBlanks) {
  std::size_t i = 0;
  while (i < 8 && text[i] == ' ') ++i;
  std::uint32_t value = 0;
  for (; i < 8; ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      value = value * 16 + static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      value = value * 16 + static_cast<std::uint32_t>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'f') {
      value = value * 16 + static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (!(skipBlanks && c == ' ')) {
      // A NUL ends the parse here, so no byte past the text's end is read.
      break;
    }
  }
  return value;
}

char* FormatUInt64(char* buffer, std::uint64_t value, bool withCommas) {
  std::size_t n = 0;
  int digits = 0;
  do {
    // Digits come out lowest first, with a comma before every fourth, seventh and so on. 1234567
    // then reverses to "1,234,567". The longest result needs 27 bytes with its NUL.
    if (withCommas && digits > 0 && digits % 3 == 0) buffer[n++] = ',';
    buffer[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
    ++digits;
  } while (value != 0);
  for (std::size_t i = 0; i < n / 2; ++i) std::swap(buffer[i], buffer[n - 1 - i]);
  buffer[n] = '\0';
  return buffer;
}

std::string ToUpperText(const char* text) {
  std::string upper;
  for (const char* p = text; *p != '\0';) {
    const char* next = NextChar(p);
    // Only single-byte letters are raised. A trail byte in the a..z range stays untouched.
    if (next == p + 1 && *p >= 'a' && *p <= 'z') {
      upper += static_cast<char>(*p - 'a' + 'A');
    } else {
      upper.append(p, next);
    }
    p = next;
  }
  return upper;
}

bool SameTextIgnoringCase(const char* a, const char* b) {
  auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  while (*a != '\0' || *b != '\0') {
    const char* nextA = NextChar(a);
    const char* nextB = NextChar(b);
    // Characters of different widths never match. This also stops the loop when only one text has
    // ended, because NextChar does not advance at the NUL.
    if (nextA - a != nextB - b) return false;
    if (nextA - a == 1 ? fold(*a) != fold(*b) : std::memcmp(a, b, 2) != 0) return false;
    a = nextA;
    b = nextB;
  }
  return true;
}
