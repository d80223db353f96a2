/*
 * Builds the open dialog's filter string in three parts. First comes a combined item listing every
 * distinct pattern once. Then comes one item per distinct (pattern, description) pair, in input
 * order. Last comes the catch-all item, closed by the extra NUL that ends the list.
 */
#include "viewer/OpenFilter.h"

#include <set>
#include <utility>

namespace {

void AppendText(std::string& filter, const std::string& text) {
  filter += text;
  filter += '\0';
}

}  // namespace

std::string BuildOpenFilter(const std::vector<FilterEntry>& entries) {
  std::string allPatterns;
  std::set<std::string> seenPatterns;
  for (const FilterEntry& entry : entries) {
    // A pattern shared by several entries appears once in the combined item; e.g. patterns *.a,
    // *.b, *.a give "*.a;*.b".
    if (!seenPatterns.insert(entry.pattern).second) continue;
    if (!allPatterns.empty()) allPatterns += ';';
    allPatterns += entry.pattern;
  }
  std::string filter;
  // Without a pattern the item would hold an empty text, which ends the list.
  if (!allPatterns.empty()) {
    AppendText(filter, "全ての対応ファイル");
    AppendText(filter, allPatterns);
  }
  std::set<std::pair<std::string, std::string>> seenFilters;
  for (const FilterEntry& entry : entries) {
    if (!seenFilters.insert({entry.pattern, entry.description}).second) continue;
    AppendText(filter, entry.description);
    AppendText(filter, entry.pattern);
  }
  AppendText(filter, "全てのファイル(*.*)");
  AppendText(filter, "*.*");
  filter += '\0';
  return filter;
}
