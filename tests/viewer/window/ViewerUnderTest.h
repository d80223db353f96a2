#pragma once
// The real main window of the viewer in this test program, with copies of the
// fake plug-in in the plug-in folder beside the program and an ini file of
// its own; everything goes again when the object goes.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/win32/FakePlugins.h"
#include "viewer/ViewerSettings.h"
#include "viewer/win32/PluginManager.h"

struct FakeTab {
  std::string file;    // such as "rpy.zpx"; its display name is "RPY"
  std::string accept;  // the names it takes
  const char* variant = "fake";
};

class ViewerUnderTest {
 public:
  // The plug-ins get priorities in this order.
  explicit ViewerUnderTest(const std::vector<FakeTab>& tabs);
  ViewerUnderTest(const ViewerUnderTest&) = delete;
  ViewerUnderTest& operator=(const ViewerUnderTest&) = delete;
  ~ViewerUnderTest();

  // Makes and shows the main window; settings may be written before.
  bool Start();
  // The ini file as the program leaves it at exit.
  std::string FlushedIni();

  // A menu or button command to the main window.
  static void Command(int id);
  static PluginTab& Tab(int tab) { return *gPluginTabs[gTabOrder[tab]]; }

  TempFolder files;
  FakePlugins fakes;
  ViewerSettings settings;

 private:
  std::vector<std::string> installed_;
};
