#pragma once
// Which archive members the viewer takes, and the command line that asks an
// archiver DLL for one of them. Member names come from the archive, that is
// from outside: a name that could change what the command line says, or
// where the archiver writes, is never used.
#include <string>

#include "viewer/ArchiverTable.h"

// A folder entry of a listing: a name ending in '/' or '\'.
bool IsFolderEntry(const char* name);
// False for an empty name, a name holding '"' or a control character
// (0x00-0x1F, 0x7F), and,
// when the archiver extracts by way of a folder, for an absolute name, a
// drive letter, a ".." part, or a '*' or '?' (that archiver takes the name
// as a mask, which could pick members refused here).
bool IsSafeMemberName(const char* name, bool extractsToFolder);
// The member name as the ZIP archiver reads it: '\' before every '[' and ']'.
std::string EscapeZipBrackets(const char* name);

// The extract command line of row for one member: the option, the archive
// and the member, quoted (for the GCA row "ex", the option, the archive, the
// temporary folder and the member). False, and no command, for a name that
// IsSafeMemberName refuses, and for the GCA row without a temporary folder.
bool ExtractCommandLine(const ArchiverRow& row, const char* archivePath, const char* memberName, const char* tempFolder,
                        std::string& command);
