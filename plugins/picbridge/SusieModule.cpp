/*
 * Wraps one Susie plug-in library. Bind looks up its entry points and takes the plug-in's type
 * from info text 0, and every other call refuses while type_ is kNotBound. Accept, PictureInfo and
 * Picture pass the file to the library from memory. PictureInfo turns the Susie picture record
 * into a BITMAPINFOHEADER, and Picture keeps the library's blocks only after DibBlocksFit has
 * checked them. Local blocks returned by the library are freed on each failing path, so the caller
 * owns only what a true answer hands it.
 */
#include "plugins/picbridge/SusieModule.h"

#include <cstring>
#include <vector>

#include "plugins/picbridge/DibBlocks.h"

namespace {

// The text of a local block, read no further than the block, which is freed.
std::string TakeLocalText(HLOCAL block) {
  if (!block) return std::string();
  std::string text;
  const char* data = static_cast<const char*>(LocalLock(block));
  if (data) {
    // strnlen, bounded by LocalSize, stops at the end of the block if the library left the text
    // without a NUL.
    text.assign(data, strnlen(data, LocalSize(block)));
    LocalUnlock(block);
  }
  LocalFree(block);
  return text;
}

bool PictureBlocksFit(HLOCAL bits, HLOCAL info) {
  // Both handles must be non-null and different. One handle given for both blocks would otherwise
  // be freed twice by the caller.
  if (!bits || !info || bits == info) return false;
  const auto* header = static_cast<const std::uint8_t*>(LocalLock(info));
  bool fit = header && DibBlocksFit(header, LocalSize(info), LocalSize(bits));
  if (header) LocalUnlock(info);
  return fit;
}

}  // namespace

void SusieModule::Unload() {
  // The entry points and type are cleared before the library is freed, so no pointer into the
  // unloaded library can be called.
  entry_ = EntryPoints();
  type_ = kNotBound;
  DllModule::Unload();
}

bool SusieModule::Bind() {
  entry_ = EntryPoints();
  type_ = kNotBound;
  BindEntry(entry_.GetPluginInfo, "GetPluginInfo");
  BindEntry(entry_.IsSupported, "IsSupported");
  BindEntry(entry_.ConfigurationDlg, "ConfigurationDlg");
  BindEntry(entry_.GetPictureInfo, "GetPictureInfo");
  BindEntry(entry_.GetPicture, "GetPicture");
  BindEntry(entry_.GetPreview, "GetPreview");
  BindEntry(entry_.GetArchiveInfo, "GetArchiveInfo");
  BindEntry(entry_.GetFileInfo, "GetFileInfo");
  BindEntry(entry_.GetFile, "GetFile");
  char kind[256];
  if (!entry_.IsSupported || !InfoText(0, kind, sizeof kind)) return false;
  // strcmp needs an exact match. An image plug-in also needs both picture entries, and an archive
  // plug-in all three archive entries.
  if (std::strcmp(kind, "00IN") == 0 && entry_.GetPictureInfo && entry_.GetPicture) {
    type_ = kImagePlugin;
  } else if (std::strcmp(kind, "00AM") == 0 && entry_.GetArchiveInfo && entry_.GetFileInfo && entry_.GetFile) {
    type_ = kArchivePlugin;
  }
  return type_ != kNotBound;
}

bool SusieModule::OpenImagePlugin(const char* path) { return Load(path) && Bind() && type_ == kImagePlugin; }

int SusieModule::Accept(const std::uint8_t* bytes, std::uint32_t size, const char* name) {
  if (type_ == kNotBound) return 0;
  int answer = 0;
  // With fewer than kSusieHeadSize bytes, the head is copied into a zero-filled buffer so the
  // plug-in can read all 2048 bytes. For example, a 100-byte file is followed by 1948 zeros.
  if (size >= kSusieHeadSize) {
    answer = entry_.IsSupported(name, bytes);
  } else {
    std::vector<std::uint8_t> head(kSusieHeadSize);
    if (size > 0) std::memcpy(head.data(), bytes, size);
    answer = entry_.IsSupported(name, head.data());
  }
  // Only a named file gets the second try, through a handle that is closed straight after the
  // call.
  if (answer == 0 && name && *name) {
    HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      answer = entry_.IsSupported(name, file);
      CloseHandle(file);
    }
  }
  return answer;
}

bool SusieModule::PictureInfo(const std::uint8_t* bytes, std::uint32_t size, BITMAPINFOHEADER* header,
                              std::string* text) {
  if (type_ != kImagePlugin) return false;
  SusiePictureInfo info = {};
  int answer = entry_.GetPictureInfo(bytes, size, kSusieFromMemory, &info);
  // The text block is the caller's to free, also when the call failed.
  std::string infoText = TakeLocalText(info.infoText);
  if (answer != 0) return false;
  *header = BITMAPINFOHEADER();
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = info.width;
  header->biHeight = info.height;
  header->biPlanes = 1;
  header->biBitCount = static_cast<WORD>(info.colourDepth);
  header->biXPelsPerMeter = info.xDensity;
  header->biYPelsPerMeter = info.yDensity;
  bool paletted = info.colourDepth >= 1 && info.colourDepth <= 8;
  // A 4-bit picture claims 16 colours and a 24-bit one claims 0. Depths outside 1 to 8 claim none.
  header->biClrUsed = paletted ? 1u << info.colourDepth : 0;
  *text = infoText;
  return true;
}

bool SusieModule::Picture(const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info) {
  if (type_ != kImagePlugin) return false;
  HLOCAL infoBlock = nullptr;
  HLOCAL bitsBlock = nullptr;
  int answer = entry_.GetPicture(bytes, size, kSusieFromMemory, &infoBlock, &bitsBlock, nullptr, 0);
  if (answer != 0 || !PictureBlocksFit(bitsBlock, infoBlock)) {
    // Blocks allocated before a failure are the caller's to free.
    if (infoBlock) LocalFree(infoBlock);
    // When the library returned one handle for both blocks, it is freed once only.
    if (bitsBlock && bitsBlock != infoBlock) LocalFree(bitsBlock);
    return false;
  }
  *bits = bitsBlock;
  *info = infoBlock;
  return true;
}

bool SusieModule::Name(char* buffer, int length) const { return type_ != kNotBound && InfoText(1, buffer, length); }

bool SusieModule::PatternOrDescription(int i, int which, char* buffer, int length) const {
  if (type_ == kNotBound || i < 0 || i >= kSusieMaxPatterns || (which != 0 && which != 1)) return false;
  // Pattern i sits at info number 2 + 2i and its description one after it. For example, i = 1 with
  // which = 1 reads info 5.
  return InfoText(2 + 2 * i + which, buffer, length);
}

bool SusieModule::Configure(HWND parent) const { return HasConfiguration() && entry_.ConfigurationDlg(parent, 1) == 0; }

bool SusieModule::InfoText(int infoNo, char* buffer, int length) const {
  if (!entry_.GetPluginInfo || length <= 0) return false;
  // The buffer is cleared before the call and its last byte forced to NUL after it. So even a full
  // or partly written buffer ends terminated, and only a positive answer counts.
  std::memset(buffer, 0, static_cast<std::size_t>(length));
  int answer = entry_.GetPluginInfo(infoNo, buffer, length);
  buffer[length - 1] = '\0';
  return answer > 0;
}
