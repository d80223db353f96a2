/*
 * Each Install copies a build of the fake plug-in into the folder and sets its NAME variable. Set
 * records every variable it sets, so that the destructor can remove them all.
 */
#include "tests/support/win32/FakePlugins.h"

#include <windows.h>

#include <utility>

#include "tests/support/win32/ModuleSettings.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

namespace {

std::string Base(const std::string& name) { return ToUpperText(FileNameOf(name.c_str(), false).c_str()); }

}  // namespace

FakePlugins::FakePlugins(std::string builds, std::string folder)
    : builds_(std::move(builds)), folder_(std::move(folder)) {
  // A folder that already exists is kept, and a failure here is not reported.
  CreateDirectoryA(folder_.c_str(), nullptr);
}

FakePlugins::~FakePlugins() {
  for (const std::string& variable : variables_) SetEnvironmentVariableA(variable.c_str(), nullptr);
}

std::string FakePlugins::Install(const std::string& name, const char* variant) {
  std::string path = folder_ + "\\" + name;
  std::string source = builds_ + "/" + variant + ".zpx";
  // FALSE lets the copy overwrite an earlier one. When the copy fails, the result is empty and no
  // variable is set.
  if (!CopyFileA(source.c_str(), path.c_str(), FALSE)) return std::string();
  Set(name, "NAME", Base(name).c_str());
  return path;
}

void FakePlugins::Set(const std::string& name, const char* key, const char* value) {
  std::string variable = ModuleSettingName("QDV_FAKE_", name, key);
  SetEnvironmentVariableA(variable.c_str(), value);
  // Setting the same key twice records it twice; removing it twice does no harm.
  variables_.push_back(variable);
}
