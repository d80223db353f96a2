#pragma once
// Common base of FileReader and DataFile: making one fixes the base folder
// (the program's own folder) if nothing has yet.
#include "engine/PathRules.h"

class FileAccess {
 public:
  FileAccess() { BaseDirectory(); }
  virtual ~FileAccess() = default;
};
