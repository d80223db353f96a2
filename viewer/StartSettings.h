#pragma once
// The settings the viewer reads from its ini file at start (sections Window,
// System and Update). The store keeps pointers to these fields and writes
// them back at exit, so they live as long as the program.
#include <cstdint>

#include "viewer/ViewerSettings.h"
#include "viewer/util/PathText.h"

struct WindowSettings {
  std::int32_t width = 640;
  std::int32_t height = 480;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t infoWidth = 320;
  std::int32_t infoHeight = 180;
  bool fullScreen = false;  // maximised (or minimised) when last closed
  std::int32_t lastTab = 0;
  char lastDir[kMaxPath] = {};  // folder of the open and save dialogs
  bool tabMultiLine = false;
  bool tabButton = false;
  bool readSubDir = true;  // folder scans go through every level
  bool readRecent = true;  // a tab's list is filled from its recent folders
  // Width and height as read, for "window to the start-up size".
  std::int32_t startWidth = 640;
  std::int32_t startHeight = 480;
};

// The update check's settings.
struct UpdateSettings {
  bool autoCheck = false;
  bool autoClose = false;
  bool useProxy = false;
  char proxyHost[kMaxPath] = {};
  std::int32_t proxyPort = 0;
  std::int32_t timeOutSeconds = 30;
};

extern WindowSettings gWindowSettings;
extern UpdateSettings gUpdateSettings;

// Reads both in the start-up order. Width and Height bound the ranged keys
// (the desktop size bounds Left and Top); a value outside its range becomes
// the key's default. LastDir defaults to exeFolder; TimeOut below 1 becomes 1.
void ReadStartSettings(ViewerSettings& store, WindowSettings& window, UpdateSettings& update, int desktopWidth,
                       int desktopHeight, const char* exeFolder);
