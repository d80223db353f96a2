#pragma once
// One common archiver DLL, loaded from the viewer's own folder and bound by
// the prefixed names of its entry points: listing an archive's members and
// extracting one of them into memory.
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/ArchiverTable.h"
#include "viewer/util/RefBuffer.h"
#include "viewer/util/win32/DllModule.h"
#include "viewer/win32/ArchiverApi.h"

// What a listing keeps of a member.
struct ArchiverEntry {
  std::uint32_t size = 0;  // extracted bytes
  std::uint16_t dosDate = 0;
  std::uint16_t dosTime = 0;
  std::string name;
  std::string times[3];  // creation, last access, last write ("" when unknown)
};

// Members larger than this are not extracted (they are held in memory).
constexpr std::uint32_t kMaxMemberBytes = 256u << 20;

class ArchiverDll : public DllModule {
 public:
  ~ArchiverDll() override { Close(); }

  void Unload() override;
  // Binds the 16 entry points; false unless GetVersion, the command entry,
  // CheckArchive, ExtractMem, OpenArchive, CloseArchive, FindFirst and
  // FindNext are all there.
  bool Bind() override;

  void InitFromRow(const ArchiverRow& row) { row_ = &row; }
  // Loads the row's DLL by its full path in the executable's folder (never
  // through the system's search for DLLs) and binds it.
  bool Load();

  std::string VersionText() const;
  // The archive's members in listing order, without folder entries and
  // names that IsSafeMemberName refuses; true when there is at least one.
  bool ListMembers(HWND owner, const char* archivePath, std::vector<ArchiverEntry>& entries) const;
  // False for a member of size 0 or above kMaxMemberBytes, a name the
  // command line refuses, memory that runs out, or an archiver failure.
  bool ExtractMember(HWND owner, const char* archivePath, const ArchiverEntry& entry, RefBuffer& bytes) const;
  // The member of exactly this name (not a wildcard pattern).
  bool FindMember(HWND owner, const char* archivePath, const char* name, ArchiverEntry* entry) const;
  // FindMember, then ExtractMember of what it found.
  bool ExtractByName(HWND owner, const char* archivePath, const char* name, RefBuffer& bytes,
                     ArchiverEntry* entry) const;

 private:
  // A found member's record with its three time texts.
  ArchiverEntry EntryOf(ArchiveHandle archive, const ArchiverEntryInfo& info) const;

  struct EntryPoints {
    ArchiverGetVersionProc GetVersion = nullptr;
    ArchiverGetSubVersionProc GetSubVersion = nullptr;
    ArchiverCommandProc Command = nullptr;  // exported as the prefix alone
    ArchiverCheckArchiveProc CheckArchive = nullptr;
    ArchiverExtractMemProc ExtractMem = nullptr;
    ArchiverOpenArchiveProc OpenArchive = nullptr;
    ArchiverCloseArchiveProc CloseArchive = nullptr;
    ArchiverFindFirstProc FindFirst = nullptr;
    ArchiverFindNextProc FindNext = nullptr;
    ArchiverSetCursorModeProc SetCursorMode = nullptr;
    ArchiverGetTimeProc GetCreateTime = nullptr;
    ArchiverGetTimeProc GetAccessTime = nullptr;
    ArchiverGetTimeProc GetWriteTime = nullptr;
    ArchiverGetTimeExProc GetCreateTimeEx = nullptr;
    ArchiverGetTimeExProc GetAccessTimeEx = nullptr;
    ArchiverGetTimeExProc GetWriteTimeEx = nullptr;
  };

  // The row's prefix ("UnZip", ...) before every export's name.
  const char* ExportPrefix() const override { return row_ ? row_->prefix : ""; }

  const ArchiverRow* row_ = nullptr;
  EntryPoints entry_;
};
