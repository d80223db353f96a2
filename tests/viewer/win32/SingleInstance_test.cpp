// Finding the running viewer: by its mutex and its window class.
#include "viewer/win32/SingleInstance.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The process id keeps the mutex and class names from clashing with other runs.
std::string UniqueName(const char* what) {
  return std::string("QDV_") + what + "_" + std::to_string(GetCurrentProcessId());
}

TEST(SingleInstance, TheFirstStartTakesTheName) {
  std::string name = UniqueName("First");
  // With no holder, FindRunningViewer returns null and keeps the mutex it created open, so
  // OpenMutexA below finds it.
  EXPECT_EQ(FindRunningViewer(name.c_str(), 1000), nullptr);
  HANDLE held = OpenMutexA(SYNCHRONIZE, FALSE, name.c_str());
  EXPECT_NE(held, nullptr);
  CloseHandle(held);
}

TEST(SingleInstance, ASquattedNameWithoutAWindowIsRunAsTheFirst) {
  std::string name = UniqueName("Squat");
  // This test holds the mutex but makes no window of that class, so the call waits up to the 300
  // ms it was given and then treats itself as the first.
  HANDLE squatter = CreateMutexA(nullptr, TRUE, name.c_str());
  DWORD start = GetTickCount();
  EXPECT_EQ(FindRunningViewer(name.c_str(), 300), nullptr);
  EXPECT_GE(GetTickCount() - start, 250u);  // it gave a starting first instance a moment
  CloseHandle(squatter);
  // The name stays taken by this instance for later starts.
  HANDLE held = OpenMutexA(SYNCHRONIZE, FALSE, name.c_str());
  EXPECT_NE(held, nullptr);
  CloseHandle(held);
}

TEST(SingleInstance, AWindowOfTheClassIsTheRunningViewer) {
  std::string name = UniqueName("Running");
  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = name.c_str();
  ASSERT_TRUE(RegisterClassA(&windowClass));
  HANDLE first = CreateMutexA(nullptr, TRUE, name.c_str());
  HWND window = CreateWindowA(name.c_str(), "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  // A wait of 0 is enough, because the window already exists when the call looks for it.
  EXPECT_EQ(FindRunningViewer(name.c_str(), 0), window);
  DestroyWindow(window);
  CloseHandle(first);
  UnregisterClassA(name.c_str(), GetModuleHandleA(nullptr));
}

}  // namespace
