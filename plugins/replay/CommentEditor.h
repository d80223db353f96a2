#pragma once
// The comment editor: dialog 101 of the replay plug-in.
#include <windows.h>

#include "plugins/shared/PluginTypes.h"

// Shows the replay's comment in the dialog, modal on parent. After OK with a
// changed text the new comment is written: kOk when it was written or nothing
// changed, kReadError when it could not be written. kCancelled after cancel.
PluginResult EditReplayComment(HINSTANCE module, HWND parent, const char* path);
