/*
 * Makes the temporary folder the engine's base directory for one test, and empties the archive
 * table both when it is built and when it goes.
 */
#include "tests/support/BaseFolder.h"

#include "engine/ArchiveTable.h"
#include "engine/PathRules.h"

BaseFolder::BaseFolder() {
  SetBaseDirectory(Base());
  ResetArchiveTable();
}

BaseFolder::~BaseFolder() { ResetArchiveTable(); }

std::string BaseFolder::Base() const { return *this / ""; }
