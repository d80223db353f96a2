/*
 * Checks the list row that ReplayListEntry builds from a record and the order SortReplayRows gives
 * for each key. Each entry comes from a record filled in memory and never saved, so only the
 * entry's formatting and comparisons are tested.
 */
#include "frontend/ReplayListEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/ReplayFile.h"
#include "tests/frontend/ReplayFixture.h"

namespace {

// The path is kept as given. The sort test passes one letter per entry, so the sorted paths spell
// out the order.
ReplayListEntry EntryOf(const std::string& path, const ReplayFields& fields) {
  ReplayFile replay(ReplayFile::kWrite);
  FillReplay(replay, fields);
  return ReplayListEntry(path, replay);
}

TEST(ReplayListEntryTest, LinesPadTheNameAndScoresAndCutLongNamesOnACharacter) {
  // The stage reads area-(row+1)-(column+1), so area 2, column 5, row 1 gives 2-2-6, and the last
  // case shows the +1 does not wrap at 32 bits. The name is cut or padded to ten bytes, the year
  // is padded to four digits (800 gives 0800) and the special score to at least two (5 gives 05).
  const struct {
    ReplayFields fields;
    std::string line;
  } cases[] = {
      {{"Bob", 2006, 3, 9, 123, 5, 2, 5, 1, ""}, "Bob         2006/03/09  2-2-6       123      05"},
      {{"", 800, 12, 31, 0, 100, 0, 0, 0, ""}, "            0800/12/31  0-1-1         0      100"},
      {{std::string(40, 'N'), 2024, 1, 2, 3000000000u, 0, 7, 3, 0, ""},
       "NNNNNNNNNN  2024/01/02  7-1-4  3000000000      00"},
      // A double-byte character that would straddle the tenth byte is left out.
      {{"ABCDEFGHI\x82\xA0xyz", 2024, 1, 2, 1, 1, 1, 0, 0, ""}, "ABCDEFGHI   2024/01/02  1-1-1         1      01"},
      {{"ABCDEFGH\x82\xA0xyz", 2024, 1, 2, 1, 1, 1, 0, 0, ""}, "ABCDEFGH\x82\xA0  2024/01/02  1-1-1         1      01"},
      {{"A", 2024, 1, 2, 1, 4294967295u, 4294967295u, 4294967295u, 4294967295u, ""},
       "A           2024/01/02  4294967295-4294967296-4294967296         1      4294967295"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.line, EntryOf("p", c.fields).Line());
}

TEST(ReplayListEntryTest, EachKeySortsAscendingByUnsignedBytesOrUnsignedNumbers) {
  const ReplayFields fields[] = {
      {"AB", 2006, 11, 1, 3000000000u, 7, 10, 0, 0, ""},  // a
      {"ABC", 10000, 1, 1, 5, 100, 2, 0, 0, ""},          // b
      {"\x82\xA0", 2006, 3, 9, 123, 0, 2, 1, 0, ""},      // c
      {"Z", 999, 12, 31, 2147483648u, 2, 2, 0, 1, ""},    // d
  };
  // Traced: 'AB' < 'ABC' < 'Z' < a 0x82 byte. 3000000000 sorts after 2147483648 only when scores
  // compare unsigned. Special compares as a number: 100 comes after 7, where text order would put
  // it before 2.
  const struct {
    int key;
    std::string order;
  } cases[] = {
      {ReplayListEntry::kName, "abdc"},   // a prefix first; 0x82 after 'Z'
      {ReplayListEntry::kDate, "dbca"},   // as text: "0999", then "10000" before "2006"
      {ReplayListEntry::kStage, "abcd"},  // as text: "10-1-1" before "2-1-1"
      {ReplayListEntry::kScore, "bcda"},  // above 2^31 last
      {ReplayListEntry::kSpecial, "cdab"},
  };
  for (const auto& c : cases) {
    ReplayRows rows;
    // The list is rebuilt for every case, so each key sorts the same starting order a, b, c, d.
    for (int i = 0; i < 4; ++i) rows.emplace_back(new ReplayListEntry(EntryOf(std::string(1, 'a' + i), fields[i])));
    SortReplayRows(rows, c.key);
    std::string order;
    for (const Handle<ReplayListEntry>& row : rows) order += row->path;
    EXPECT_EQ(c.order, order) << "key " << c.key;
  }
}

}  // namespace
