#pragma once
// The filter of the viewer's open dialog, built from every plug-in's file
// patterns (and the archive patterns): "all supported files" with each
// distinct pattern, then each distinct filter, then "all files".
#include <string>
#include <vector>

struct FilterEntry {
  std::string pattern;  // wildcards separated by ';'
  std::string description;
};

// Description and pattern texts, each followed by its NUL, and a final NUL.
std::string BuildOpenFilter(const std::vector<FilterEntry>& entries);
