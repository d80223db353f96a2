#pragma once
// CP932 character stepping: a lead byte (0x81-0x9F, 0xE0-0xFC) and the byte
// after it form one character; every other byte is a character of its own.
#include <cstddef>
#include <cstdint>

bool IsLeadByte(unsigned char byte);

// The next character: the same position at the NUL, two bytes on after a
// lead byte that a non-NUL byte follows, else one byte on.
const char* NextChar(const char* position);

// lead << 8 | trail for a double-byte character, else the byte.
std::uint32_t CharCode(const char* position);

// Kind of the byte at index, found by walking from the start of text:
// 0 single byte, 1 lead byte, 2 trail byte; 0 at or past the end.
int CharKindAt(const char* text, std::size_t index);

// Copies as much of src as fits in capacity bytes with a NUL, never cutting a
// double-byte character in half; answers the bytes copied. Every fixed field
// that is filled from outside goes through this.
std::size_t CopyText(char* dst, std::size_t capacity, const char* src);

template <std::size_t N> std::size_t CopyText(char (&dst)[N], const char* src) { return CopyText(dst, N, src); }
