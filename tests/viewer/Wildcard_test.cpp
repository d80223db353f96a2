/*
 * Checks WildcardMatch, where '*' takes any run, '?' takes one whole character (a CP932 pair
 * counts as one) and letters match case-sensitively. Also checks MatchesAnyPattern, which is true
 * when at least one pattern in the list matches.
 */
#include "viewer/util/Wildcard.h"

#include <gtest/gtest.h>

TEST(Wildcard, Matches) {
  struct Case {
    const char* pattern;
    const char* text;
    bool match;
  };
  const Case cases[] = {
      {"*.rpy", "a.rpy", true},
      {"*.rpy", "a.RPY", false},
      {"*.rpy", "a.rpy2", false},
      {"?", "表", true},
      {"??", "表", false},
      {"*", "", true},
      {"", "", true},
      {"", "a", false},
      {"?", "", false},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"*/*", "C:\\a.lzh/x", true},
      {"*/*", "C:\\a.lzh", false},
      {"表*", "表\\", true},
      {"*\\", "ソ", false},
      {"*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.text), c.match) << c.pattern << " / " << c.text;
  }
}

// "*.*" matches a name with no dot, and an empty list matches nothing.
TEST(Wildcard, AnyPattern) {
  EXPECT_TRUE(MatchesAnyPattern("noextension", {"*.bmp", "*.*"}));
  EXPECT_TRUE(MatchesAnyPattern("a.bmp", {"*.txt", "*.bmp"}));
  EXPECT_FALSE(MatchesAnyPattern("a.bmp", {}));
  EXPECT_FALSE(MatchesAnyPattern("a.bmp", {"*.txt"}));
}
