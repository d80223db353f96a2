// The walks over the registry: each library is loaded for one operation.
#include "plugins/picbridge/SusieModule.h"
#include "plugins/picbridge/SusieRegistry.h"

namespace {

// Runs work on the library of each enabled row that binds as an image
// plug-in, in order, until work answers true; answers that row's index
// (counting every row), or -1.
template <class Work> int WalkImagePlugins(const std::vector<SusieRegistryEntry>& rows, Work work) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].enabled) continue;
    SusieModule module;
    if (module.OpenImagePlugin(rows[i].Path()) && work(module)) return static_cast<int>(i);
  }
  return -1;
}

// Work on the library that accepts the file, loaded anew for it.
template <class Work>
bool WithAcceptor(const SusieRegistry& registry, const std::uint8_t* bytes, std::uint32_t size, const char* name,
                  int* index, Work work) {
  int found = -1;
  if (!registry.FindAcceptor(bytes, size, name, &found)) return false;
  if (index) *index = found;
  SusieModule module;
  return module.OpenImagePlugin(registry.Rows()[static_cast<std::size_t>(found)].Path()) && work(module);
}

}  // namespace

bool SusieRegistry::FindAcceptor(const std::uint8_t* bytes, std::uint32_t size, const char* name, int* index) const {
  int found = WalkImagePlugins(rows_, [&](SusieModule& module) { return module.Accept(bytes, size, name) != 0; });
  if (found < 0) return false;
  if (index) *index = found;
  return true;
}

bool SusieRegistry::ReadPictureInfo(const std::uint8_t* bytes, std::uint32_t size, BITMAPINFOHEADER* header,
                                    std::string* text, const char* name, int* index) const {
  return WithAcceptor(*this, bytes, size, name, index,
                      [&](SusieModule& module) { return module.PictureInfo(bytes, size, header, text); });
}

bool SusieRegistry::ReadPicture(const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info,
                                const char* name, int* index) const {
  return WithAcceptor(*this, bytes, size, name, index,
                      [&](SusieModule& module) { return module.Picture(bytes, size, bits, info); });
}

bool SusieRegistry::PatternList(std::string& text) const {
  text.clear();
  WalkImagePlugins(rows_, [&](SusieModule& module) {
    char pattern[512];
    for (int i = 0; module.PatternOrDescription(i, 0, pattern, sizeof pattern); ++i) {
      text += pattern;
      text += ';';
    }
    return false;
  });
  if (text.empty()) return false;
  text.pop_back();
  return true;
}
