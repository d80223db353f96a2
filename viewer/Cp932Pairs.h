#pragma once
// Stepping through outside CP932 text strictly: a lead byte starts a
// double-byte character only when a valid trail byte (0x40-0xFC but 0x7F)
// follows it, so a quote, separator or line break after a stray lead byte is
// still seen for what it is.
#include <cstddef>
#include <string>

// 2 for a valid double-byte character at index, else 1.
std::size_t PairedCharLength(const std::string& text, std::size_t index);
