#include "viewer/win32/PluginModule.h"

void PluginModule::Unload() {
  ClearEntryPoints();
  DllModule::Unload();
}

void PluginModule::ClearEntryPoints() {
  GetPluginRevision = nullptr;
  GetPluginInfo = nullptr;
  GetColumnInfo = nullptr;
  IsSupported = nullptr;
  GetFileInfoList = nullptr;
  GetFileInfoText1 = nullptr;
  GetFileInfoText2 = nullptr;
  GetFileInfoImage1 = nullptr;
  GetFileInfoImage2 = nullptr;
  EditDialog = nullptr;
  ConfigDialog = nullptr;
}

bool PluginModule::Bind() {
  ClearEntryPoints();
  if (!module_) return false;
  auto revisionProc = Lookup<GetPluginRevisionProc>("GetPluginRevision");
  if (!revisionProc) return false;
  // Compared unsigned, so that a negative revision is refused too.
  auto revision = static_cast<std::uint32_t>(revisionProc());
  if (revision > kImageRevision) return false;
  GetPluginRevision = revisionProc;
  GetPluginInfo = Lookup<GetPluginInfoProc>("GetPluginInfo");
  GetColumnInfo = Lookup<GetColumnInfoProc>("GetColumnInfo");
  IsSupported = Lookup<IsSupportedProc>("IsSupported");
  GetFileInfoList = Lookup<GetFileInfoListProc>("GetFileInfoList");
  GetFileInfoText1 = Lookup<GetFileInfoTextProc>("GetFileInfoText1");
  GetFileInfoText2 = Lookup<GetFileInfoTextProc>("GetFileInfoText2");
  EditDialog = Lookup<EditDialogProc>("EditDialog");
  ConfigDialog = Lookup<ConfigDialogProc>("ConfigDialog");
  if (revision >= kImageRevision) {
    GetFileInfoImage1 = Lookup<GetFileInfoImageProc>("GetFileInfoImage1");
    GetFileInfoImage2 = Lookup<GetFileInfoImageProc>("GetFileInfoImage2");
  }
  if (GetPluginInfo && GetColumnInfo && IsSupported && GetFileInfoList) return true;
  ClearEntryPoints();
  return false;
}
