/*
 * Checks the process helpers: ExeFolder returns the executable's folder and makes it the current
 * directory, IsSecondInstance tells whether a named mutex was already made, and gMainWindow starts
 * as the desktop window.
 */
#include "viewer/util/win32/Process.h"

#include <gtest/gtest.h>

#include <string>

#include "viewer/util/PathText.h"

TEST(Process, ExeFolderNamesTheProgramsFolderAndMakesItCurrent) {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  // The current directory is moved away first, so the later check shows that ExeFolder changed it.
  SetCurrentDirectoryA(temp);
  EXPECT_EQ(ExeFolder(), PathDirectory(exe));
  char current[MAX_PATH];
  GetCurrentDirectoryA(sizeof current, current);
  EXPECT_EQ(std::string(current), PathDirectory(exe));
}

TEST(Process, SecondInstanceSeesTheFirstsMutex) {
  std::string name = "QdvTestInstance" + std::to_string(GetCurrentProcessId());
  // 1 is a marker that shows whether the call wrote the window.
  HWND window = reinterpret_cast<HWND>(1);
  EXPECT_FALSE(IsSecondInstance(name.c_str(), &window));
  EXPECT_EQ(window, reinterpret_cast<HWND>(1));  // untouched by the first instance
  EXPECT_TRUE(IsSecondInstance(name.c_str(), &window));
  EXPECT_EQ(window, nullptr);  // no window of that class
  EXPECT_TRUE(IsSecondInstance(name.c_str(), nullptr));
}

TEST(Process, MainWindowStartsAsTheDesktop) { EXPECT_EQ(gMainWindow, GetDesktopWindow()); }
