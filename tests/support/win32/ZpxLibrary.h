#pragma once
// A plug-in library loaded for a test, with every export it has.
#include <windows.h>

#include <string>

#include "plugins/shared/PluginExports.h"

struct ZpxLibrary {
  explicit ZpxLibrary(const std::string& path);
  ZpxLibrary(const ZpxLibrary&) = delete;
  ZpxLibrary& operator=(const ZpxLibrary&) = delete;
  ~ZpxLibrary();

  HMODULE module = nullptr;
  GetPluginRevisionProc getPluginRevision = nullptr;
  GetPluginInfoProc getPluginInfo = nullptr;
  GetColumnInfoProc getColumnInfo = nullptr;
  IsSupportedProc isSupported = nullptr;
  GetFileInfoListProc getFileInfoList = nullptr;
  GetFileInfoTextProc getFileInfoText[2] = {};
  GetFileInfoImageProc getFileInfoImage[2] = {};
  EditDialogProc editDialog = nullptr;
  ConfigDialogProc configDialog = nullptr;
};

// Bytes of a local memory block (LocalSize may round up).
std::string LocalBytes(HLOCAL block, std::size_t size);

// Builds a bitmap from a picture's two blocks as the viewer does; true when
// GDI takes them.
bool GdiTakesPicture(HLOCAL bits, HLOCAL info);
