#pragma once
// One viewer at a time: a second start hands its command line to the running
// viewer and ends.
#include <windows.h>

// The running viewer's window, when another instance holds the mutex name.
// NULL when none runs (this process now holds the mutex), and also when the
// mutex is held but no window of that class appears within waitMs: then the
// name is squatted and this process runs as the first instance.
HWND FindRunningViewer(const char* name, DWORD waitMs);
// Brings window to the front (restored unless maximised) and, when the text
// is not empty, hands it over with WM_COPYDATA (the text and its NUL).
void HandOver(HWND window, const char* commandLine);
