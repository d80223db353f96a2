#pragma once
// The export skeleton shared by picbridge.zpx, bitmap.zpx and default.zpx.
// The exports turn the name-or-bytes rule into one form (bytes, size, name)
// and hand it to the workers of the one plug-in they are linked into, which
// defines ThisPlugin(). A library has the exports its .def names, from the
// export groups it links (core, text, image, dialog).
#include <windows.h>

#include <cstdint>
#include <new>

#include "plugins/shared/PluginTypes.h"

class PluginWorkers {
 public:
  PluginWorkers(int revision, std::uint32_t headSize) : revision_(revision), headSize_(headSize) {}
  PluginWorkers(const PluginWorkers&) = delete;
  PluginWorkers& operator=(const PluginWorkers&) = delete;
  virtual ~PluginWorkers() = default;

  int Revision() const { return revision_; }
  std::uint32_t HeadSize() const { return headSize_; }

  // Work of the library-attach notification.
  virtual void Attach() {}
  // The whole of GetPluginInfo and of GetColumnInfo.
  virtual int Info(int infoNo, char* buf, int bufLen) = 0;
  virtual PluginResult Columns(ColumnInfo** out) = 0;
  // The workers below get the file's bytes; name is its path when the viewer
  // named the file, else "". Pointers into bytes die with the call.
  // Accept sees at least the head-size bytes of a named file.
  virtual int Accept(const std::uint8_t* bytes, std::uint32_t size, const char* name) = 0;
  virtual PluginResult List(const std::uint8_t* bytes, std::uint32_t size, char** out, const char* name) = 0;
  virtual PluginResult Text(int pane, const std::uint8_t* bytes, std::uint32_t size, char** out, const char* name);
  virtual PluginResult Image(int pane, const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info,
                             const char* name);
  virtual PluginResult Dialog(HWND parent);

 private:
  int revision_;
  std::uint32_t headSize_;
};

// Defined by each plug-in of the skeleton.
PluginWorkers& ThisPlugin();

// The plug-in library's own module, kept at attach for resources and paths.
extern HINSTANCE gPluginModule;

// Runs body, turning an escaping exception into a result: no exception may
// cross an export.
template <class Body> int GuardExport(int onNoMemory, int onFailure, Body body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return onNoMemory;
  } catch (...) {
    return onFailure;
  }
}
