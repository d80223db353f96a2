#pragma once
// Writing a whole file so that a crash never leaves it half-written: the
// bytes go to a new file beside it, which then replaces it.
#include <string>

bool WriteFileReplacing(const char* path, const std::string& bytes);
