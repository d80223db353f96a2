// What a rename may do, and the text a second start hands over.
#include "viewer/RenameRules.h"

#include <gtest/gtest.h>

#include <string>

#include "viewer/Handover.h"

namespace {

TEST(RenameRules, NewNamesStayInTheFilesFolder) {
  struct Case {
    std::string name;
    NewNameCheck check;
    const char* newPath;
    const char* oldPath = "C:\\replays\\a.rpy";
  } cases[] = {
      {"b.rpy", NewNameCheck::kOk, "C:\\replays\\b.rpy"},
      {"表.rpy", NewNameCheck::kOk, "C:\\replays\\表.rpy"},  // trail byte 0x5C
      {"A.RPY", NewNameCheck::kUnchanged, "C:\\replays\\A.RPY"},
      {"a.rpy", NewNameCheck::kUnchanged, "C:\\replays\\a.rpy"},
      {"", NewNameCheck::kBadName, nullptr},
      {".", NewNameCheck::kBadName, nullptr},
      {"..", NewNameCheck::kBadName, nullptr},
      {"..\\b.rpy", NewNameCheck::kBadName, nullptr},
      {"sub/b.rpy", NewNameCheck::kBadName, nullptr},
      {"D:b.rpy", NewNameCheck::kBadName, nullptr},
      {"b\trpy", NewNameCheck::kBadName, nullptr},
      {std::string("b\0c", 3), NewNameCheck::kBadName, nullptr},
      {"\x81\\b", NewNameCheck::kOk, "C:\\replays\\\x81\\b"},  // 0x81 0x5C is one character
      {"\x81:b", NewNameCheck::kBadName, nullptr},             // 0x3A is no trail byte
      {"..b", NewNameCheck::kOk, "C:\\replays\\..b"},
      // A path keeps to the folder it names, also one with no folder part
      // ("a.rpy", as a command line may give it): never the root.
      {"b.rpy", NewNameCheck::kOk, "b.rpy", "a.rpy"},
      {"a.rpy", NewNameCheck::kUnchanged, "a.rpy", "a.rpy"},
      {"b.rpy", NewNameCheck::kOk, "\\b.rpy", "\\a.rpy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.oldPath) + " -> " + c.name);
    std::string newPath;
    EXPECT_EQ(CheckNewFileName(c.oldPath, c.name, newPath), c.check);
    if (c.newPath) {
      EXPECT_EQ(newPath, c.newPath);
    }
  }
}

TEST(RenameRules, PathsMustFitTheirBuffer) {
  std::string folder = "C:\\" + std::string(400, 'd');
  std::string newPath;
  EXPECT_EQ(CheckNewFileName(folder + "\\a", std::string(510 - folder.size(), 'n'), newPath), NewNameCheck::kOk);
  EXPECT_EQ(newPath.size(), 511u);
  EXPECT_EQ(CheckNewFileName(folder + "\\a", std::string(511 - folder.size(), 'n'), newPath), NewNameCheck::kTooLong);
  EXPECT_EQ(CheckNewFileName("C:\\a", std::string(600, 'n'), newPath), NewNameCheck::kTooLong);
}

TEST(Handover, TextUpToItsNulWithinTheGivenSize) {
  std::string text;
  EXPECT_TRUE(HandoverText("C:\\a b\0junk", 11, text));
  EXPECT_EQ(text, "C:\\a b");
  // No NUL within the size: the bytes given, no further.
  const char unterminated[4] = {'a', 'b', 'c', 'd'};
  EXPECT_TRUE(HandoverText(unterminated, 3, text));
  EXPECT_EQ(text, "abc");
  EXPECT_FALSE(HandoverText(nullptr, 5, text));
  EXPECT_FALSE(HandoverText("x", 0, text));
  EXPECT_FALSE(HandoverText("\0x", 2, text));
  std::string huge(kMaxHandoverBytes + 1, 'p');
  EXPECT_FALSE(HandoverText(huge.data(), huge.size(), text));
  EXPECT_TRUE(HandoverText(huge.data(), kMaxHandoverBytes, text));
}

}  // namespace
