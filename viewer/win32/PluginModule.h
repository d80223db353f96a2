#pragma once
// The binding of one plug-in library: its module and its eleven entry points,
// each NULL when not bound. Every entry point is cleared when the library is
// unloaded or refused, so a caller that checks for NULL never calls into a
// library that is gone.
#include <string>
#include <vector>

#include "plugins/shared/PluginExports.h"
#include "viewer/OpenFilter.h"
#include "viewer/util/win32/DllModule.h"

class PluginModule : public DllModule {
 public:
  struct EntryPoints {
    GetPluginRevisionProc GetPluginRevision = nullptr;
    GetPluginInfoProc GetPluginInfo = nullptr;
    GetColumnInfoProc GetColumnInfo = nullptr;
    IsSupportedProc IsSupported = nullptr;
    GetFileInfoListProc GetFileInfoList = nullptr;
    GetFileInfoTextProc GetFileInfoText1 = nullptr;
    GetFileInfoTextProc GetFileInfoText2 = nullptr;
    GetFileInfoImageProc GetFileInfoImage1 = nullptr;
    GetFileInfoImageProc GetFileInfoImage2 = nullptr;
    EditDialogProc EditDialog = nullptr;
    ConfigDialogProc ConfigDialog = nullptr;
  };

  ~PluginModule() override { Close(); }

  void Unload() override;
  // Refuses a library without GetPluginRevision, GetPluginInfo,
  // GetColumnInfo, IsSupported or GetFileInfoList, or of a revision above 2;
  // the image exports are bound from revision 2 on.
  bool Bind() override;
  // One of the plug-in's info texts (length asked first), "" when it has
  // none or the library is not bound.
  std::string InfoText(int infoNo) const;
  // The file kinds it reads: pattern and description pairs of its info
  // texts, up to the first pair with an empty text.
  std::vector<FilterEntry> FileKinds() const;

  // The viewer calls the plug-in through these.
  EntryPoints entry;
};
