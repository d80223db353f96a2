#pragma once
// A temporary ini file for the tests of settings stores: its path (no file
// there until written), its whole text written and read back.
#include <string>

#include "tests/support/TempFolder.h"

class TempIni {
 public:
  const std::string& Path() const { return path_; }
  void Write(const std::string& text) const { folder_.Write(kName, text); }
  std::string Read() const { return folder_.ReadText(kName); }

 private:
  static constexpr const char* kName = "settings.ini";
  TempFolder folder_;
  std::string path_ = folder_ / kName;
};
