#pragma once
// One Susie plug-in library (*.spi), loaded for the length of one operation
// (the destructor frees it) and called through the Susie plug-in API. Answers
// from the library are checked before anything is built on them.
#include <windows.h>

#include <cstdint>
#include <string>

#include "plugins/picbridge/SusieApi.h"
#include "plugins/shared/DibReader.h"
#include "viewer/util/win32/DllModule.h"

// Pattern and description pairs read from one library at most; a library
// that answers every number cannot hold a walk forever.
constexpr int kSusieMaxPatterns = 256;

class SusieModule : public DibReader, public DllModule {
 public:
  enum Type { kNotBound = 0, kImagePlugin = 1, kArchivePlugin = 2 };

  ~SusieModule() override { Close(); }

  void Unload() override;
  // Looks up the entry points and reads the type text, which must be "00IN"
  // (with GetPictureInfo and GetPicture) or "00AM" (with the archive entries)
  // exactly.
  bool Bind() override;
  // Loads the library at path and binds it as an image plug-in.
  bool OpenImagePlugin(const char* path);
  Type GetType() const { return type_; }

  // The plug-in's IsSupported on the bytes (at least 2048 of them, padded
  // with zeros), then, when that refuses and the file is named, on the open
  // file.
  int Accept(const std::uint8_t* bytes, std::uint32_t size, const char* name) override;
  // The picture's header (colours used: the full table up to 8 bits) and its
  // embedded text.
  bool PictureInfo(const std::uint8_t* bytes, std::uint32_t size, BITMAPINFOHEADER* header, std::string* text);
  // The library's own bits and BITMAPINFO blocks, for the caller to free;
  // blocks that do not hold the picture they describe are freed and refused.
  bool Picture(const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info);
  // The plug-in's description (info 1).
  bool Name(char* buffer, int length) const;
  // Pattern (which 0) or description (which 1) of format i.
  bool PatternOrDescription(int i, int which, char* buffer, int length) const;
  bool HasConfiguration() const { return type_ != kNotBound && entry_.ConfigurationDlg != nullptr; }
  bool Configure(HWND parent) const;

 private:
  // An info text into a buffer the library cannot leave unterminated.
  bool InfoText(int infoNo, char* buffer, int length) const;

  struct EntryPoints {
    SusieGetPluginInfoProc GetPluginInfo = nullptr;
    SusieIsSupportedProc IsSupported = nullptr;
    SusieConfigurationDlgProc ConfigurationDlg = nullptr;
    SusieGetPictureInfoProc GetPictureInfo = nullptr;
    SusieGetPictureProc GetPicture = nullptr;
    FARPROC GetPreview = nullptr;
    FARPROC GetArchiveInfo = nullptr;
    FARPROC GetFileInfo = nullptr;
    FARPROC GetFile = nullptr;
  };

  EntryPoints entry_;
  Type type_ = kNotBound;
};
