#include "tests/engine/TempFolder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>

#include "engine/ArchiveTable.h"
#include "engine/PathRules.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  static std::atomic<int> serial{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = fs::temp_directory_path() / ("qdv-test-" + std::to_string(stamp) + "-" + std::to_string(serial++));
  fs::create_directories(path_);
  SetBaseDirectory(Base());
  ResetArchiveTable();
}

TempFolder::~TempFolder() {
  ResetArchiveTable();
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempFolder::Base() const { return path_.string() + static_cast<char>(fs::path::preferred_separator); }

fs::path TempFolder::HostPath(const std::string& relative) const {
  std::string host = relative;
  for (char& c : host)
    if (c == '\\')
      c = '/';
  return path_ / fs::path(host);
}

void TempFolder::Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
  fs::path target = HostPath(relative);
  fs::create_directories(target.parent_path());
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempFolder::Write(const std::string& relative, const std::string& text) const { Write(relative, BytesOf(text)); }

std::vector<std::uint8_t> TempFolder::Read(const std::string& relative) const {
  std::ifstream in(HostPath(relative), std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempFolder::Exists(const std::string& relative) const { return fs::exists(HostPath(relative)); }

std::vector<std::uint8_t> BytesOf(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }
