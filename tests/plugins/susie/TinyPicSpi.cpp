// A Susie image plug-in for picbridge.zpx's tests, reading the tiny picture
// format of tests/plugins/TinyPic.h. Each copy is set up through environment
// variables named after its file (tests/support/win32/ModuleSettings.h): a.spi
// reads QDV_SPI_A_TYPE. Keys and defaults:
//   TYPE 00IN        the type text of info 0 ("00in", "00IN ", "00AM", ...)
//   DESC TPIC test   the description, info 1
//   PATTERNS *.tpic  comma list of patterns, infos 2, 4, ...; each one's
//                    description "Tiny pictures (<pattern>)" is 3, 5, ...
//   ACCEPT 1         0: IsSupported refuses everything
//   CONFIG 0         the answer of ConfigurationDlg
//   LOG              a file that gets one line per call: the copy's file
//                    name and what the call received
//   HOSTILE          a case of malformed answers, see Hostile below
// TinyPicLastBlocks gives the blocks of the last GetPictureInfo and
// GetPicture, so that a test can tell whether the caller freed them.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "plugins/picbridge/SusieApi.h"
#include "tests/plugins/TinyPic.h"
#include "tests/support/win32/ModuleSettings.h"
#include "viewer/util/PathText.h"
#include "viewer/util/TextUtil.h"

