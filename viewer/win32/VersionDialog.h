#pragma once
// Dialog 111: the program's name and version, the rights notice, the
// installed archivers, and the maker's web page as a link.
#include <windows.h>

class VersionDialog {
 public:
  static void Run(HWND owner);
};
