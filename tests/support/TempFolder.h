#pragma once
// A fresh folder under the temporary folder, removed with all it holds when
// the object goes.
#include <string>

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  // Path of a name inside the folder ('\' separated parts allowed).
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }
  // Writes a file (making its folders), answers its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  // The bytes of a file in the folder; empty when it cannot be read.
  std::string Read(const std::string& name) const;
  std::string MakeFolder(const std::string& name) const;

 private:
  std::string path_;
};
