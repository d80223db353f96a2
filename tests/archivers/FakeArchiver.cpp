// A test archiver: one source for every common archiver DLL the viewer
// knows (UnLha32.dll, UnZip32.dll, Tar32.dll, UnGCA32.dll). Which one a
// build is follows from its file name; its .def file exports the entry
// points below under that archiver's prefix, and a build variant may leave
// some out. It reads the archives of tests/support/TestArchive.h and appends
// every call that matters to the file named by QDV_ARCHIVER_LOG, one line
// each: "<prefix> <entry> <arguments>".
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/TestArchive.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"
#include "viewer/util/Wildcard.h"
#include "viewer/win32/ArchiverApi.h"

namespace {

// What one build of this archiver reports: the DLL file name that selects it, the prefix that
// starts its log lines, and the values its two version entry points return.
struct Identity {
  const char* dllName;
  const char* prefix;
  WORD version;
  WORD subVersion;
};

// Searched in order by Self; the first entry also serves any module whose file name matches none
// of these.
constexpr Identity kIdentities[] = {
    {"UnLha32.dll", "Unlha", 255, 0},
    {"UnZip32.dll", "UnZip", 554, 203},
    {"Tar32.dll", "Tar", 230, 12},
    {"UnGCA32.dll", "UnGCA", 101, 150},
};

// Set by DllMain on process attach; until then it is null, and GetModuleFileNameA then names the
// executable, so Self falls back to the first entry.
HINSTANCE gModule = nullptr;

const Identity& Self() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(gModule, path, sizeof path);
  for (const Identity& identity : kIdentities) {
    if (SameTextIgnoringCase(PathFileName(path), identity.dllName)) return identity;
  }
  return kIdentities[0];
}

bool IsZip() { return std::strcmp(Self().prefix, "UnZip") == 0; }

// Does nothing when QDV_ARCHIVER_LOG is unset or its value does not fit the buffer, since
// GetEnvironmentVariableA then returns zero or the size it needs. Each line opens, appends and
// closes the file.
void Log(const std::string& line) {
  char path[MAX_PATH] = {};
  DWORD length = GetEnvironmentVariableA("QDV_ARCHIVER_LOG", path, sizeof path);
  if (length == 0 || length >= sizeof path) return;
  std::ofstream(path, std::ios::binary | std::ios::app) << Self().prefix << " " << line << "\n";
}

// A file that cannot be opened leaves the stream failed, so this returns false without parsing;
// otherwise ReadTestArchive decides on the bytes read.
bool ReadArchive(const char* path, std::vector<TestMember>& members) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return file.good() || file.eof() ? ReadTestArchive(bytes, members) : false;
}

// An open archive and where its search stands.
struct OpenArchive {
  // Read once when the archive is opened; found points into this vector, so it must not change
  // while a search runs.
  std::vector<TestMember> members;
  std::string pattern;
  // Index of the next member to test; ArcFindFirst resets it, and ArcFindNext carries on from it.
  std::size_t next = 0;
  // The member from the last successful find, read by the time entry points; null once a search
  // has run out.
  const TestMember* found = nullptr;
};

OpenArchive* Opened(ArchiveHandle handle) { return static_cast<OpenArchive*>(handle); }

// Fills info as a careless archiver does: every byte after the name is
// filled, and a name of 513 bytes or more leaves no NUL in its field.
int FindMatching(OpenArchive* archive, ArchiverEntryInfo* info) {
  // Every member tested moves next past it, so the following ArcFindNext resumes after the last
  // match rather than repeating it.
  while (archive->next < archive->members.size()) {
    const TestMember& member = archive->members[archive->next++];
    if (!WildcardMatch(archive->pattern.c_str(), member.name.c_str())) continue;
    std::memset(info, 0, sizeof *info);
    // The whole record is zeroed first, then everything from reserved to its end is set to '-'.
    std::memset(info->reserved, '-', sizeof *info - offsetof(ArchiverEntryInfo, reserved));
    info->originalSize = member.declaredSize;
    info->dosDate = member.dosDate;
    info->dosTime = member.dosTime;
    // Names longer than the field are cut; a name at least as long as the field leaves no
    // terminator.
    std::memcpy(info->fileName, member.name.data(), std::min(member.name.size(), sizeof info->fileName));
    archive->found = &member;
    return kArchiveFound;
  }
  // Clearing found makes the time getters report no time after the search ends.
  archive->found = nullptr;
  return kArchiveNoMore;
}

