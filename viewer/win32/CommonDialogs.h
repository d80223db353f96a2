#pragma once
// The open, save and font dialogs of the viewer. Filters are description and
// pattern pairs, each NUL-terminated, ended by an extra NUL. An empty folder
// or title means the system's own.
#include <windows.h>

#include <string>
#include <vector>

// The save dialog; a chosen file that exists and is not empty needs a Yes
// to the overwrite question. path is in and out (size bytes).
bool SaveFileDialog(HWND owner, char* path, DWORD size, const char* filter, const char* extension, const char* folder,
                    const char* title, DWORD filterIndex);
// True to go on writing path: no file there, an empty one, or Yes asked.
bool ConfirmOverwrite(HWND owner, const char* path);
// The open dialog with multiple selection; paths is replaced on OK only.
bool OpenFilesDialog(HWND owner, std::vector<std::string>& paths, const char* filter, const char* folder,
                     const char* title, DWORD filterIndex);
bool ChooseFontDialog(HWND owner, LOGFONTA& font);
