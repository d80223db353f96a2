#include "viewer/win32/ArchiverDll.h"

#include <cstring>
#include <optional>
#include <type_traits>

#include "viewer/ArchiverCommand.h"
#include "viewer/MemberTimes.h"
#include "viewer/util/PathText.h"
#include "viewer/util/win32/Process.h"

namespace {

// A careless DLL may fill the whole name field.
void EndName(ArchiverEntryInfo& info) { info.fileName[sizeof info.fileName - 1] = '\0'; }

const char* const kTimeNames[3] = {"GetCreateTime", "GetAccessTime", "GetWriteTime"};

std::optional<std::string> ExactTimeText(ArchiverGetTimeExProc getTimeEx, ArchiveHandle archive) {
  FILETIME time = {};
  if (!getTimeEx || !getTimeEx(archive, &time)) return std::nullopt;
  FILETIME local = {};
  SYSTEMTIME parts = {};
  if (!FileTimeToLocalFileTime(&time, &local) || !FileTimeToSystemTime(&local, &parts)) return std::string();
  return CalendarText(parts.wYear, parts.wMonth, parts.wDay, parts.wHour, parts.wMinute, parts.wSecond);
}

std::optional<std::string> PlainTimeText(ArchiverGetTimeProc getTime, ArchiveHandle archive) {
  if (!getTime) return std::nullopt;
  return SecondsTimeText(getTime(archive));
}

std::string TempFolder() {
  char folder[kMaxPath] = {};
  DWORD length = GetTempPathA(sizeof folder, folder);
  return length > 0 && length < sizeof folder ? folder : "";
}

}  // namespace

void ArchiverDll::Unload() {
  entry_ = EntryPoints();
  DllModule::Unload();
}

bool ArchiverDll::Load() {
  return row_ && DllModule::Load(JoinPath(ExeFolder(), row_->dllName).c_str()) && BindFunctions();
}

bool ArchiverDll::BindFunctions() {
  entry_ = EntryPoints();
  if (!module_ || !row_) return false;
  const std::string prefix = row_->prefix;
  auto find = [this, &prefix](auto& proc, const char* name) {
    proc = Lookup<std::remove_reference_t<decltype(proc)>>((prefix + name).c_str());
  };
  find(entry_.getVersion, "GetVersion");
  find(entry_.getSubVersion, "GetSubVersion");
  find(entry_.command, "");
  find(entry_.checkArchive, "CheckArchive");
  find(entry_.extractMem, "ExtractMem");
  find(entry_.openArchive, "OpenArchive");
  find(entry_.closeArchive, "CloseArchive");
  find(entry_.findFirst, "FindFirst");
  find(entry_.findNext, "FindNext");
  find(entry_.setCursorMode, "SetCursorMode");
  for (int kind = 0; kind < 3; ++kind) {
    find(entry_.getTime[kind], kTimeNames[kind]);
    find(entry_.getTimeEx[kind], (std::string(kTimeNames[kind]) + "Ex").c_str());
  }
  if (!entry_.getVersion || !entry_.command || !entry_.checkArchive || !entry_.extractMem || !entry_.openArchive ||
      !entry_.closeArchive || !entry_.findFirst || !entry_.findNext) {
    entry_ = EntryPoints();
    return false;
  }
  if (row_->id == kLhaRowId && entry_.setCursorMode) entry_.setCursorMode(FALSE);
  return true;
}

std::string ArchiverDll::VersionText() const {
  if (!entry_.getVersion) return std::string();
  bool hasSubVersion = entry_.getSubVersion != nullptr;
  return ArchiverVersionText(entry_.getVersion(), hasSubVersion, hasSubVersion ? entry_.getSubVersion() : 0);
}

ArchiverEntry ArchiverDll::EntryOf(ArchiveHandle archive, const ArchiverEntryInfo& info) const {
  ArchiverEntry entry;
  entry.size = info.originalSize;
  entry.dosDate = info.dosDate;
  entry.dosTime = info.dosTime;
  entry.name = info.fileName;
  for (int kind = 0; kind < 3; ++kind) {
    entry.times[kind] = MemberTimeText([&] { return ExactTimeText(entry_.getTimeEx[kind], archive); },
                                       [&] { return PlainTimeText(entry_.getTime[kind], archive); }, info.dosDate,
                                       info.dosTime);
  }
  return entry;
}

bool ArchiverDll::ListMembers(HWND owner, const char* archivePath, std::vector<ArchiverEntry>& entries) const {
  entries.clear();
  if (!entry_.openArchive) return false;
  ArchiveHandle archive = entry_.openArchive(owner, archivePath, kArchiveQuietMode);
  if (!archive) return false;
  ArchiverEntryInfo info = {};
  for (int answer = entry_.findFirst(archive, "*", &info); answer == kArchiveFound;
       answer = entry_.findNext(archive, &info)) {
    EndName(info);
    if (IsFolderEntry(info.fileName) || !IsSafeMemberName(info.fileName, row_->id == kGcaRowId)) continue;
    entries.push_back(EntryOf(archive, info));
  }
  entry_.closeArchive(archive);
  return !entries.empty();
}

bool ArchiverDll::ExtractMember(HWND owner, const char* archivePath, const ArchiverEntry& entry,
                                RefBuffer& bytes) const {
  // A member of no bytes would reach a plug-in as (NULL, 0), which asks for
  // its head size instead.
  if (!entry_.extractMem || entry.size == 0 || entry.size > kMaxMemberBytes) return false;
  std::string command;
  if (!ExtractCommandLine(*row_, archivePath, entry.name.c_str(), TempFolder().c_str(), command)) return false;
  RefBuffer extracted;
  if (!extracted.Allocate(entry.size)) return false;
  int answer = entry_.extractMem(owner, command.c_str(), extracted.Data(), extracted.Size(), nullptr, nullptr,
                                 nullptr);
  SetForegroundWindow(owner);
  if (answer != 0) return false;
  bytes = extracted;
  return true;
}

bool ArchiverDll::FindMember(HWND owner, const char* archivePath, const char* name, ArchiverEntry* entry) const {
  if (!entry_.openArchive) return false;
  ArchiveHandle archive = entry_.openArchive(owner, archivePath, kArchiveQuietMode);
  if (!archive) return false;
  // Some archivers take the name as a pattern: the member found must be
  // the one of exactly this name.
  const bool walk = row_->id == kTarRowId || row_->id == kGcaRowId;
  ArchiverEntryInfo info = {};
  bool found = false;
  for (int answer = entry_.findFirst(archive, walk ? "*" : name, &info); answer == kArchiveFound;
       answer = entry_.findNext(archive, &info)) {
    EndName(info);
    if (std::strcmp(info.fileName, name) != 0) continue;
    found = true;
    if (entry) *entry = EntryOf(archive, info);
    break;
  }
  entry_.closeArchive(archive);
  return found;
}

bool ArchiverDll::ExtractByName(HWND owner, const char* archivePath, const char* name, RefBuffer& bytes,
                                ArchiverEntry* entry) const {
  ArchiverEntry found;
  if (!FindMember(owner, archivePath, name, &found) || !ExtractMember(owner, archivePath, found, bytes)) return false;
  if (entry) *entry = found;
  return true;
}
