#pragma once
// A folder of copies of the test Susie plug-in (tests/plugins/susie), each set
// up through its environment variables, logging to one shared file; and
// copies of picbridge.zpx with a registry of them beside it.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempFolder.h"

class SusieStage {
 public:
  SusieStage() = default;
  SusieStage(const SusieStage&) = delete;
  SusieStage& operator=(const SusieStage&) = delete;
  // Forgets the settings it made.
  ~SusieStage();

  using Settings = std::initializer_list<std::pair<const char*, std::string>>;
  // A copy named name ("a.spi") with settings such as {"TYPE", "00AM"};
  // answers its path.
  std::string AddSpi(const std::string& name, Settings settings = {});
  // The lines logged since the last call.
  std::vector<std::string> TakeLog();

  // A copy of picbridge.zpx in folder (made when missing) with an ini file
  // holding these values as Plugin1, Plugin2, ...; answers its path.
  std::string AddPicbridge(const std::string& folder, const std::vector<std::string>& values);
  std::string IniText(const std::string& folder) const;

  const TempFolder& Folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::vector<std::string> variables_;
  std::size_t logRead_ = 0;
};
