// The text exports of the skeleton (info panes 1 and 2).
#include "plugins/shared/ExportShape.h"
#include "plugins/shared/PluginExports.h"

namespace {

// Each text export shares this one path, and the pane number (1 or 2) is the only thing that
// differs between them.
int FileInfoText(int pane, const void* p, DWORD n, char** out) {
  // *out is cleared before the file is tested, so a call that is rejected, unreadable or ended by
  // an exception hands the viewer NULL.
  if (!out) return kReadError;
  *out = nullptr;
  return RunOnFile(p, n, [&](const std::uint8_t* bytes, std::uint32_t size, const char* name) {
    return ThisPlugin().Text(pane, bytes, size, out, name);
  });
}

}  // namespace

int WINAPI GetFileInfoText1(const void* p, DWORD n, char** out) { return FileInfoText(1, p, n, out); }
int WINAPI GetFileInfoText2(const void* p, DWORD n, char** out) { return FileInfoText(2, p, n, out); }
