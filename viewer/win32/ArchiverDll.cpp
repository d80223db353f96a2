/*
 * Drives one archiver DLL through the function pointers in entry_. InitFromRow must come first,
 * since both the DLL's path and its export prefix come from row_. Load then finds the DLL in the
 * executable's folder, and Bind fills entry_ by the prefixed names. Listing and finding open the
 * archive in quiet mode, walk it with FindFirst and FindNext, and close it. Extraction runs
 * ExtractMem with a command line built for the row, into a buffer of the listed size.
 * MemberTimeText picks each member's three time texts from an exact getter, a plain getter or the
 * DOS date and time.
 */
#include "viewer/win32/ArchiverDll.h"

#include <cstring>
#include <optional>

#include "viewer/ArchiverCommand.h"
#include "viewer/MemberTimes.h"
#include "viewer/util/PathText.h"
#include "viewer/util/win32/Process.h"

namespace {

// A careless DLL may fill the whole name field.
void EndName(ArchiverEntryInfo& info) { info.fileName[sizeof info.fileName - 1] = '\0'; }

// nullopt when the entry point is missing or answers FALSE. An empty text when the FILETIME cannot
// be converted to local calendar parts.
std::optional<std::string> ExactTimeText(ArchiverGetTimeExProc getTimeEx, ArchiveHandle archive) {
  FILETIME time = {};
  if (!getTimeEx || !getTimeEx(archive, &time)) return std::nullopt;
  FILETIME local = {};
  SYSTEMTIME parts = {};
  if (!FileTimeToLocalFileTime(&time, &local) || !FileTimeToSystemTime(&local, &parts)) return std::string();
  return CalendarText(parts.wYear, parts.wMonth, parts.wDay, parts.wHour, parts.wMinute, parts.wSecond);
}

// nullopt only for a missing entry point; any answer, kArchiveNoTime included, goes on to
// SecondsTimeText.
std::optional<std::string> PlainTimeText(ArchiverGetTimeProc getTime, ArchiveHandle archive) {
  if (!getTime) return std::nullopt;
  return SecondsTimeText(getTime(archive));
}

// The system's temp folder, or an empty text when GetTempPathA fails or the path does not fit in
// kMaxPath.
std::string TempFolder() {
  char folder[kMaxPath] = {};
  DWORD length = GetTempPathA(sizeof folder, folder);
  return length > 0 && length < sizeof folder ? folder : "";
}

}  // namespace

void ArchiverDll::Unload() {
  // The pointers are cleared before the module is unloaded, so none is left pointing into the
  // released DLL.
  entry_ = EntryPoints();
  DllModule::Unload();
}

// Fails without loading anything when no row was set.
bool ArchiverDll::Load() { return row_ && DllModule::Load(JoinPath(ExeFolder(), row_->dllName).c_str()) && Bind(); }

bool ArchiverDll::Bind() {
  // Cleared first, so a repeated Bind keeps no pointer from an earlier module.
  entry_ = EntryPoints();
  if (!row_) return false;
  BindEntry(entry_.GetVersion, "GetVersion");
  BindEntry(entry_.GetSubVersion, "GetSubVersion");
  // An empty name binds the export named by the prefix alone.
  BindEntry(entry_.Command, "");
  BindEntry(entry_.CheckArchive, "CheckArchive");
  BindEntry(entry_.ExtractMem, "ExtractMem");
  BindEntry(entry_.OpenArchive, "OpenArchive");
  BindEntry(entry_.CloseArchive, "CloseArchive");
  BindEntry(entry_.FindFirst, "FindFirst");
  BindEntry(entry_.FindNext, "FindNext");
  BindEntry(entry_.SetCursorMode, "SetCursorMode");
  BindEntry(entry_.GetCreateTime, "GetCreateTime");
  BindEntry(entry_.GetAccessTime, "GetAccessTime");
  BindEntry(entry_.GetWriteTime, "GetWriteTime");
  BindEntry(entry_.GetCreateTimeEx, "GetCreateTimeEx");
  BindEntry(entry_.GetAccessTimeEx, "GetAccessTimeEx");
  BindEntry(entry_.GetWriteTimeEx, "GetWriteTimeEx");
  if (!entry_.GetVersion || !entry_.Command || !entry_.CheckArchive || !entry_.ExtractMem || !entry_.OpenArchive ||
      !entry_.CloseArchive || !entry_.FindFirst || !entry_.FindNext) {
    // A missing required entry drops the optional pointers too, so the object acts as unbound.
    entry_ = EntryPoints();
    return false;
  }
  // Cursor mode is turned off only for the LHA row, and only when its DLL exports SetCursorMode.
  if (row_->id == kLhaRowId && entry_.SetCursorMode) entry_.SetCursorMode(FALSE);
  return true;
}

std::string ArchiverDll::VersionText() const {
  if (!entry_.GetVersion) return std::string();
  bool hasSubVersion = entry_.GetSubVersion != nullptr;
  // GetSubVersion is called only when it is exported; otherwise 0 is passed, with the flag false.
  return ArchiverVersionText(entry_.GetVersion(), hasSubVersion, hasSubVersion ? entry_.GetSubVersion() : 0);
}

