#pragma once
// The dialog behind picbridge.zpx's ConfigDialog: the user drops .spi files
// on it to register them, orders, enables, removes and configures them. The
// dialog edits its list only; OK replaces the registry by the list and writes
// it to the ini file.
#include <windows.h>

#include <string>

#include "plugins/shared/PluginTypes.h"
#include "viewer/util/win32/ListBox.h"
#include "viewer/util/win32/ListView.h"

class IniFile;
class SusieRegistry;

class SusieRegisterDialog {
 public:
  SusieRegisterDialog(SusieRegistry& registry, const IniFile& ini) : registry_(registry), ini_(ini) {}
  SusieRegisterDialog(const SusieRegisterDialog&) = delete;
  SusieRegisterDialog& operator=(const SusieRegisterDialog&) = delete;

  // Modal on parent: kOk after OK, kCancelled after Cancel or closing.
  PluginResult Run(HINSTANCE module, HWND parent);

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  bool OnCommand(int id);

  void Open(HWND dialog);
  void AddRow(const char* path, const char* description, bool checked);
  std::string RowPath(int row) const;
  bool HasRow(const char* path) const;
  // Buttons and formats list for the selected row.
  void Refresh();
  void Move(int step);
  void Remove();
  void Configure();
  void Drop(HDROP drop);
  void Save();

  SusieRegistry& registry_;
  const IniFile& ini_;
  HWND dialog_ = nullptr;
  ListView list_;
  ListBox formats_;
};
