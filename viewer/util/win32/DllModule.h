#pragma once
// Base of every library the viewer loads at run time (plug-ins, archivers).
#include <windows.h>

class DllModule {
 public:
  DllModule() = default;
  DllModule(const DllModule&) = delete;
  DllModule& operator=(const DllModule&) = delete;
  virtual ~DllModule() { Close(); }

  virtual void Unload();
  // Looks up the entry points; true when the library is usable.
  virtual bool BindFunctions() = 0;

  // Unloads a held library and forgets it.
  void Close();
  // Closes what is held, makes the executable's folder current and loads
  // name (a full path, or a bare name searched for by the system).
  bool Load(const char* name);
  HMODULE Module() const { return module_; }

 protected:
  // An entry point by its plain name, NULL when missing.
  template <class Proc>
  Proc Lookup(const char* name) const {
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

  HMODULE module_ = nullptr;
};
