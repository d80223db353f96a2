#pragma once
// Settings of a test library from environment variables named after its
// file: <prefix><NAME>_<KEY>, NAME the file name without extension in
// capitals (a.zpx with prefix "QDV_FAKE_" reads QDV_FAKE_A_REVISION). So one
// library copied under several names acts as several.
#include <windows.h>

#include <string>

// The variable of a setting of the library file fileName (a path or a name).
std::string ModuleSettingName(const char* prefix, const std::string& fileName, const char* key);
// A variable set to an empty text counts (an empty value, not the fallback).
std::string ModuleSetting(HMODULE module, const char* prefix, const char* key, const char* fallback);
// An empty or missing value gives the fallback.
int ModuleIntSetting(HMODULE module, const char* prefix, const char* key, int fallback);
