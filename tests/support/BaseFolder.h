#pragma once
// A temporary folder that is also the program's base folder for one test,
// with the archive table emptied before and after.
#include <string>

#include "tests/support/TempFolder.h"

class BaseFolder : public TempFolder {
 public:
  BaseFolder();
  ~BaseFolder();

  // The base folder as the engine sees it (ending with a separator).
  std::string Base() const;
};
