#include "viewer/win32/SettingsSheet.h"

#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "viewer/DialogFont.h"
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

// comctl32 hands its own template over without its size; it is well formed,
// so walking it stops at its end.
constexpr std::size_t kWellFormedTemplate = SIZE_MAX;

// The sheet sizes itself in the dialog units of its own template's font: it
// takes the pages' font (that of the first page's template) before it is
// made, so that the whole of every page shows.
int CALLBACK TakePagesFont(HWND, UINT message, LPARAM sheetTemplate) {
  if (message != PSCB_PRECREATE) return 0;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  HRSRC resource = FindResourceA(instance, MAKEINTRESOURCEA(kPages[0].dialog), RT_DIALOG);
  const void* page = resource ? LockResource(LoadResource(instance, resource)) : nullptr;
  if (!page) return 0;
  std::optional<DialogFont> font =
      ReadDialogFont(static_cast<const std::uint8_t*>(page), SizeofResource(instance, resource));
  if (font) ReplaceDialogFont(reinterpret_cast<std::uint8_t*>(sheetTemplate), kWellFormedTemplate, *font);
  return 0;
}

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
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK;
  header.hwndParent = owner;
  header.hInstance = instance;
  header.pszCaption = caption;
  header.nPages = kPageCount;
  header.nStartPage = 0;
  header.ppsp = pages;
  header.pfnCallback = TakePagesFont;
  // Pages are made when first shown, so only visited pages apply anything.
  gChanged = false;
  PropertySheetA(&header);
  return gChanged;
}
