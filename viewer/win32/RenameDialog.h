#pragma once
// Dialog 107: asks for a file's new name.
#include <windows.h>

#include <string>

class RenameDialog {
 public:
  // The edit starts with name. OK with a non-empty edit puts the whole text
  // into name and answers true; OK with an empty edit, Cancel and the close
  // box answer false and leave name as it was.
  static bool Run(HWND owner, std::string& name);
};
