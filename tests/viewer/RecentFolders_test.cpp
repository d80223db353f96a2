// A tab's ten recent folders.
#include "viewer/RecentFolders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Folders {
  // Zeroes the list first so unused slots read as empty, then copies entries into slots from 0.
  explicit Folders(std::vector<std::string> entries) {
    std::memset(list, 0, sizeof list);
    for (std::size_t i = 0; i < entries.size(); ++i) std::strcpy(list[i], entries[i].c_str());
  }
  // Lists the non-empty slots in order, so gaps do not show.
  std::vector<std::string> Filled() const {
    std::vector<std::string> filled;
    for (const auto& entry : list) {
      if (entry[0] != '\0') filled.push_back(entry);
    }
    return filled;
  }
  RecentFolderList list;
};

using List = std::vector<std::string>;

// Matching ignores case: adding "b" removes "B" and puts the new spelling at the front; false only
// removes the match.
TEST(RecentFolders, AddMovesToFrontOrRemoves) {
  Folders folders({"A", "B", "C"});
  AddRecentFolder(folders.list, "b", true);
  EXPECT_EQ(folders.Filled(), (List{"b", "A", "C"}));
  AddRecentFolder(folders.list, "C", false);
  EXPECT_EQ(folders.Filled(), (List{"b", "A"}));
  // The first entry itself: nothing at all changes.
  AddRecentFolder(folders.list, "B", true);
  EXPECT_EQ(folders.Filled(), (List{"b", "A"}));
}

// On the first add the second "1" goes, freeing a slot so "9" stays; on the second the full list
// drops its oldest, "9".
TEST(RecentFolders, TenEntriesDropTheOldestAndDoublesGo) {
  Folders folders({"0", "1", "2", "3", "4", "1", "6", "7", "8", "9"});
  AddRecentFolder(folders.list, "new", true);
  EXPECT_EQ(folders.Filled(), (List{"new", "0", "1", "2", "3", "4", "6", "7", "8", "9"}));
  AddRecentFolder(folders.list, "newer", true);
  EXPECT_EQ(folders.Filled(), (List{"newer", "new", "0", "1", "2", "3", "4", "6", "7", "8"}));
}

// Compacting moves filled slots to the front; adding an empty folder only compacts, and clearing
// index 10, past the last slot, changes nothing.
TEST(RecentFolders, CompactAndClear) {
  Folders folders({"", "", "", "", "", "", "", "", "", "last"});
  CompactRecentFolders(folders.list);
  EXPECT_STREQ(folders.list[0], "last");
  EXPECT_STREQ(folders.list[9], "");
  Folders gaps({"A", "", "B"});
  AddRecentFolder(gaps.list, "", true);
  EXPECT_EQ(gaps.Filled(), (List{"A", "B"}));
  EXPECT_STREQ(gaps.list[1], "B");
  ClearRecentFolder(gaps.list, 0);
  ClearRecentFolder(gaps.list, 10);
  EXPECT_EQ(gaps.Filled(), (List{"B"}));
}

// A name of kMaxPath characters leaves no room for its NUL, so it is not added at all rather than
// stored cut.
TEST(RecentFolders, AFolderTooLongToKeepIsNotCut) {
  Folders folders({"A"});
  AddRecentFolder(folders.list, std::string(kMaxPath, 'x').c_str(), true);
  EXPECT_EQ(folders.Filled(), (List{"A"}));
}

}  // namespace
