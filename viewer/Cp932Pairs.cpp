/*
 * Measures one CP932 character, counting a lead byte as a pair only when a valid trail byte
 * follows it.
 */
#include "viewer/Cp932Pairs.h"

#include "viewer/util/Cp932.h"

std::size_t PairedCharLength(const std::string& text, std::size_t index) {
  if (index + 1 >= text.size() || !IsLeadByte(static_cast<unsigned char>(text[index]))) return 1;
  auto trail = static_cast<unsigned char>(text[index + 1]);
  return trail >= 0x40 && trail <= 0xFC && trail != 0x7F ? 2 : 1;
}
