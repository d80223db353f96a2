/*
 * Turns replay files into list rows and orders them. LoadReplayRows loads each path with a
 * ReplayFile in read mode and keeps only those whose Load succeeds. The constructor formats the
 * name, date and stage into fixed texts. Line joins them for display, and SortReplayRows orders
 * the rows by the one key that Before compares.
 */
#include "frontend/ReplayListEntry.h"

#include <algorithm>

#include "engine/TextTokens.h"
#include "frontend/ReplayFile.h"

namespace {

// Bytes in these ranges start a two-byte character.
bool IsLeadByte(std::uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

std::string ListName(const std::string& name) {
  std::size_t end = 0;
  while (end < name.size()) {
    const std::size_t width = IsLeadByte(static_cast<std::uint8_t>(name[end])) ? 2 : 1;
    // A two-byte character that would cross kNameBytes is dropped whole: nine single bytes
    // followed by a lead byte leave end at 9, which is then padded to 10.
    if (end + width > ReplayListEntry::kNameBytes) break;
    end += width;
  }
  std::string shown = name.substr(0, std::min(end, name.size()));
  shown.resize(std::max(shown.size(), ReplayListEntry::kNameBytes), ' ');
  return shown;
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Widened first, so 0xFFFFFFFF prints 4294967296 rather than 0; row 0 and column 3 of area 2 show
// as 2-1-4.
std::string Plus1(std::uint32_t value) { return std::to_string(static_cast<std::uint64_t>(value) + 1); }

}  // namespace

ReplayListEntry::ReplayListEntry(const std::string& path, const ReplayFile& replay)
    : path(path),
      name(ListName(replay.GetName())),
      date(FormatZeroPadded(replay.year, 4) + "/" + FormatZeroPadded(replay.month, 2) + "/" +
           FormatZeroPadded(replay.day, 2)),
      stage(std::to_string(replay.area) + "-" + Plus1(replay.row) + "-" + Plus1(replay.column)),
      score(replay.score),
      special(replay.specialScore) {}

std::string ReplayListEntry::Line() const {
  const std::string specialText = std::to_string(special);
  return name + "  " + date + "  " + stage + "  " + RightAligned(std::to_string(score), 8) + "      " +
         (specialText.size() < 2 ? "0" + specialText : specialText);
}

bool ReplayListEntry::Before(const ReplayListEntry& other, int key) const {
  // std::string compares its bytes as unsigned chars.
  switch (key) {
    case kName: return name < other.name;
    case kDate: return date < other.date;
    // Stages compare as text, so 10-1-1 comes before 2-1-1.
    case kStage: return stage < other.stage;
    case kScore: return score < other.score;
    default: return special < other.special;
  }
}

ReplayRows LoadReplayRows(const std::vector<std::string>& paths) {
  ReplayRows rows;
  for (const std::string& path : paths) {
    ReplayFile replay(ReplayFile::kRead);
    if (replay.Load(path)) rows.emplace_back(new ReplayListEntry(path, replay));
  }
  return rows;
}

void SortReplayRows(ReplayRows& rows, int key) {
  // This is a stable sort, so rows with equal keys keep the order they had before the call.
  std::stable_sort(rows.begin(), rows.end(), [key](const Handle<ReplayListEntry>& a, const Handle<ReplayListEntry>& b) {
    return a->Before(*b, key);
  });
}
