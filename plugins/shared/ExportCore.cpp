// The exports every plug-in of the skeleton has, and its attach notification.
#include "plugins/shared/ExportShape.h"
#include "plugins/shared/PluginExports.h"

// Set by DllMain when the process attaches.
HINSTANCE gPluginModule = nullptr;

// These defaults decline every pane and every input with kNotSupported.
PluginResult PluginWorkers::Text(int, const std::uint8_t*, std::uint32_t, char**, const char*) { return kNotSupported; }

PluginResult PluginWorkers::Image(int, const std::uint8_t*, std::uint32_t, HLOCAL*, HLOCAL*, const char*) {
  return kNotSupported;
}

// The default settings dialog shows nothing and reports a cancel.
PluginResult PluginWorkers::Dialog(HWND) { return kCancelled; }

int AcceptFile(const void* p, DWORD n) {
  // A nonzero n means p holds n bytes in memory, checked with an empty name; a zero n means p is a
  // path.
  if (n != 0) return ThisPlugin().Accept(static_cast<const std::uint8_t*>(p), n, "");
  NamedFileBytes file(static_cast<const char*>(p));
  return AcceptNamedFile(file);
}

int AcceptNamedFile(NamedFileBytes& file) {
  PluginWorkers& plugin = ThisPlugin();
  RefBuffer head;
  // A head that cannot be read counts as not taken.
  if (!file.Read(head, plugin.HeadSize(), true)) return 0;
  return plugin.Accept(head.Data(), head.Size(), file.Path());
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    gPluginModule = module;
    // Attach runs inside GuardExport, and the load answers TRUE whatever Attach does.
    GuardExport(0, 0, [] {
      ThisPlugin().Attach();
      return 0;
    });
  }
  return TRUE;
}

int WINAPI GetPluginRevision() { return ThisPlugin().Revision(); }

int WINAPI GetPluginInfo(int infoNo, char* buf, int bufLen) {
  return GuardExport(0, 0, [&] { return ThisPlugin().Info(infoNo, buf, bufLen); });
}

int WINAPI GetColumnInfo(ColumnInfo** out) {
  if (!out) return kNoMemory;
  *out = nullptr;
  return GuardExport(kNoMemory, kNoMemory, [&] { return static_cast<int>(ThisPlugin().Columns(out)); });
}

int WINAPI IsSupported(const void* p, DWORD n) {
  // A null p gets the plug-in's head size instead of a verdict.
  if (!p) return static_cast<int>(ThisPlugin().HeadSize());
  return GuardExport(0, 0, [&] { return AcceptFile(p, n); });
}

int WINAPI GetFileInfoList(const void* p, DWORD n, char** out) {
  if (!out) return kReadError;
  *out = nullptr;
  return RunOnFile(p, n, [&](const std::uint8_t* bytes, std::uint32_t size, const char* name) {
    return ThisPlugin().List(bytes, size, out, name);
  });
}
