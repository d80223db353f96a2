#include "viewer/util/Wildcard.h"

#include "viewer/util/Cp932.h"

bool WildcardMatch(const char* pattern, const char* text) {
  // Greedy walk that returns to the last '*' on a mismatch: the same answers
  // as trying every split, without its exponential cost.
  const char* starPattern = nullptr;
  const char* starText = nullptr;
  while (*text != '\0') {
    if (*pattern == '*') {
      starPattern = ++pattern;
      starText = text;
    } else if (*pattern != '\0' && (*pattern == '?' || CharCode(pattern) == CharCode(text))) {
      pattern = NextChar(pattern);
      text = NextChar(text);
    } else if (starPattern) {
      pattern = starPattern;
      text = starText = NextChar(starText);
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

bool MatchesAnyPattern(const char* name, const std::vector<std::string>& patterns) {
  for (const std::string& pattern : patterns) {
    if (pattern == "*.*" || pattern == "*" || WildcardMatch(pattern.c_str(), name)) return true;
  }
  return false;
}