namespace {

// Fake Susie image plug-in that reads the tiny picture format, with answers set by the environment
// settings of its copy. IsSupported tests the first four bytes, taken from a file handle or a
// buffer; GetPictureInfo and GetPicture parse memory with ReadTinyPic. GetPicture builds a
// bottom-up DIB with BuildDib, lets SpoilDib damage it for the chosen HOSTILE case and returns it
// in moveable blocks. The handles of the last blocks are kept in gLastText, gLastInfo and
// gLastBits for TinyPicLastBlocks, and each export appends a line to the LOG file, so tests can
// see what the caller passed and whether it freed the blocks.
HINSTANCE gModule = nullptr;
HLOCAL gLastText = nullptr;
HLOCAL gLastInfo = nullptr;
HLOCAL gLastBits = nullptr;

enum SusieError { kSusieOk = 0, kUnknownFormat = 2, kNoMemory = 4, kNotImplemented = -1 };

std::string Setting(const char* key, const char* fallback) {
  return ModuleSetting(gModule, kTinyPicSettings, key, fallback);
}

void Log(const std::string& line) {
  std::string path = Setting("LOG", "");
  if (path.empty()) return;
  // Opened anew for each line, in append mode and shared, so several copies can write to one log;
  // OPEN_ALWAYS creates it on first use.
  HANDLE file =
      CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  char module[MAX_PATH] = {};
  GetModuleFileNameA(gModule, module, sizeof module);
  // Each line starts with the copy's file name, which tells copies in one log apart.
  std::string text = std::string(PathFileName(module)) + ": " + line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

// Only one HOSTILE case is active at a time, since the setting is compared whole.
bool Hostile(const char* which) { return Setting("HOSTILE", "") == which; }

struct TinyPic {
  int width = 0;
  int height = 0;
  int depth = 0;
  std::string text;
  // Points into the caller's bytes, so it is valid only as long as they are.
  const std::uint8_t* pixels = nullptr;
};

// Little-endian: bytes 0x34 0x12 give 0x1234.
unsigned U16(const std::uint8_t* p) { return p[0] | p[1] << 8; }

bool IsTinyPic(const std::uint8_t* head) { return std::memcmp(head, "TPIC", 4) == 0; }

bool ReadTinyPic(const void* bytes, LONG_PTR size, TinyPic& picture) {
  const auto* p = static_cast<const std::uint8_t*>(bytes);
  // The whole 12-byte head must be there before any field of it is read.
  if (size < static_cast<LONG_PTR>(kTinyPicHeadSize) || !IsTinyPic(p)) return false;
  picture.width = static_cast<int>(U16(p + 4));
  picture.height = static_cast<int>(U16(p + 6));
  picture.depth = p[8];
  std::size_t textSize = U16(p + 10);
  if (picture.depth != 8 && picture.depth != 24) return false;
  std::size_t pixelSize = static_cast<std::size_t>(picture.width) * picture.height * (picture.depth / 8);
  // The text and all of the rows must fit in size; a file cut short is refused rather than read
  // past its end.
  if (static_cast<std::size_t>(size) < kTinyPicHeadSize + textSize + pixelSize) return false;
  picture.text.assign(reinterpret_cast<const char*>(p + kTinyPicHeadSize), textSize);
  picture.pixels = p + kTinyPicHeadSize + textSize;
  return true;
}

// The blocks are moveable, so callers must lock them to reach the bytes; size must not exceed what
// bytes holds.
HLOCAL MoveableBlock(std::size_t size, const void* bytes) {
  HLOCAL block = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, size);
  if (!block) return nullptr;
  std::memcpy(LocalLock(block), bytes, size);
  LocalUnlock(block);
  return block;
}

// The BITMAPINFO (grey palette at 8 bits) and the bottom-up padded rows.
void BuildDib(const TinyPic& picture, std::vector<std::uint8_t>& info, std::vector<std::uint8_t>& bits) {
  // Only 8-bit pictures get a palette: 256 grey entries, whose B, G and R are each the index and
  // whose fourth byte stays 0.
  int colours = picture.depth == 8 ? 256 : 0;
  info.assign(sizeof(BITMAPINFOHEADER) + 4 * colours, 0);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = picture.width;
  header->biHeight = picture.height;
  header->biPlanes = 1;
  header->biBitCount = static_cast<WORD>(picture.depth);
  for (int i = 0; i < colours; ++i) std::memset(&info[sizeof(BITMAPINFOHEADER) + 4 * i], i, 3);
  std::size_t row = static_cast<std::size_t>(picture.width) * (picture.depth / 8);
  // DIB rows are padded to 4 bytes: 3 pixels at 24 bits are 9 bytes and take a 12-byte stride, so
  // a 3 x 2 picture needs 24 bytes.
  std::size_t stride = (row + 3) / 4 * 4;
  bits.assign(stride * picture.height, 0);
  for (int y = 0; y < picture.height; ++y) {
    // Tiny picture rows run from the top and DIB rows from the bottom, so row y goes to row height
    // - 1 - y: for a height of 2, the top row lands at offset stride.
    std::memcpy(&bits[stride * (picture.height - 1 - y)], picture.pixels + row * y, row);
  }
}

// Malformed pictures: the blocks do not hold what the header claims, or make
// no sense together.
void SpoilDib(std::vector<std::uint8_t>& info, std::vector<std::uint8_t>& bits) {
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
  // Keeps 16 entries while the 8-bit header with biClrUsed 0 still calls for 256.
  if (Hostile("short_palette")) info.resize(sizeof(BITMAPINFOHEADER) + 16 * 4);
  if (Hostile("short_bits")) bits.pop_back();
  if (Hostile("tall")) header->biHeight = 0x7FFFFFFF;
  if (Hostile("wide")) {
    header->biWidth = 0x7FFFFFFF;
    header->biHeight = INT32_MIN;
  }
  if (Hostile("masks")) {
    header->biBitCount = 16;
    header->biCompression = BI_BITFIELDS;
  }
  if (Hostile("rle")) header->biCompression = BI_RLE8;
  if (Hostile("header_size")) header->biSize = 1000;
  if (Hostile("short_header")) info.resize(20);
}

// Returns the count copied without the NUL, and writes nothing when length is 0 or less. "00IN"
// into 4 bytes gives "00I" and 3; into 5 bytes it gives the whole text and 4.
int CopyInfo(const std::string& text, char* buffer, int length) {
  if (length <= 0) return 0;
  // Texts that start with "00" are left alone, so a hostile copy still gives its type text as
  // usual.
  if (Hostile("unterminated_info") && text.compare(0, 2, "00") != 0) {
    std::memset(buffer, 'x', static_cast<std::size_t>(length));
    return length + 100;
  }
  int copied = static_cast<int>(text.size()) < length ? static_cast<int>(text.size()) : length - 1;
  std::memcpy(buffer, text.data(), static_cast<std::size_t>(copied));
  buffer[copied] = '\0';
  return copied;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) gModule = module;
  return TRUE;
}

extern "C" int WINAPI GetPluginInfo(int infoNo, char* buffer, int length) {
  std::vector<std::string> patterns;
  SplitText(Setting("PATTERNS", "*.tpic").c_str(), patterns, ',', 0);
  std::string text;
  if (infoNo == 0) {
    text = Setting("TYPE", "00IN");
  } else if (infoNo == 1) {
    text = Setting("DESC", "TPIC test");
  } else if (infoNo >= 2 && static_cast<std::size_t>((infoNo - 2) / 2) < patterns.size()) {
    const std::string& pattern = patterns[static_cast<std::size_t>((infoNo - 2) / 2)];
    text = infoNo % 2 == 0 ? pattern : "Tiny pictures (" + pattern + ")";
  } else if (!Hostile("unterminated_info")) {
    return 0;
  }
  return CopyInfo(text, buffer, length);
}

