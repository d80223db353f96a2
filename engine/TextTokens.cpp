#include "engine/TextTokens.h"

namespace {

constexpr std::uint8_t kCr = '\r';
constexpr std::uint8_t kLf = '\n';

// Comment state shared by both readers. prev is the byte examined before the
// current one, so "/*/" opens and at once closes a block comment.
struct CommentState {
  bool line = false;
  bool block = false;

  bool IsOpen() const { return line || block; }
  // Inside a comment: looks only for its end.
  void LookForEnd(std::uint8_t prev, std::uint8_t c) {
    if (line && prev == kCr && c == kLf)
      line = false;
    else if (block && prev == '*' && c == '/')
      block = false;
  }
  // Outside a comment: opens one at "//" or "/*".
  bool TryOpen(std::uint8_t prev, std::uint8_t c) {
    if (prev != '/' || (c != '/' && c != '*')) return false;
    (c == '/' ? line : block) = true;
    return true;
  }
};

bool IsBlank(std::uint8_t c) { return c == ' ' || c == '\t'; }

void DropLast(std::string& text) {
  if (!text.empty()) text.pop_back();
}

}  // namespace

int ReadIntToken(ByteSource& source, int& out, std::uint8_t delimiter) {
  std::uint32_t value = 0;
  bool negative = false;
  CommentState comment;
  std::uint8_t prev = 0, c = 0;
  int result = 1;
  if (source.ReadByte(c) == 0) {
    for (;;) {
      if (c == delimiter) {  // ends the token even inside a comment
        result = 0;
        break;
      }
      if (comment.IsOpen()) {
        comment.LookForEnd(prev, c);
      } else {
        if (c >= '0' && c <= '9')
          value = value * 10u + (c - '0');
        else if (c == '-')
          negative = true;
        comment.TryOpen(prev, c);
      }
      prev = c;
      if (source.ReadByte(c) != 0) break;
    }
  }
  out = static_cast<int>(negative ? 0u - value : value);
  return result;
}

int ReadStringToken(ByteSource& source, std::string& out, std::uint8_t delimiter, bool quoted) {
  out.clear();
  CommentState comment;
  bool inQuotes = false;
  std::uint8_t prev = 0, c = 0;
  if (source.ReadByte(c) != 0) return 1;
  for (;;) {
    if (comment.IsOpen()) {
      comment.LookForEnd(prev, c);
    } else if (inQuotes) {
      if (c == '"')
        inQuotes = false;
      else if (!IsBlank(c))
        out.push_back(static_cast<char>(c));
    } else if (c == delimiter) {
      return 0;
    } else if (comment.TryOpen(prev, c)) {
      if (!quoted) DropLast(out);  // the '/' that opened it
    } else if (quoted) {
      inQuotes = c == '"';
    } else if (prev == kCr && c == kLf) {
      DropLast(out);  // the CR of a line end
    } else if (!IsBlank(c)) {
      out.push_back(static_cast<char>(c));
    }
    prev = c;
    if (source.ReadByte(c) != 0) return 1;
  }
}

std::string FormatZeroPadded(int value, int width) {
  std::string digits = std::to_string(value);
  std::string sign;
  if (value < 0) {
    sign = "-";
    digits.erase(0, 1);
  }
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return sign + digits;
}
