/*
 * Windows side of the profile functions: each call hands straight to the private-profile API, and
 * ProgramFolder answers ExeFolder's folder.
 */
#include "viewer/util/IniProfile.h"

#include <windows.h>

#include "viewer/util/win32/Process.h"

int ProfileInt(const char* section, const char* key, int fallback, const char* path) {
  return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, path));
}

void ProfileText(const char* section, const char* key, const char* fallback, char* buffer, std::size_t size,
                 const char* path) {
  GetPrivateProfileStringA(section, key, fallback, buffer, static_cast<DWORD>(size), path);
}

void WriteProfileText(const char* section, const char* key, const char* text, const char* path) {
  WritePrivateProfileStringA(section, key, text, path);
}

std::string ProgramFolder() { return ExeFolder(); }