extern "C" int WINAPI IsSupported(const char* name, const void* headOrFile) {
  std::uint8_t head[4] = {};
  char line[600];
  // Values below 0x10000 are taken as a file handle, and the first four bytes are read from it;
  // anything else is read as a buffer.
  if ((reinterpret_cast<std::uintptr_t>(headOrFile) & ~std::uintptr_t{0xFFFF}) == 0) {
    HANDLE file = const_cast<void*>(headOrFile);
    DWORD read = 0;
    ReadFile(file, head, sizeof head, &read, nullptr);
    std::snprintf(line, sizeof line, "IsSupported %s file %lu", name, GetFileSize(file, nullptr));
  } else {
    const auto* bytes = static_cast<const std::uint8_t*>(headOrFile);
    std::size_t used = kSusieHeadSize;
    while (used > 0 && bytes[used - 1] == 0) --used;
    std::memcpy(head, bytes, sizeof head);
    std::snprintf(line, sizeof line, "IsSupported %s buffer %u", name, static_cast<unsigned>(used));
  }
  Log(line);
  return Setting("ACCEPT", "1") != "0" && IsTinyPic(head);
}

extern "C" int WINAPI GetPictureInfo(const void* bytes, LONG_PTR size, unsigned flag, SusiePictureInfo* info) {
  Log("GetPictureInfo " + std::to_string(size) + " " + std::to_string(flag));
  TinyPic picture;
  // Only memory input is read; a flag that asks for a file gets kUnknownFormat.
  if (flag != kSusieFromMemory || !ReadTinyPic(bytes, size, picture)) return kUnknownFormat;
  *info = SusiePictureInfo();
  info->width = picture.width;
  info->height = picture.height;
  info->colourDepth = static_cast<std::int16_t>(picture.depth);
  // Unequal densities let a test tell which one the caller read.
  info->xDensity = 72;
  info->yDensity = 96;
  if (Hostile("unterminated_text")) {
    std::string filler(64, 'T');
    info->infoText = MoveableBlock(filler.size(), filler.data());
  } else if (!picture.text.empty()) {
    info->infoText = MoveableBlock(picture.text.size() + 1, picture.text.c_str());
  }
  // Kept even when fail_after_alloc then reports failure, so that a test can check whether the
  // caller freed the block anyway.
  gLastText = info->infoText;
  return Hostile("fail_after_alloc") ? kUnknownFormat : kSusieOk;
}

extern "C" int WINAPI GetPicture(const void* bytes, LONG_PTR size, unsigned flag, HLOCAL* info, HLOCAL* bits, FARPROC,
                                 LONG_PTR) {
  Log("GetPicture " + std::to_string(size) + " " + std::to_string(flag));
  TinyPic picture;
  if (flag != kSusieFromMemory || !ReadTinyPic(bytes, size, picture)) return kUnknownFormat;
  std::vector<std::uint8_t> infoBytes;
  std::vector<std::uint8_t> bitsBytes;
  BuildDib(picture, infoBytes, bitsBytes);
  // SpoilDib works on the copies before they are moved into blocks, so the handed-out blocks hold
  // the damaged form.
  SpoilDib(infoBytes, bitsBytes);
  *info = MoveableBlock(infoBytes.size(), infoBytes.data());
  *bits = Hostile("same_block") ? *info : MoveableBlock(bitsBytes.size(), bitsBytes.data());
  if (Hostile("no_bits")) {
    LocalFree(*bits);
    *bits = nullptr;
  }
  gLastInfo = *info;
  gLastBits = *bits;
  // A missing block is reported only after both handles are recorded, so a test can still see what
  // was handed out.
  if (!*info || !*bits) return kNoMemory;
  return Hostile("fail_after_alloc") ? kUnknownFormat : kSusieOk;
}

extern "C" int WINAPI GetPreview(const void*, LONG_PTR, unsigned, HLOCAL*, HLOCAL*, FARPROC, LONG_PTR) {
  Log("GetPreview");
  return kNotImplemented;
}

// The archive entries: present so that the copy can call itself "00AM".
extern "C" int WINAPI GetArchiveInfo(const void*, LONG_PTR, unsigned, HLOCAL*) {
  Log("GetArchiveInfo");
  return kNotImplemented;
}

extern "C" int WINAPI GetFileInfo(const void*, LONG_PTR, const char*, unsigned, void*) {
  Log("GetFileInfo");
  return kNotImplemented;
}

extern "C" int WINAPI GetFile(const void*, LONG_PTR, void*, unsigned, FARPROC, LONG_PTR) {
  Log("GetFile");
  return kNotImplemented;
}

extern "C" int WINAPI ConfigurationDlg(HWND, int function) {
  Log("ConfigurationDlg " + std::to_string(function));
  return ModuleIntSetting(gModule, kTinyPicSettings, "CONFIG", 0);
}

// A test-only export; it fills in the last handles given out, which may already have been freed by
// the caller.
extern "C" void WINAPI TinyPicLastBlocks(HLOCAL* text, HLOCAL* info, HLOCAL* bits) {
  *text = gLastText;
  *info = gLastInfo;
  *bits = gLastBits;
}
