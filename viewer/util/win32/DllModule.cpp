/*
 * Loads a library by name and looks up its exports under the prefix the subclass gives, while
 * Close calls the virtual Unload only when a module is held and then forgets it.
 */
#include "viewer/util/win32/DllModule.h"

#include <string>

#include "viewer/util/win32/Process.h"

void DllModule::Unload() { FreeLibrary(module_); }

void DllModule::Close() {
  if (!module_) return;
  Unload();
  module_ = nullptr;
}

bool DllModule::Load(const char* name) {
  Close();
  ExeFolder();
  module_ = LoadLibraryA(name);
  return module_ != nullptr;
}

FARPROC DllModule::Export(const char* name) const {
  if (!module_) return nullptr;
  return GetProcAddress(module_, (std::string(ExportPrefix()) + name).c_str());
}
