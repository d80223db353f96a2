#pragma once
// The viewer's use of archives through the common archiver DLLs: every
// member of an archive is extracted into memory and offered to the tabs like
// a file. These four operations are all the rest of the viewer calls.
#include <functional>
#include <string>

#include "viewer/RowSource.h"
#include "viewer/util/RefBuffer.h"

// Called once per extracted member: a member RowSource (name, archive path,
// time texts, bytes) that lives for the duration of the call.
using ArchiveMemberSink = std::function<void(const RowSource& member)>;

// Opens path as an archive through the first archiver of its extension that
// lists members, and hands each member that extracts to offer. False when no
// archiver takes the file, which is then a plain file.
bool ListArchiveMembers(const char* path, const ArchiveMemberSink& offer);
// The bytes of one member of an archive, for the info panes.
bool ExtractRowMember(const char* archivePath, const char* memberName, RefBuffer& bytes);
// The open dialog's patterns of archive files ("*.lzh;*.zip;..."); false when
// no archiver is installed.
bool ArchiveFilePatterns(std::string& patterns);
// The version dialog's part on the archivers: an empty line, its heading and
// one line per archiver slot, each ended by CR LF.
void AppendArchiverVersions(std::string& text);