ArchiverEntry ArchiverDll::EntryOf(ArchiveHandle archive, const ArchiverEntryInfo& info) const {
  ArchiverEntry entry;
  entry.size = info.originalSize;
  entry.dosDate = info.dosDate;
  entry.dosTime = info.dosTime;
  entry.name = info.fileName;
  const ArchiverGetTimeExProc exact[3] = {entry_.GetCreateTimeEx, entry_.GetAccessTimeEx, entry_.GetWriteTimeEx};
  const ArchiverGetTimeProc plain[3] = {entry_.GetCreateTime, entry_.GetAccessTime, entry_.GetWriteTime};
  // kind 0, 1 and 2 follow the order of times[]. Each kind pairs the exact and the plain getter of
  // the same time, and both are passed to MemberTimeText as callables together with the DOS date
  // and time.
  for (int kind = 0; kind < 3; ++kind) {
    entry.times[kind] = MemberTimeText([&] { return ExactTimeText(exact[kind], archive); },
                                       [&] { return PlainTimeText(plain[kind], archive); }, info.dosDate, info.dosTime);
  }
  return entry;
}

bool ArchiverDll::ListMembers(HWND owner, const char* archivePath, std::vector<ArchiverEntry>& entries) const {
  entries.clear();
  if (!entry_.OpenArchive) return false;
  ArchiveHandle archive = entry_.OpenArchive(owner, archivePath, kArchiveQuietMode);
  if (!archive) return false;
  // One record is reused for every FindNext call.
  ArchiverEntryInfo info = {};
  for (int answer = entry_.FindFirst(archive, "*", &info); answer == kArchiveFound;
       answer = entry_.FindNext(archive, &info)) {
    EndName(info);
    // Folder entries and names that IsSafeMemberName refuses are skipped. Its second argument is
    // true only for the GCA row.
    if (IsFolderEntry(info.fileName) || !IsSafeMemberName(info.fileName, row_->id == kGcaRowId)) continue;
    entries.push_back(EntryOf(archive, info));
  }
  entry_.CloseArchive(archive);
  // An archive that opens but yields no usable member counts as a failure, so OpenArchiveFile
  // moves on to the next slot.
  return !entries.empty();
}

bool ArchiverDll::ExtractMember(HWND owner, const char* archivePath, const ArchiverEntry& entry,
                                RefBuffer& bytes) const {
  // A member of no bytes would reach a plug-in as (NULL, 0), which asks for
  // its head size instead.
  if (!entry_.ExtractMem || entry.size == 0 || entry.size > kMaxMemberBytes) return false;
  std::string command;
  // The temp folder goes into the command line, as an empty text when GetTempPathA failed.
  if (!ExtractCommandLine(*row_, archivePath, entry.name.c_str(), TempFolder().c_str(), command)) return false;
  RefBuffer extracted;
  // The buffer has exactly the listed size. Extracting into a local buffer leaves bytes untouched
  // on any failure.
  if (!extracted.Allocate(entry.size)) return false;
  int answer = entry_.ExtractMem(owner, command.c_str(), extracted.Data(), extracted.Size(), nullptr, nullptr, nullptr);
  // Brings owner to the foreground again whether or not extraction succeeded.
  SetForegroundWindow(owner);
  if (answer != 0) return false;
  bytes = extracted;
  return true;
}

bool ArchiverDll::FindMember(HWND owner, const char* archivePath, const char* name, ArchiverEntry* entry) const {
  if (!entry_.OpenArchive) return false;
  ArchiveHandle archive = entry_.OpenArchive(owner, archivePath, kArchiveQuietMode);
  if (!archive) return false;
  // Some archivers take the name as a pattern: the member found must be
  // the one of exactly this name.
  const bool walk = row_->id == kTarRowId || row_->id == kGcaRowId;
  ArchiverEntryInfo info = {};
  bool found = false;
  // With walk, every member is listed and compared by name. Otherwise the name itself is the
  // FindFirst pattern, and the strcmp below still rejects any other match.
  for (int answer = entry_.FindFirst(archive, walk ? "*" : name, &info); answer == kArchiveFound;
       answer = entry_.FindNext(archive, &info)) {
    EndName(info);
    // A case-sensitive comparison after EndName; the first equal name wins.
    if (std::strcmp(info.fileName, name) != 0) continue;
    found = true;
    if (entry) *entry = EntryOf(archive, info);
    break;
  }
  entry_.CloseArchive(archive);
  return found;
}

bool ArchiverDll::ExtractByName(HWND owner, const char* archivePath, const char* name, RefBuffer& bytes,
                                ArchiverEntry* entry) const {
  ArchiverEntry found;
  // The size of the found entry decides the extraction buffer; entry is written only when both
  // steps succeed.
  if (!FindMember(owner, archivePath, name, &found) || !ExtractMember(owner, archivePath, found, bytes)) return false;
  if (entry) *entry = found;
  return true;
}
