/*
 * Loads a plug-in library and looks each export up by name. A pointer stays null for any export
 * the library lacks, and every pointer stays null when loading fails. The destructor frees the
 * library. LocalBytes copies a given number of bytes out of a block the plug-in returns.
 * GdiTakesPicture tries to build a bitmap from a header block and a bits block.
 */
#include "tests/support/win32/ZpxLibrary.h"

namespace {

template <class Proc> void Bind(HMODULE module, Proc& proc, const char* name) {
  // The detour through void* turns GetProcAddress's generic pointer into the typed one.
  proc = module ? reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

}  // namespace

ZpxLibrary::ZpxLibrary(const std::string& path) : module(LoadLibraryA(path.c_str())) {
  Bind(module, getPluginRevision, "GetPluginRevision");
  Bind(module, getPluginInfo, "GetPluginInfo");
  Bind(module, getColumnInfo, "GetColumnInfo");
  Bind(module, isSupported, "IsSupported");
  Bind(module, getFileInfoList, "GetFileInfoList");
  Bind(module, getFileInfoText[0], "GetFileInfoText1");
  Bind(module, getFileInfoText[1], "GetFileInfoText2");
  Bind(module, getFileInfoImage[0], "GetFileInfoImage1");
  Bind(module, getFileInfoImage[1], "GetFileInfoImage2");
  Bind(module, editDialog, "EditDialog");
  Bind(module, configDialog, "ConfigDialog");
}

ZpxLibrary::~ZpxLibrary() {
  if (module) FreeLibrary(module);
}

std::string LocalBytes(HLOCAL block, std::size_t size) {
  const char* data = static_cast<const char*>(LocalLock(block));
  // A block that fails to lock gives an empty text; size must not exceed the block's real size.
  std::string bytes = data ? std::string(data, size) : std::string();
  LocalUnlock(block);
  return bytes;
}

bool GdiTakesPicture(HLOCAL bits, HLOCAL info) {
  HDC screen = GetDC(nullptr);
  auto* header = static_cast<const BITMAPINFO*>(LocalLock(info));
  HBITMAP bitmap = CreateDIBitmap(screen, &header->bmiHeader, CBM_INIT, LocalLock(bits), header, DIB_RGB_COLORS);
  // The bitmap is needed only to see whether it could be made, so it is deleted at once; after
  // that only the handle's value is tested.
  DeleteObject(bitmap);
  ReleaseDC(nullptr, screen);
  LocalUnlock(bits);
  LocalUnlock(info);
  return bitmap != nullptr;
}
