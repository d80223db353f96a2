/*
 * Converts to CP932, drops every CR, then writes each LF as CR LF.
 */
#include "tools/datagen/Cp932Text.h"

std::string Cp932WithCrLf(const std::string& utf8) {
  std::string text;
  for (char c : Cp932Of(utf8)) {
    if (c == '\r') continue;
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}
