/*
 * Reads a library's settings from environment variables named after its file, and tells a missing
 * variable apart from one set to an empty text.
 */
#include "tests/support/win32/ModuleSettings.h"

#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

std::string ModuleSettingName(const char* prefix, const std::string& fileName, const char* key) {
  return prefix + ToUpperText(FileNameOf(fileName.c_str(), false).c_str()) + "_" + key;
}

std::string ModuleSetting(HMODULE module, const char* prefix, const char* key, const char* fallback) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(module, path, sizeof path);
  std::string variable = ModuleSettingName(prefix, path, key);
  char value[1024];
  // GetEnvironmentVariableA returns 0 both for an empty variable and for a missing one, so the
  // error is cleared before the call and checked after it.
  SetLastError(ERROR_SUCCESS);
  DWORD length = GetEnvironmentVariableA(variable.c_str(), value, sizeof value);
  if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) return fallback;
  // A value of 1024 bytes or more does not fit the buffer, so the fallback is returned instead.
  return length < sizeof value ? std::string(value, length) : std::string(fallback);
}

int ModuleIntSetting(HMODULE module, const char* prefix, const char* key, int fallback) {
  std::string value = ModuleSetting(module, prefix, key, "");
  // Both a missing and an empty variable reach the fallback here, because "" is passed as the text
  // fallback.
  return value.empty() ? fallback : static_cast<int>(ParseInt64(value.c_str(), false));
}
