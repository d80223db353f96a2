#pragma once
// Copies of the fake plug-in (tests/plugins/fake) in a plug-in folder, each
// set up through its own environment variables QDV_FAKE_<NAME>_<KEY>; the
// variables are cleared again when the object goes.
#include <string>
#include <vector>

class FakePlugins {
 public:
  // builds: the folder of the fake plug-in's builds.
  FakePlugins(std::string builds, std::string folder);
  FakePlugins(const FakePlugins&) = delete;
  FakePlugins& operator=(const FakePlugins&) = delete;
  ~FakePlugins();

  // Copies a build (variant "fake" has every export) into the folder as
  // name; its display name is its upper-case base name. Answers its path.
  std::string Install(const std::string& name, const char* variant = "fake");
  void Set(const std::string& name, const char* key, const char* value);

 private:
  std::string builds_;
  std::string folder_;
  std::vector<std::string> variables_;
};
