// ZORVE.exe: the replay-list viewer.
#include <windows.h>

#include "viewer/ViewerSettings.h"
#include "viewer/win32/PluginManager.h"
#include "viewer/win32/ViewerWindow.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand) {
  ViewerSettings settings("zorve.ini", false);
  int result = RunViewer(instance, previous, commandLine, showCommand);
  // Every setting goes back to the ini file while the plug-in tabs that own
  // some of them still exist; then the tabs and their libraries go.
  settings.Flush();
  PluginManager::UnloadAll();
  return result;
}
