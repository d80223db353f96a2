#pragma once
// Screenshots: Home saves the frame last shown as folder\ssNNNN.bmp,
// numbered on from the highest screenshot already in the folder and never
// over an existing file. Embedded in the App.
#include <string>

#include "engine/FolderListing.h"

// The number after the highest "ss" + digits + ".bmp" directly in the folder
// (paths as ScanDiskFolder gives them: folder + '\' + name; letter case
// ignored); 0 when there is none.
int NextSnapshotNumber(const std::string& folder, const NameSet& paths);
// folder\ss + the number padded to 4 digits + .bmp
std::string SnapshotPath(const std::string& folder, int number);

class Snapshot {
 public:
  Snapshot() = default;
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  virtual ~Snapshot() = default;

  // Creates the folder (relative to the current folder) and finds the
  // number to continue from.
  void Init(const std::string& folder);
  // Saves the back buffer under the next free number; a failed save is not
  // reported, and its number is used up.
  void Save();
  int Next() const { return next_; }

 private:
  std::string folder_;
  int next_ = 0;
};
