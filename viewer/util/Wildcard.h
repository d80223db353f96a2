#pragma once
// CP932 wildcard tests of folder scans: '*' any run of characters, '?' one
// character (a double-byte character counts as one); case-sensitive.
#include <string>
#include <vector>

bool WildcardMatch(const char* pattern, const char* text);
// True when a pattern is "*.*" or "*" (every name) or matches the name.
bool MatchesAnyPattern(const char* name, const std::vector<std::string>& patterns);
