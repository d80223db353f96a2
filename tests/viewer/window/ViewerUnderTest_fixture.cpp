/*
 * Builds and removes the world the window tests run in. The constructor installs a copy of the
 * fake plug-in under each given name, sets the names it accepts, writes priorities 0, 1, 2 and on
 * in the given order into an ini in a temporary folder, and resets gViewer; Start then makes the
 * window. The destructor takes these back: window, pending quit message, plug-ins, window class,
 * copied files and the plug-in folder.
 */
#include "tests/viewer/window/ViewerUnderTest.h"

#include <fstream>
#include <iterator>

#include "viewer/util/win32/Process.h"
#include "viewer/win32/ViewerWindow.h"

namespace {

std::string PluginFolder() { return std::string(ExeFolder()) + "\\plugin"; }

}  // namespace

ViewerUnderTest::ViewerUnderTest(const std::vector<FakeTab>& tabs)
    : fakes(QDV_FAKE_PLUGIN_DIR, PluginFolder()), settings((files / "zorve.ini").c_str(), true) {
  int priority = 0;
  for (const FakeTab& tab : tabs) {
    installed_.push_back(fakes.Install(tab.file, tab.variant));
    fakes.Set(tab.file, "ACCEPT", tab.accept.c_str());
    settings.WriteInt(tab.file.c_str(), "Priority", priority++);
  }
  gViewer = ViewerState();
  gViewer.instance = GetModuleHandleA(nullptr);
}

ViewerUnderTest::~ViewerUnderTest() {
  DestroyWindow(gViewer.window);
  // The window's end posts WM_QUIT, which would end the next modal loop.
  MSG quit;
  while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  PluginManager::UnloadAll();
  UnregisterClassA(kViewerWindowClass, gViewer.instance);
  for (const std::string& path : installed_) DeleteFileA(path.c_str());
  RemoveDirectoryA(PluginFolder().c_str());
}

bool ViewerUnderTest::Start() { return CreateViewerWindow(gViewer.instance) != nullptr; }

std::string ViewerUnderTest::FlushedIni() {
  settings.Flush();
  std::ifstream in(files / "zorve.ini", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ViewerUnderTest::Command(int id) { SendMessageA(gViewer.window, WM_COMMAND, id, 0); }
