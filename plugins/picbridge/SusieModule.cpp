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
    text.assign(data, strnlen(data, LocalSize(block)));
    LocalUnlock(block);
  }
  LocalFree(block);
  return text;
}

bool PictureBlocksFit(HLOCAL bits, HLOCAL info) {
  if (!bits || !info || bits == info) return false;
  const auto* header = static_cast<const std::uint8_t*>(LocalLock(info));
  bool fit = header && DibBlocksFit(header, LocalSize(info), LocalSize(bits));
  if (header) LocalUnlock(info);
  return fit;
}

}  // namespace

bool SusieModule::Bind() {
  type_ = kNotBound;
  if (!module_) return false;
  getPluginInfo_ = Lookup<SusieGetPluginInfoProc>("GetPluginInfo");
  isSupported_ = Lookup<SusieIsSupportedProc>("IsSupported");
  configurationDlg_ = Lookup<SusieConfigurationDlgProc>("ConfigurationDlg");
  getPictureInfo_ = Lookup<SusieGetPictureInfoProc>("GetPictureInfo");
  getPicture_ = Lookup<SusieGetPictureProc>("GetPicture");
  getPreview_ = Lookup<FARPROC>("GetPreview");
  getArchiveInfo_ = Lookup<FARPROC>("GetArchiveInfo");
  getFileInfo_ = Lookup<FARPROC>("GetFileInfo");
  getFile_ = Lookup<FARPROC>("GetFile");
  char kind[256];
  if (!isSupported_ || !InfoText(0, kind, sizeof kind)) return false;
  if (std::strcmp(kind, "00IN") == 0 && getPictureInfo_ && getPicture_) {
    type_ = kImagePlugin;
  } else if (std::strcmp(kind, "00AM") == 0 && getArchiveInfo_ && getFileInfo_ && getFile_) {
    type_ = kArchivePlugin;
  }
  return type_ != kNotBound;
}

bool SusieModule::OpenImagePlugin(const char* path) {
  return Load(path) && Bind() && type_ == kImagePlugin;
}

int SusieModule::Accept(const std::uint8_t* bytes, std::uint32_t size, const char* name) {
  if (type_ == kNotBound) return 0;
  int answer = 0;
  if (size >= kSusieHeadSize) {
    answer = isSupported_(name, bytes);
  } else {
    std::vector<std::uint8_t> head(kSusieHeadSize);
    if (size > 0) std::memcpy(head.data(), bytes, size);
    answer = isSupported_(name, head.data());
  }
  if (answer == 0 && name && *name) {
    HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      answer = isSupported_(name, file);
      CloseHandle(file);
    }
  }
  return answer;
}

bool SusieModule::PictureInfo(const std::uint8_t* bytes, std::uint32_t size, BITMAPINFOHEADER* header,
                              std::string* text) {
  if (type_ != kImagePlugin) return false;
  SusiePictureInfo info = {};
  int answer = getPictureInfo_(bytes, size, kSusieFromMemory, &info);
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
  header->biClrUsed = paletted ? 1u << info.colourDepth : 0;
  *text = infoText;
  return true;
}

bool SusieModule::Picture(const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info) {
  if (type_ != kImagePlugin) return false;
  HLOCAL infoBlock = nullptr;
  HLOCAL bitsBlock = nullptr;
  int answer = getPicture_(bytes, size, kSusieFromMemory, &infoBlock, &bitsBlock, nullptr, 0);
  if (answer != 0 || !PictureBlocksFit(bitsBlock, infoBlock)) {
    // Blocks allocated before a failure are the caller's to free.
    if (infoBlock) LocalFree(infoBlock);
    if (bitsBlock && bitsBlock != infoBlock) LocalFree(bitsBlock);
    return false;
  }
  *bits = bitsBlock;
  *info = infoBlock;
  return true;
}

bool SusieModule::Name(char* buffer, int length) const {
  return type_ != kNotBound && InfoText(1, buffer, length);
}

bool SusieModule::PatternOrDescription(int i, int which, char* buffer, int length) const {
  if (type_ == kNotBound || i < 0 || i >= kSusieMaxPatterns || (which != 0 && which != 1)) return false;
  return InfoText(2 + 2 * i + which, buffer, length);
}

bool SusieModule::Configure(HWND parent) const {
  return HasConfiguration() && configurationDlg_(parent, 1) == 0;
}

bool SusieModule::InfoText(int infoNo, char* buffer, int length) const {
  if (!getPluginInfo_ || length <= 0) return false;
  std::memset(buffer, 0, static_cast<std::size_t>(length));
  int answer = getPluginInfo_(infoNo, buffer, length);
  buffer[length - 1] = '\0';
  return answer > 0;
}
