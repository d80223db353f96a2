#pragma once
// The game's text files from the repository's UTF-8 sources: CP932 bytes with
// CR LF line ends, whatever line ends the source had, so that no checkout
// can change what the game reads.
#include <string>

// Throws std::runtime_error naming the byte offset of the first character
// that CP932 lacks (or of bytes that are not UTF-8).
std::string Cp932WithCrLf(const std::string& utf8);

// The conversion alone, by the platform's own tables (iconv on the host,
// Cp932Convert.cpp; the Windows code page, win32/Cp932Convert.cpp, for tests
// that make the game's texts on Windows); throws as above.
std::string Cp932Of(const std::string& utf8);
