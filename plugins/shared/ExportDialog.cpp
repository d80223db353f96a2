// The settings dialog export of the skeleton.
#include "plugins/shared/ExportLayer.h"
#include "plugins/shared/PluginExports.h"

int WINAPI ConfigDialog(HWND parent) {
  return GuardExport(kNoMemory, kCancelled, [&] { return static_cast<int>(ThisPlugin().Dialog(parent)); });
}