// "\[" and "\]" as the ZIP archiver reads them.
std::string UnescapeZip(const std::string& name) {
  std::string plain;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Only a backslash before a bracket is dropped: "a\[1\].txt" becomes "a[1].txt", while
    // "dir\file" stays as it is.
    if (name[i] == '\\' && i + 1 < name.size() && (name[i + 1] == '[' || name[i + 1] == ']')) ++i;
    plain += name[i];
  }
  return plain;
}

constexpr int kCommandError = 0x8001;

// kind is 0 for creation, 1 for access and 2 for writing, as the entry points below pass it.
DWORD Seconds(ArchiveHandle handle, int kind) {
  const TestMember* member = Opened(handle)->found;
  return member ? member->seconds[kind] : kArchiveNoTime;
}

BOOL FileTimeOf(ArchiveHandle handle, int kind, FILETIME* time) {
  const TestMember* member = Opened(handle)->found;
  // A zero stored time counts as no time, so FALSE is returned and time is left untouched.
  if (!member || member->fileTimes[kind] == 0) return FALSE;
  time->dwLowDateTime = static_cast<DWORD>(member->fileTimes[kind]);
  time->dwHighDateTime = static_cast<DWORD>(member->fileTimes[kind] >> 32);
  return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) gModule = module;
  return TRUE;
}

WORD WINAPI ArcGetVersion() { return Self().version; }
WORD WINAPI ArcGetSubVersion() { return Self().subVersion; }

// Only logs; it clears the output buffer when one is given and returns 0 for any command line.
int WINAPI ArcCommand(HWND, LPCSTR commandLine, LPSTR output, DWORD outputSize) {
  Log(std::string("Command ") + commandLine);
  if (output && outputSize > 0) output[0] = '\0';
  return 0;
}

BOOL WINAPI ArcCheckArchive(LPCSTR path, int) {
  std::vector<TestMember> members;
  return ReadArchive(path, members);
}

