// This build carries no archiver access: every operation answers as it does
// when no archiver DLL is installed, so archives are listed as plain files.
#include "viewer/win32/ArchiveAccess.h"

bool ListArchiveMembers(const char*, const ArchiveMemberSink&) { return false; }

bool ExtractRowMember(const char*, const char*, RefBuffer&) { return false; }

bool ArchiveFilePatterns(std::string& patterns) {
  patterns.clear();
  return false;
}

void AppendArchiverVersions(std::string&) {}
