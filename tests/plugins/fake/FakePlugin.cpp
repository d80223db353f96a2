// A plug-in for the viewer's tests. Each copy is set up through environment
// variables named after its file (tests/support/win32/ModuleSettings.h): a.zpx
// reads QDV_FAKE_A_REVISION. Keys and defaults:
//   REVISION 2     answer of GetPluginRevision
//   HEAD 4         head size
//   COLUMNS 3      columns "Column0".. (-1: GetColumnInfo fails)
//   FIELDS         comma list of the columns' host fields (default all 0)
//   NAME Fake      display name
//   NAME_FAIL 0    1: the copy of the display name fails
//   ACCEPT *.fake  names accepted
//   MAGIC FAKE     leading bytes accepted
//   EDIT 6, CONFIG 6   results of EditDialog and ConfigDialog
//   BREAK_INFO 0   1: info texts are copied into buffers one byte too short
// Which exports a copy has is chosen when it is built (.def).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "plugins/shared/PluginExports.h"
#include "plugins/shared/PluginInfo.h"
#include "tests/support/win32/ModuleSettings.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"
#include "viewer/util/Wildcard.h"

namespace {

HINSTANCE gModule = nullptr;

std::string Setting(const char* key, const char* fallback) {
  return ModuleSetting(gModule, "QDV_FAKE_", key, fallback);
}

int IntSetting(const char* key, int fallback) { return ModuleIntSetting(gModule, "QDV_FAKE_", key, fallback); }

int ColumnCount() { return IntSetting("COLUMNS", 3); }

int Accepts(const void* p, DWORD n) {
  if (n == 0) return WildcardMatch(Setting("ACCEPT", "*.fake").c_str(), PathFileName(static_cast<const char*>(p)));
  std::string magic = Setting("MAGIC", "FAKE");
  return n >= magic.size() && std::memcmp(p, magic.data(), magic.size()) == 0;
}

std::uint32_t ByteCount(const void* p, DWORD n) {
  if (n != 0) return n;
  WIN32_FILE_ATTRIBUTE_DATA data;
  return GetFileAttributesExA(static_cast<const char*>(p), GetFileExInfoStandard, &data) ? data.nFileSizeLow : 0;
}

char* LocalText(const std::string& text) {
  char* block = static_cast<char*>(LocalAlloc(LPTR, text.size() + 1));
  if (block) std::memcpy(block, text.data(), text.size());
  return block;
}

int FileText(int pane, const void* p, DWORD n, char** out) {
  *out = nullptr;
  if (!p || !Accepts(p, n)) return kNotSupported;
  *out = LocalText("text" + std::to_string(pane) + ":" + std::to_string(ByteCount(p, n)));
  return *out ? kOk : kNoMemory;
}

// A 1 x 1 picture of 24 bits.
int FileImage(const void* p, DWORD n, HLOCAL* bits, HLOCAL* info) {
  *bits = *info = nullptr;
  if (!p || !Accepts(p, n)) return kNotSupported;
  *info = LocalAlloc(LPTR, sizeof(BITMAPINFOHEADER));
  *bits = LocalAlloc(LPTR, 4);
  auto* header = static_cast<BITMAPINFOHEADER*>(*info);
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = header->biHeight = 1;
  header->biPlanes = 1;
  header->biBitCount = 24;
  return kOk;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) gModule = module;
  return TRUE;
}

int WINAPI GetPluginRevision() { return IntSetting("REVISION", 2); }

int WINAPI GetPluginInfo(int infoNo, char* buf, int bufLen) {
  std::string name = Setting("NAME", "Fake");
  const char* const texts[] = {"Fake plug-in for tests", name.c_str(), "*.fake", "Fake files(*.fake)"};
  int length = AnswerInfoQuery(texts, infoNo, nullptr, 0);
  if (infoNo == 1 && buf && IntSetting("NAME_FAIL", 0)) return 0;
  if (IntSetting("BREAK_INFO", 0) && buf && bufLen == length) bufLen = length + 1;
  return AnswerInfoQuery(texts, infoNo, buf, bufLen);
}

int WINAPI GetColumnInfo(ColumnInfo** out) {
  *out = nullptr;
  int count = ColumnCount();
  if (count < 0) return kNoMemory;
  std::vector<std::string> fields;
  SplitText(Setting("FIELDS", "").c_str(), fields, ',', 0);
  auto* table = static_cast<ColumnInfo*>(LocalAlloc(LPTR, sizeof(ColumnInfo) * (count + 1)));
  if (!table) return kNoMemory;
  for (int i = 0; i < count; ++i) {
    std::snprintf(table[i].title, sizeof table[i].title, "Column%d", i);
    if (i < static_cast<int>(fields.size())) {
      table[i].hostField = static_cast<std::uint32_t>(ParseInt64(fields[i].c_str(), false));
    }
  }
  *out = table;
  return kOk;
}

int WINAPI IsSupported(const void* p, DWORD n) {
  if (!p) return IntSetting("HEAD", 4);
  return Accepts(p, n);
}

int WINAPI GetFileInfoList(const void* p, DWORD n, char** out) {
  *out = nullptr;
  if (!p || !Accepts(p, n)) return kNotSupported;
  int count = ColumnCount() < 0 ? 0 : ColumnCount();
  *out = static_cast<char*>(LocalAlloc(LPTR, kColumnCellSize * (count > 0 ? count : 1)));
  if (!*out) return kNoMemory;
  std::string size = std::to_string(ByteCount(p, n));
  std::vector<std::string> fields;
  SplitText(Setting("FIELDS", "").c_str(), fields, ',', 0);
  for (int i = 0; i < count; ++i) {
    bool host = i < static_cast<int>(fields.size()) && ParseInt64(fields[i].c_str(), false) != 0;
    if (!host) std::snprintf(*out + kColumnCellSize * i, kColumnCellSize, "c%d %s", i, size.c_str());
  }
  return kOk;
}

int WINAPI GetFileInfoText1(const void* p, DWORD n, char** out) { return FileText(1, p, n, out); }
int WINAPI GetFileInfoText2(const void* p, DWORD n, char** out) { return FileText(2, p, n, out); }

int WINAPI GetFileInfoImage1(const void* p, DWORD n, HLOCAL* bits, HLOCAL* info) { return FileImage(p, n, bits, info); }

int WINAPI GetFileInfoImage2(const void* p, DWORD n, HLOCAL* bits, HLOCAL* info) { return FileImage(p, n, bits, info); }

int WINAPI EditDialog(HWND, const char*) { return IntSetting("EDIT", kCancelled); }
int WINAPI ConfigDialog(HWND) { return IntSetting("CONFIG", kCancelled); }