// Command lines: <option> "<archive>" "<member>", or for UnGCA32.dll
// ex <option> "<archive>" "<folder>" "<member>" with an existing folder.
int WINAPI ArcExtractMem(HWND, LPCSTR commandLine, LPBYTE buffer, DWORD size, DWORD*, LPWORD, LPDWORD written) {
  Log(std::string("ExtractMem ") + commandLine);
  std::vector<std::string> args;
  SplitArgs(commandLine, args);
  bool viaFolder = !args.empty() && args[0] == "ex";
  // With the folder form the arguments are "ex", option, archive, folder and member, so the folder
  // is args[3] and the archive args[2].
  if (args.size() != (viaFolder ? 5u : 3u)) return kCommandError;
  if (viaFolder) {
    DWORD attributes = GetFileAttributesA(args[3].c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return kCommandError;
  }
  std::vector<TestMember> members;
  if (!ReadArchive(args[viaFolder ? 2 : 1].c_str(), members)) return kCommandError;
  std::string name = IsZip() ? UnescapeZip(args.back()) : args.back();
  for (const TestMember& member : members) {
    // Names match exactly, case included, after the ZIP build's unescaping.
    if (member.name != name) continue;
    // A member larger than the buffer is cut to fit: 100 bytes into a 64-byte buffer copies and
    // reports 64, and the call still returns 0.
    DWORD copied = static_cast<DWORD>(std::min<std::size_t>(size, member.bytes.size()));
    std::memcpy(buffer, member.bytes.data(), copied);
    if (written) *written = copied;
    return 0;
  }
  return kCommandError;
}

// Logs the mode in hexadecimal; returns null when the archive cannot be read, and otherwise a
// handle that only ArcCloseArchive frees.
ArchiveHandle WINAPI ArcOpenArchive(HWND, LPCSTR path, DWORD mode) {
  char hexMode[16];
  std::snprintf(hexMode, sizeof hexMode, "%lx", static_cast<unsigned long>(mode));
  Log(std::string("OpenArchive ") + hexMode + " " + path);
  auto* archive = new OpenArchive;
  if (ReadArchive(path, archive->members)) return archive;
  delete archive;
  return nullptr;
}

int WINAPI ArcCloseArchive(ArchiveHandle handle) {
  delete Opened(handle);
  return 0;
}

// Starts the search over at the first member with the new pattern, which ArcFindNext keeps using.
int WINAPI ArcFindFirst(ArchiveHandle handle, LPCSTR pattern, ArchiverEntryInfo* info) {
  OpenArchive* archive = Opened(handle);
  archive->pattern = pattern;
  archive->next = 0;
  return FindMatching(archive, info);
}

int WINAPI ArcFindNext(ArchiveHandle handle, ArchiverEntryInfo* info) { return FindMatching(Opened(handle), info); }

// Logs the mode and returns TRUE whatever it is.
BOOL WINAPI ArcSetCursorMode(BOOL mode) {
  Log("SetCursorMode " + std::to_string(mode));
  return TRUE;
}

// Creation, access and write times of the member found last, in the units stored in the test
// archive.
DWORD WINAPI ArcGetCreateTime(ArchiveHandle handle) { return Seconds(handle, 0); }
DWORD WINAPI ArcGetAccessTime(ArchiveHandle handle) { return Seconds(handle, 1); }
DWORD WINAPI ArcGetWriteTime(ArchiveHandle handle) { return Seconds(handle, 2); }
BOOL WINAPI ArcGetCreateTimeEx(ArchiveHandle handle, FILETIME* time) { return FileTimeOf(handle, 0, time); }
BOOL WINAPI ArcGetAccessTimeEx(ArchiveHandle handle, FILETIME* time) { return FileTimeOf(handle, 1, time); }
BOOL WINAPI ArcGetWriteTimeEx(ArchiveHandle handle, FILETIME* time) { return FileTimeOf(handle, 2, time); }

}  // extern "C"

// The entry points keep the signatures the viewer calls them with.
static_assert(std::is_same_v<decltype(&ArcGetVersion), ArchiverGetVersionProc>);
static_assert(std::is_same_v<decltype(&ArcGetSubVersion), ArchiverGetSubVersionProc>);
static_assert(std::is_same_v<decltype(&ArcCommand), ArchiverCommandProc>);
static_assert(std::is_same_v<decltype(&ArcCheckArchive), ArchiverCheckArchiveProc>);
static_assert(std::is_same_v<decltype(&ArcExtractMem), ArchiverExtractMemProc>);
static_assert(std::is_same_v<decltype(&ArcOpenArchive), ArchiverOpenArchiveProc>);
static_assert(std::is_same_v<decltype(&ArcCloseArchive), ArchiverCloseArchiveProc>);
static_assert(std::is_same_v<decltype(&ArcFindFirst), ArchiverFindFirstProc>);
static_assert(std::is_same_v<decltype(&ArcFindNext), ArchiverFindNextProc>);
static_assert(std::is_same_v<decltype(&ArcSetCursorMode), ArchiverSetCursorModeProc>);
static_assert(std::is_same_v<decltype(&ArcGetWriteTime), ArchiverGetTimeProc>);
static_assert(std::is_same_v<decltype(&ArcGetWriteTimeEx), ArchiverGetTimeExProc>);
