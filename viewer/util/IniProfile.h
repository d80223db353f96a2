#pragma once
// The private-profile calls the ini file is kept with: Windows's own on
// Windows; elsewhere a portable file with the same rules (section and key
// names without regard to case, the first match wins, a new key is appended
// to its section and a new section to the file).
#include <cstddef>
#include <string>

int ProfileInt(const char* section, const char* key, int fallback, const char* path);
// At most size - 1 bytes and a NUL; the fallback when the key is missing.
void ProfileText(const char* section, const char* key, const char* fallback, char* buffer, std::size_t size,
                 const char* path);
void WriteProfileText(const char* section, const char* key, const char* text, const char* path);
// The folder of the running program.
std::string ProgramFolder();
