#pragma once
// The command line that a second start of the viewer hands to the running
// one (WM_COPYDATA: the text and its NUL).
#include <cstddef>
#include <string>

// The longest command line Windows passes to a program, with its NUL.
constexpr std::size_t kMaxHandoverBytes = 32768;

// The text of handed-over data: the bytes up to the first NUL within size.
// False for no data, empty data or more than kMaxHandoverBytes.
bool HandoverText(const void* data, std::size_t size, std::string& text);
