/*
 * Implements the registry key holder and the viewer's registration with the update-check tool.
 * RegKey keeps at most one open key. Open and Create close the held key first, widen the sub-path
 * with FullPath, and keep the new handle through Kept only on success. RegisterForUpdateCheck
 * reuses one RegKey for three keys in turn. It opens the shared key only to learn that it exists,
 * then creates the maker's key and the program's key below it, writing each key's values before
 * the next one is created.
 */
#include "viewer/win32/UpdateRegistration.h"

#include <string>

#include "viewer/MakerAddresses.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

namespace {

constexpr char kSharedKey[] = "Pollvex";

// Prefixes "Software\" unless it is already there. The prefix is 9 characters (sizeof kSoftware -
// 1 drops the NUL). Example: "X\Y" becomes "Software\X\Y", while "SOFTWARE\X\Y" is returned
// unchanged.
std::string FullPath(const char* subPath) {
  constexpr char kSoftware[] = "Software\\";
  std::string path(subPath);
  bool prefixed = path.size() >= sizeof kSoftware - 1 &&
                  SameTextIgnoringCase(path.substr(0, sizeof kSoftware - 1).c_str(), kSoftware);
  return prefixed ? path : kSoftware + path;
}

}  // namespace

bool RegKey::Open(const char* subPath, HKEY root) {
  Close();
  return Kept(RegOpenKeyExA(root, FullPath(subPath).c_str(), 0, KEY_READ, &key_));
}

bool RegKey::Create(const char* subPath, HKEY root) {
  Close();
  return Kept(
      RegCreateKeyExA(root, FullPath(subPath).c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr));
}

// On failure the handle is cleared, so Close and the destructor never pass RegCloseKey a handle
// that was not opened.
bool RegKey::Kept(LONG status) {
  if (status == ERROR_SUCCESS) return true;
  key_ = nullptr;
  return false;
}

void RegKey::Close() {
  if (!key_) return;
  RegCloseKey(key_);
  key_ = nullptr;
}

bool RegKey::SetDword(const char* name, std::uint32_t value) {
  DWORD data = value;
  return RegSetValueExA(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data) == ERROR_SUCCESS;
}

bool RegKey::SetString(const char* name, const char* text) {
  return RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                        static_cast<DWORD>(std::string(text).size() + 1)) == ERROR_SUCCESS;
}

bool RegisterForUpdateCheck(const char* distinctName, const char* displayName, std::uint32_t build, bool withFilePath) {
  const MakerAddresses& maker = gMakerAddresses;
  RegKey key;
  // Without the tool's key there is no tool to register with.
  if (!key.Open(kSharedKey, HKEY_CURRENT_USER)) return true;
  const std::string makerPath = std::string(kSharedKey) + "\\" + maker.registryKey;
  if (!key.Create(makerPath.c_str(), HKEY_CURRENT_USER) || !key.SetString("Author", "qorvix") ||
      !key.SetString("InfoURL", maker.updateInfoUrl.c_str()) || !key.SetString("DisplayHost", maker.host.c_str())) {
    return false;
  }
  // The program's key is named after distinctName, so each distinct name gets its own sub-key of
  // the maker's key.
  const std::string programPath = makerPath + "\\" + distinctName;
  if (!key.Create(programPath.c_str(), HKEY_CURRENT_USER) || !key.SetDword("Build", build) ||
      !key.SetString("DistinctName", distinctName) || !key.SetString("DisplayName", displayName)) {
    return false;
  }
  if (withFilePath) {
    char path[kMaxPath] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // A path cut to fit the buffer would name another file.
    if (length == 0 || length >= sizeof path || !key.SetString("FilePath", path)) return false;
  }
  return true;
}
