#pragma once
// Who the viewer is: its titles, build and version (its maker's addresses are
// in MakerAddresses.h).

// The window's title and the caption of the update check's boxes.
constexpr const char* kViewerLongTitle = "ZORVE (Replay List Viewer)";
// The distinct name of the program (mutex and window class use their own).
constexpr const char* kViewerName = "ZORVE";
constexpr unsigned kViewerBuild = 113;
constexpr const char* kViewerVersionText = "Ver1.13";
constexpr const char* kRightsNotice = "Copyright (C) Pollvex. All rights reserved.";
