#pragma once
// The viewer's use of archives through the common archiver DLLs: every
// member of an archive is extracted into memory and offered to the tabs like
// a file. Each operation loads the archivers it needs and releases them
// before it returns.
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
bool OpenArchiveFile(const char* path, const ArchiveMemberSink& offer);
// The member of a row extracted again: its bytes and, when source is given,
// its RowSource (times from the archive, data pointing into bytes).
bool ExtractRowMember(const char* archivePath, const char* memberName, RefBuffer& bytes, RowSource* source = nullptr);
// The open dialog's patterns of archive files ("*.lzh;*.lha;*.zip;..."), of
// the archivers that load; false when none does.
bool ArchiveFilePatterns(std::string& patterns);
// The version dialog's part on the archivers: an empty line, its heading and
// one line per archiver slot, each ended by CR LF.
void AppendArchiverVersions(std::string& text);
