#pragma once
// One statement of an event script file, taken apart. Statements come from
// FileReader::ReadString(';', plain), so blanks, comments and line ends are
// gone already. Names match exactly; the forms with arguments are
// Name(arguments), and every argument that lacks its closing quote, comma or
// bracket runs to the end of the statement.
//
//   StartRightPic  StartLeftPic          the picture slides in
//   ActiveRightPic ActiveLeftPic         full brightness
//   InactiveRightPic InactiveLeftPic     dimmed and moved back
//   "text           (closing quote optional; \n is a line break)
//   Wait  Wait(n)   the button, or n frames (0: the button)
//   End
//   SetRightPic("file"[,true])  SetLeftPic(...)   picture, mirrored by "true"
//   SetFont("face")
//   SetColor(#top,#bottom,#outline)
//
// Anything else, and a picture name that is not a plain file name, is
// ignored (kIgnored).
#include <cstdint>
#include <string>

enum class EventOp {
  kIgnored,
  kStartPicture,
  kActivatePicture,
  kDeactivatePicture,
  kText,
  kWait,
  kEnd,
  kSetPicture,
  kSetFont,
  kSetColor,
};

struct EventStatement {
  EventOp op = EventOp::kIgnored;
  bool right = false;  // the picture forms: the right picture, else the left
  std::string text;    // message text (line breaks as LF), picture file or font face
  bool mirror = false;
  std::uint32_t colours[3] = {0, 0, 0};  // top, bottom, outline as written
  int frames = -1;                       // a wait: frames, or -1 for the button
};

EventStatement ParseEventStatement(const std::string& statement);

// 0 unless text starts with '#'; then every hex digit after it shifts the
// value 4 bits up and adds itself, other characters skipped.
std::uint32_t ParseHexColor(const std::string& text);
// Every decimal digit of text, other characters skipped; the value stops at
// the largest int instead of overflowing.
int ParseDecimal(const std::string& text);
// A picture name without "..", ':' or a leading '\' or '/', and not empty:
// it stays inside the folder of the event pictures.
bool IsPlainPictureName(const std::string& name);
