#pragma once
// Copies of the test archivers (tests/archivers) beside the running program,
// where the viewer loads archiver DLLs from, and the log of the calls they
// were given. The copies and the log go when the object goes.
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

class TestArchivers {
 public:
  // builds: the folder of the test archivers' builds.
  explicit TestArchivers(std::string builds);
  TestArchivers(const TestArchivers&) = delete;
  TestArchivers& operator=(const TestArchivers&) = delete;
  ~TestArchivers();

  // Copies a build variant of dll (such as "UnZip32.dll") into folder, by
  // default the program's own folder.
  bool Install(const char* dll, const char* variant = "full", const std::string& folder = "");
  void Remove(const char* dll);
  // The log's lines since the last call ("<prefix> <entry> <arguments>").
  std::vector<std::string> TakeLog();

 private:
  std::string builds_;
  TempFolder logFolder_;
  std::vector<std::string> installed_;
};
