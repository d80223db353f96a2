#include "viewer/win32/PluginModule.h"

namespace {

// An info text longer than this is taken for a broken plug-in.
constexpr int kLongestInfoText = 65536;

}  // namespace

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

std::string PluginModule::InfoText(int infoNo) const {
  int length = GetPluginInfo ? GetPluginInfo(infoNo, nullptr, 0) : 0;
  if (length <= 0 || length > kLongestInfoText) return std::string();
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  if (GetPluginInfo(infoNo, text.data(), length + 1) == 0) return std::string();
  text.back() = '\0';
  return text.data();
}

std::vector<FilterEntry> PluginModule::FileKinds() const {
  std::vector<FilterEntry> kinds;
  for (int i = 0;; i += 2) {
    std::string pattern = InfoText(kInfoFirstPattern + i);
    if (pattern.empty()) break;
    std::string description = InfoText(kInfoFirstPattern + i + 1);
    if (description.empty()) break;
    kinds.push_back({pattern, description});
  }
  return kinds;
}
