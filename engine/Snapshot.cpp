/*
 * Finds where screenshot numbering continues and saves the back buffer as numbered bitmaps. Init
 * scans the folder once, and NextSnapshotNumber takes one past the highest ss-number found there.
 * Save then moves past any file already present at that number, writes the bitmap and advances
 * next_. Init must run first: while folder_ is empty, Save does nothing.
 */
#include "engine/Snapshot.h"

#include <climits>

#include "engine/GraphicsDevice.h"
#include "engine/HostFolders.h"
#include "engine/TextTokens.h"

namespace {

bool SameLetters(char a, char b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return lower(a) == lower(b);
}

bool HasAffix(const std::string& name, std::size_t at, const char* affix) {
  for (std::size_t i = 0; affix[i] != '\0'; ++i)
    if (at + i >= name.size() || !SameLetters(name[at + i], affix[i])) return false;
  return true;
}

// The number of a screenshot's file name, or -1 for any other name.
int ScreenshotNumber(const std::string& name) {
  constexpr std::size_t kMaxDigits = 9;  // keeps the number inside an int
  // Sizes 7 to 15 allow 1 to 9 digits between "ss" and ".bmp"; for example "ss0012.bmp" has 10
  // characters, its digits run from index 2 to 5, and it gives 12.
  if (name.size() < 7 || name.size() > 6 + kMaxDigits || !HasAffix(name, 0, "ss") ||
      !HasAffix(name, name.size() - 4, ".bmp"))
    return -1;
  int number = 0;
  for (std::size_t i = 2; i + 4 < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    number = number * 10 + (name[i] - '0');
  }
  return number;
}

}  // namespace

int NextSnapshotNumber(const std::string& folder, const NameSet& paths) {
  const std::string prefix = folder + "\\";
  int next = 0;
  for (const std::string& path : paths) {
    // Only paths that begin with the folder and a backslash count; this prefix test is
    // case-sensitive, while the name after it is matched ignoring case.
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    std::string name = path.substr(prefix.size());
    if (name.find_first_of("\\/") != std::string::npos) continue;  // in a sub-folder
    int number = ScreenshotNumber(name);
    // Checking number < INT_MAX keeps number + 1 from overflowing; files ss0003.bmp and ss0009.bmp
    // give a next number of 10.
    if (number >= 0 && number < INT_MAX && number + 1 > next) next = number + 1;
  }
  return next;
}

std::string SnapshotPath(const std::string& folder, int number) {
  // Padding is to 4 digits, so number 7 gives folder\ss0007.bmp.
  return folder + "\\ss" + FormatZeroPadded(number, 4) + ".bmp";
}

void Snapshot::Init(const std::string& folder) {
  folder_ = folder;
  CreateHostFolder(folder_);
  NameSet paths;
  ScanDiskFolder(folder_, paths);
  next_ = NextSnapshotNumber(folder_, paths);
}

void Snapshot::Save() {
  RenderDevice* device = CurrentRenderDevice();
  if (folder_.empty() || device == nullptr) return;
  // Files that appeared after Init (saved by other means, say) are stepped over by raising next_
  // until the path is free or next_ reaches INT_MAX.
  std::string path = SnapshotPath(folder_, next_);
  while (HostFileExists(path) && next_ < INT_MAX) path = SnapshotPath(folder_, ++next_);
  device->SaveBackBufferBmp(path);
  // The number is used up even if the save failed; at INT_MAX it stays put instead of overflowing.
  if (next_ < INT_MAX) ++next_;
}
