/*
 * Binds a plug-in library's exports into entry and reads its info texts. Bind clears entry and
 * then requires GetPluginRevision and a revision no higher than kImageRevision. It binds the rest
 * and keeps the binding only if the four required exports are present; any refusal leaves entry
 * all null. InfoText asks for the length first and then the text. FileKinds reads pattern and
 * description pairs starting at kInfoFirstPattern.
 */
#include "viewer/win32/PluginModule.h"

namespace {

// An info text longer than this is taken for a broken plug-in.
constexpr int kLongestInfoText = 65536;

}  // namespace

void PluginModule::Unload() {
  // Entry points are cleared before the module goes, so no pointer outlives its library.
  entry = EntryPoints();
  DllModule::Unload();
}

bool PluginModule::Bind() {
  entry = EntryPoints();
  BindEntry(entry.GetPluginRevision, "GetPluginRevision");
  if (!entry.GetPluginRevision) return false;
  // Compared unsigned, so that a negative revision is refused too.
  auto revision = static_cast<std::uint32_t>(entry.GetPluginRevision());
  if (revision > kImageRevision) {
    entry = EntryPoints();
    return false;
  }
  BindEntry(entry.GetPluginInfo, "GetPluginInfo");
  BindEntry(entry.GetColumnInfo, "GetColumnInfo");
  BindEntry(entry.IsSupported, "IsSupported");
  BindEntry(entry.GetFileInfoList, "GetFileInfoList");
  BindEntry(entry.GetFileInfoText1, "GetFileInfoText1");
  BindEntry(entry.GetFileInfoText2, "GetFileInfoText2");
  BindEntry(entry.EditDialog, "EditDialog");
  BindEntry(entry.ConfigDialog, "ConfigDialog");
  // Because higher revisions were refused above, this branch binds the image exports only for
  // exactly kImageRevision.
  if (revision >= kImageRevision) {
    BindEntry(entry.GetFileInfoImage1, "GetFileInfoImage1");
    BindEntry(entry.GetFileInfoImage2, "GetFileInfoImage2");
  }
  if (entry.GetPluginInfo && entry.GetColumnInfo && entry.IsSupported && entry.GetFileInfoList) return true;
  entry = EntryPoints();
  return false;
}

std::string PluginModule::InfoText(int infoNo) const {
  int length = entry.GetPluginInfo ? entry.GetPluginInfo(infoNo, nullptr, 0) : 0;
  // A length of zero or less, or above 65536, gives "" without a second call.
  if (length <= 0 || length > kLongestInfoText) return std::string();
  // The capacity passed is length + 1 for the terminator. back() is forced to NUL in case the
  // plug-in fills every byte.
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  if (entry.GetPluginInfo(infoNo, text.data(), length + 1) == 0) return std::string();
  text.back() = '\0';
  return text.data();
}

std::vector<FilterEntry> PluginModule::FileKinds() const {
  std::vector<FilterEntry> kinds;
  // Pair i reads info numbers kInfoFirstPattern + i and + i + 1; for example, i = 2 reads +2 and
  // +3.
  for (int i = 0;; i += 2) {
    std::string pattern = InfoText(kInfoFirstPattern + i);
    // An empty pattern or an empty description ends the list, and that pair is not added.
    if (pattern.empty()) break;
    std::string description = InfoText(kInfoFirstPattern + i + 1);
    if (description.empty()) break;
    kinds.push_back({pattern, description});
  }
  return kinds;
}
