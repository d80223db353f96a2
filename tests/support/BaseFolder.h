#pragma once
// A fresh temporary folder that serves as the program's base folder for one
// test, with the archive table emptied before and after.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // The base folder as the engine sees it (ending with a separator).
  std::string Base() const;
  // Host path of a game path relative to the folder ('\' separators).
  std::filesystem::path HostPath(const std::string& relative) const;

  void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
  void Write(const std::string& relative, const std::string& text) const;
  std::vector<std::uint8_t> Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

private:
  std::filesystem::path path_;
};

std::vector<std::uint8_t> BytesOf(const std::string& text);
