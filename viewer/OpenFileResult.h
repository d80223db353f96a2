#pragma once
// The result buffer of a multiple-selection open dialog: NUL-terminated texts
// ended by an empty one; one text is a full path, several are a folder and
// the names in it.
#include <cstddef>
#include <string>
#include <vector>

std::vector<std::string> SplitOpenFileResult(const char* result, std::size_t size);
