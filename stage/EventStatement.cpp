/*
 * Splits one event statement into an EventStatement. A leading quote makes a message, and an exact
 * name from the plain table makes a bare command. Otherwise the text before '(' is looked up in
 * the table of forms, whose arguments ParseArguments reads with Slice. The numeric and name
 * helpers check and convert those arguments.
 */
#include "stage/EventStatement.h"

#include <climits>

#include "engine/TtfRaster.h"

namespace {

// Maps a statement name to its operation and to the picture it affects.
struct NamedOp {
  const char* name;
  EventOp op;
  bool right;
};

// These names are matched against the whole statement first, so a bare Wait keeps the default
// frames of -1.
const NamedOp kPlainStatements[] = {
    {"StartRightPic", EventOp::kStartPicture, true},
    {"StartLeftPic", EventOp::kStartPicture, false},
    {"ActiveRightPic", EventOp::kActivatePicture, true},
    {"ActiveLeftPic", EventOp::kActivatePicture, false},
    {"InactiveRightPic", EventOp::kDeactivatePicture, true},
    {"InactiveLeftPic", EventOp::kDeactivatePicture, false},
    {"Wait", EventOp::kWait, false},
    {"End", EventOp::kEnd, false},
};

const NamedOp kFormsWithArguments[] = {
    {"SetRightPic", EventOp::kSetPicture, true},
    {"SetLeftPic", EventOp::kSetPicture, false},
    {"SetFont", EventOp::kSetFont, false},
    {"SetColor", EventOp::kSetColor, false},
    {"Wait", EventOp::kWait, false},
};

// The text from `from` up to the first `stop` (or the end); at points past
// the stop, or at the end when there is none.
std::string Slice(const std::string& s, std::size_t from, char stop, std::size_t& at) {
  // Clamping from keeps substr in range when an earlier slice has already reached the end.
  if (from > s.size()) from = s.size();
  // For SetFont("Arial") from 9, the slice is Arial and at ends at 15, past the closing quote.
  at = s.find(stop, from);
  if (at == std::string::npos) at = s.size();
  std::string part = s.substr(from, at - from);
  if (at < s.size()) ++at;
  return part;
}

// Backslash and n make a line break; double-byte characters are stepped
// over whole, so that a trail byte 0x5C is never taken for a backslash.
std::string MessageText(const std::string& raw) {
  std::string text;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(raw[i]);
    // A backslash not followed by n is kept as it is.
    if (IsLeadByte(byte) && i + 1 < raw.size()) {
      text += raw.substr(i++, 2);
    } else if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += raw[i];
    }
  }
  return text;
}

void ParseArguments(EventStatement& s, const std::string& statement, std::size_t bracket) {
  std::size_t at = 0;
  switch (s.op) {
    case EventOp::kSetPicture: {
      // One character (the opening quote) is skipped before the name.
      s.text = Slice(statement, bracket + 2, '"', at);
      // For SetRightPic("a.png",true), the name slice leaves at on the comma, so the mirror slice
      // reads true.
      if (at < statement.size() && statement[at] == ',') s.mirror = Slice(statement, at + 1, ')', at) == "true";
      if (!IsPlainPictureName(s.text)) s.op = EventOp::kIgnored;
      break;
    }
    case EventOp::kSetFont: s.text = Slice(statement, bracket + 2, '"', at); break;
    case EventOp::kSetColor:
      // Each slice continues where the last one stopped; if a comma is missing, that slice runs to
      // the end and the later colours read as empty, giving 0.
      at = bracket + 1;
      s.colours[0] = ParseHexColor(Slice(statement, at, ',', at));
      s.colours[1] = ParseHexColor(Slice(statement, at, ',', at));
      s.colours[2] = ParseHexColor(Slice(statement, at, ')', at));
      break;
    case EventOp::kWait: {
      const int frames = ParseDecimal(Slice(statement, bracket + 1, ')', at));
      // Wait(30) gives 30 frames; Wait(0), or no digits at all, gives -1, the button.
      s.frames = frames == 0 ? -1 : frames;
      break;
    }
    default: break;
  }
}

}  // namespace

EventStatement ParseEventStatement(const std::string& statement) {
  EventStatement s;
  if (!statement.empty() && statement[0] == '"') {
    std::size_t at = 0;
    s.op = EventOp::kText;
    s.text = MessageText(Slice(statement, 1, '"', at));
    return s;
  }
  for (const NamedOp& plain : kPlainStatements) {
    if (statement == plain.name) {
      s.op = plain.op;
      s.right = plain.right;
      return s;
    }
  }
  const std::size_t bracket = statement.find('(');
  // Without a bracket, or with an unknown name, the statement keeps the default kIgnored.
  if (bracket == std::string::npos) return s;
  const std::string name = statement.substr(0, bracket);
  for (const NamedOp& form : kFormsWithArguments) {
    if (name == form.name) {
      s.op = form.op;
      s.right = form.right;
      ParseArguments(s, statement, bracket);
      break;
    }
  }
  return s;
}

std::uint32_t ParseHexColor(const std::string& text) {
  if (text.empty() || text[0] != '#') return 0;
  std::uint32_t value = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    // Digits shift in from the right, so "#80FF00" gives 0x80FF00, and more than eight digits keep
    // only the last eight.
    if (digit >= 0) value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return value;
}

int ParseDecimal(const std::string& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    const int digit = c - '0';
    // The test is true exactly when value·10 + digit would pass INT_MAX, so once the value reaches
    // INT_MAX it stays there.
    value = value > (INT_MAX - digit) / 10 ? INT_MAX : value * 10 + digit;
  }
  return value;
}

bool IsPlainPictureName(const std::string& name) {
  return !name.empty() && name[0] != '\\' && name[0] != '/' && name.find("..") == std::string::npos &&
         name.find(':') == std::string::npos;
}
