// This build carries no settings sheet: the command says so and changes
// nothing.
#include "viewer/win32/SettingsSheet.h"

#include "viewer/win32/Controls.h"

std::vector<PluginSettingsFlags> gPluginSettingsFlags;

bool SettingsSheet::Run(HWND owner, const char*) {
  ShowErrorBox(owner, "この版では設定画面を使えません。");
  return false;
}
