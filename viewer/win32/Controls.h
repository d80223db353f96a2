#pragma once
// Small helpers over the viewer's controls and its error box.
#include <windows.h>

// The viewer's failure message: caption "エラー", OK, exclamation icon,
// owned by the main window. Answers false, which callers pass on.
bool ViewerErrorBox(const char* text);
bool ShowErrorBox(HWND owner, const char* text);

bool IsButtonChecked(HWND button);
void SetButtonChecked(HWND button, bool on);
// The leading decimal number of the window's text (0 without one).
int GetWindowInt(HWND window);
void SetWindowInt(HWND window, int value);

// The image panes' scroll step: pages of 128, thumb positions taken as they
// are, lines and everything else ignored.
int StepScrollPosition(int position, WPARAM request);

// Moves and sizes a control; show also shows it and puts it on top.
void PlaceControl(HWND window, int x, int y, int width, int height, bool show);
void ShowControl(HWND window, bool show);

struct ToolTipEntry {
  int controlId;  // a negative id ends a table
  const char* text;
};
// A tooltip window for a dialog with one tool per entry; it dies with the
// dialog.
HWND CreateToolTips(HWND dialog, HINSTANCE instance, const ToolTipEntry* entries);
