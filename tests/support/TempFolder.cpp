#include "tests/support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr char kSeparator = static_cast<char>(fs::path::preferred_separator);

// Removes an entry and, for a folder, all it holds, never following a link:
// a link goes at the first try (on Windows, where the standard library takes
// a link to a folder for the folder, removing that "folder" removes the
// link), so only a real folder that is not empty is looked into.
void RemoveTree(const fs::path& path) {
  std::error_code error;
  if (fs::remove(path, error)) return;
  // A read-only file, or a folder that is not empty (or whose entries cannot
  // go while it is read-only).
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, error);
  if (fs::is_directory(fs::symlink_status(path, error))) {
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
      RemoveTree(entry->path());
  }
  fs::remove(path, error);
}

}  // namespace

TempFolder::TempFolder() {
  static std::atomic<int> serial{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const fs::path temp = fs::temp_directory_path();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    fs::path path = temp / ("qdv-" + std::to_string(stamp) + "-" + std::to_string(++serial));
    if (fs::create_directory(path)) {
      path_ = path.make_preferred().string();
      return;
    }
  }
  throw std::runtime_error("no temporary folder");
}

TempFolder::~TempFolder() { RemoveTree(path_); }

std::string TempFolder::operator/(const std::string& name) const {
  std::string path = path_ + kSeparator + name;
  for (char& c : path)
    if (c == '/' || c == '\\') c = kSeparator;
  return path;
}

std::string TempFolder::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  const std::string path = *this / name;
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

std::string TempFolder::Write(const std::string& name, const std::string& text) const {
  return Write(name, BytesOf(text));
}

std::vector<std::uint8_t> TempFolder::Read(const std::string& name) const {
  std::ifstream in(*this / name, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempFolder::ReadText(const std::string& name) const {
  const std::vector<std::uint8_t> bytes = Read(name);
  return std::string(bytes.begin(), bytes.end());
}

std::string TempFolder::MakeFolder(const std::string& name) const {
  const std::string path = *this / name;
  fs::create_directories(path);
  return path;
}

bool TempFolder::Exists(const std::string& name) const { return fs::exists(*this / name); }

std::vector<std::uint8_t> BytesOf(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}
