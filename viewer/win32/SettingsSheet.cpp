#include "viewer/win32/SettingsSheet.h"

#include <commctrl.h>

#include "viewer/win32/ViewerIds.h"

std::vector<PluginSettingsFlags> gPluginSettingsFlags;

namespace {

struct PageRow {
  int dialog;
  DLGPROC procedure;
};
constexpr PageRow kPages[] = {
    {IDD_GENERAL_PAGE, GeneralPage},
    {IDD_PLUGIN_PAGE, PluginPage},
    {IDD_UPDATE_PAGE, UpdatePage},
};
constexpr int kPageCount = sizeof kPages / sizeof kPages[0];

bool gChanged = false;

}  // namespace

void SettingsSheet::MarkChanged() { gChanged = true; }

bool SettingsSheet::Run(HWND owner, const char* caption) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  PROPSHEETPAGEA pages[kPageCount] = {};
  for (int i = 0; i < kPageCount; ++i) {
    pages[i].dwSize = sizeof pages[i];
    pages[i].hInstance = instance;
    pages[i].pszTemplate = MAKEINTRESOURCEA(kPages[i].dialog);
    pages[i].pfnDlgProc = kPages[i].procedure;
  }
  PROPSHEETHEADERA header = {};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
  header.hwndParent = owner;
  header.hInstance = instance;
  header.pszCaption = caption;
  header.nPages = kPageCount;
  header.nStartPage = 0;
  header.ppsp = pages;
  // Pages are made when first shown, so only visited pages apply anything.
  gChanged = false;
  PropertySheetA(&header);
  return gChanged;
}
