#pragma once
// Base of every library loaded at run time (the viewer's plug-ins and
// archivers, picbridge's Susie plug-ins) and the one way their entry points
// are bound: each library keeps them in a struct EntryPoints whose members
// are named as the library exports them, cleared as a whole.
#include <windows.h>

class DllModule {
 public:
  DllModule() = default;
  DllModule(const DllModule&) = delete;
  DllModule& operator=(const DllModule&) = delete;
  virtual ~DllModule() { Close(); }

  virtual void Unload();
  // Looks up the entry points; true when the library is usable.
  virtual bool Bind() = 0;

  // Unloads a held library and forgets it.
  void Close();
  // Closes what is held, makes the executable's folder current and loads
  // name (a full path, or a bare name searched for by the system).
  bool Load(const char* name);
  HMODULE Module() const { return module_; }

 protected:
  // proc becomes the entry point exported as ExportPrefix() and name, NULL
  // when it is missing or nothing is loaded.
  template <class Proc> void BindEntry(Proc& proc, const char* name) const {
    proc = reinterpret_cast<Proc>(reinterpret_cast<void*>(Export(name)));
  }
  // What the library puts before every export's name: nothing, but for the
  // archivers.
  virtual const char* ExportPrefix() const { return ""; }

  HMODULE module_ = nullptr;

 private:
  FARPROC Export(const char* name) const;
};
