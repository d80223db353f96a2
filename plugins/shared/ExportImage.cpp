// The image exports of the skeleton (image panes 1 and 2).
#include "plugins/shared/ExportShape.h"
#include "plugins/shared/PluginExports.h"

namespace {

// Both outputs are cleared before the work, so a failure leaves them null; a missing output
// pointer gives kReadError without reading anything.
int FileInfoImage(int pane, const void* p, DWORD n, HLOCAL* bits, HLOCAL* info) {
  if (!bits || !info) return kReadError;
  *bits = nullptr;
  *info = nullptr;
  return RunOnFile(p, n, [&](const std::uint8_t* bytes, std::uint32_t size, const char* name) {
    return ThisPlugin().Image(pane, bytes, size, bits, info, name);
  });
}

}  // namespace

// Pane 1 and pane 2 differ only in the number passed to the plug-in's Image.
int WINAPI GetFileInfoImage1(const void* p, DWORD n, HLOCAL* bits, HLOCAL* info) {
  return FileInfoImage(1, p, n, bits, info);
}

int WINAPI GetFileInfoImage2(const void* p, DWORD n, HLOCAL* bits, HLOCAL* info) {
  return FileInfoImage(2, p, n, bits, info);
}
