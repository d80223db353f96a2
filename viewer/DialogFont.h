#pragma once
// The font of a dialog template in memory, in either of its two forms (the
// plain one and the extended one that starts 1, 0xFFFF), read and replaced
// over bytes. A template holds a font only when its style has DS_SETFONT.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct DialogFont {
  std::uint16_t pointSize = 0;
  // The extended form only; the plain form reads as normal, upright,
  // default character set.
  std::uint16_t weight = 0;
  std::uint8_t italic = 0;
  std::uint8_t charset = 1;
  std::u16string face;
};

// The font of the template in the first size bytes; nullopt when it holds
// none or does not fit in them.
std::optional<DialogFont> ReadDialogFont(const std::uint8_t* bytes, std::size_t size);

// Gives the template in the first size bytes the font (the plain form keeps
// only its size and face) and moves the items after it so that each still
// starts on a 4-byte boundary. Nothing is written past the template's end:
// when the new font takes more room than the old one, or the template holds
// no font or does not fit in size bytes, it is left as it was and the answer
// is false.
bool ReplaceDialogFont(std::uint8_t* bytes, std::size_t size, const DialogFont& font);
