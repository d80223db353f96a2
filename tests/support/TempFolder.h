#pragma once
// A fresh folder under the temporary folder, removed with all it holds when
// the object goes: read-only files too, and a link is removed, never
// followed. Paths are strings in the host's separators; a name inside the
// folder may separate its parts with '/' or '\'.
#include <cstdint>
#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  // Path of a name inside the folder.
  std::string operator/(const std::string& name) const;
  // Writes a file (making its folders), answers its path.
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  std::string Write(const std::string& name, const std::string& text) const;
  // The contents of a file in the folder; empty when it cannot be read.
  std::vector<std::uint8_t> Read(const std::string& name) const;
  std::string ReadText(const std::string& name) const;
  // Makes a folder (and the ones above it), answers its path.
  std::string MakeFolder(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

std::vector<std::uint8_t> BytesOf(const std::string& text);
