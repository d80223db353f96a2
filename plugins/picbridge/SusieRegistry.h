#pragma once
// The Susie plug-ins registered with picbridge.zpx: an ordered list of .spi
// libraries, each enabled or not, kept in "qorvix_zpx.ini" beside the
// plug-in. The order is the order in which the libraries are asked to read a
// file. The walks over the list load each library for one operation.
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/util/RefBuffer.h"

#if defined(_WIN32)
#include <windows.h>
#endif

class IniFile;

struct SusieRegistryEntry {
  bool enabled = false;
  RefBuffer path;  // the library's full path with its NUL

  const char* Path() const { return path.Empty() ? "" : path.Text(); }
};

// The registry's ini file, beside picbridge.zpx.
extern const char kSusieRegistryFile[];

class SusieRegistry {
 public:
  const std::vector<SusieRegistryEntry>& Rows() const { return rows_; }
  void Clear() { rows_.clear(); }
  void Append(bool enabled, const char* path);

  // Replaces the rows by the keys "Plugin1", "Plugin2", ... ("1:path" or
  // "0:path"), up to the first key that holds neither. A path that is not a
  // registrable one is passed over.
  void Load(const IniFile& ini);
  // Writes the rows as those keys, and an empty key after the last so that a
  // longer list written before ends there.
  void Save(const IniFile& ini) const;

#if defined(_WIN32)
  // The first enabled row, in order, whose library binds as an image plug-in
  // and accepts the file; *index (when given) counts every row, disabled ones
  // too.
  bool FindAcceptor(const std::uint8_t* bytes, std::uint32_t size, const char* name, int* index) const;
  // The accepting row's library describes or decodes the file; a library that
  // accepts but then fails is not followed by the next one.
  bool ReadPictureInfo(const std::uint8_t* bytes, std::uint32_t size, BITMAPINFOHEADER* header, std::string* text,
                       const char* name, int* index) const;
  bool ReadPicture(const std::uint8_t* bytes, std::uint32_t size, HLOCAL* bits, HLOCAL* info, const char* name,
                   int* index) const;
  // Every pattern of every enabled image plug-in, joined by ';'; false when
  // there is none.
  bool PatternList(std::string& text) const;
#endif

 private:
  std::vector<SusieRegistryEntry> rows_;
};

// Only full paths of ".spi" files are loaded as libraries: a drive path
// ("X:\...") or a network one ("\\server\...").
bool IsRegistrablePath(const char* path);
