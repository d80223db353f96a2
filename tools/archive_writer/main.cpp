// Packs a folder tree into one DatArchive file for the game.
//
//   archive_writer [--raw EXT]... FOLDER OUTPUT
//
// Every file under FOLDER becomes an entry whose key is the folder's own name
// and the path below it, lower-case with '\' separators, so data/Img/Title.png
// is found by the game as "Img\Title.png". Bodies are compressed unless that
// does not make them smaller, or their name ends with an EXT given by --raw.
// The output depends only on the files' names and contents.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/DatArchiveWriter.h"
#include "engine/HostFiles.h"
#include "engine/PathRules.h"

namespace {

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  HostFile file;
  if (!file.OpenRead(path)) return false;
  bytes.resize(file.Size());
  return file.Read(bytes.data(), bytes.size()) == bytes.size();
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class Packer {
 public:
  explicit Packer(std::vector<std::string> rawExtensions) : rawExtensions_(std::move(rawExtensions)) {}

  // Adds every file under hostFolder with keys below keyPrefix.
  bool AddFolder(const std::string& hostFolder, const std::string& keyPrefix) {
    std::vector<HostFolderEntry> entries;
    if (!ListHostFolder(hostFolder, entries)) {
      std::fprintf(stderr, "archive_writer: cannot list %s\n", hostFolder.c_str());
      return false;
    }
    for (const HostFolderEntry& entry : entries) {
      if (entry.name == "." || entry.name == "..") continue;
      const std::string hostPath = hostFolder + "/" + entry.name;
      std::string key = keyPrefix + "\\" + entry.name;
      ToLowerAscii(key);
      if (entry.isFolder) {
        if (!entry.isLink && !AddFolder(hostPath, key)) return false;
      } else if (!AddFile(hostPath, key)) {
        return false;
      }
    }
    return true;
  }

  std::vector<DatArchiveInput> TakeInputs() {
    std::vector<DatArchiveInput> inputs;
    for (auto& file : files_) inputs.push_back(std::move(file.second));
    return inputs;
  }

 private:
  bool AddFile(const std::string& hostPath, const std::string& key) {
    DatArchiveInput input;
    input.key = key;
    if (!ReadWholeFile(hostPath, input.bytes)) {
      std::fprintf(stderr, "archive_writer: cannot read %s\n", hostPath.c_str());
      return false;
    }
    for (const std::string& extension : rawExtensions_) input.raw = input.raw || EndsWith(key, extension);
    if (!files_.emplace(key, std::move(input)).second) {
      std::fprintf(stderr, "archive_writer: two files have the key %s\n", key.c_str());
      return false;
    }
    return true;
  }

  std::vector<std::string> rawExtensions_;
  std::map<std::string, DatArchiveInput> files_;
};

int Usage() {
  std::fputs("usage: archive_writer [--raw EXT]... FOLDER OUTPUT\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> rawExtensions;
  std::vector<std::string> operands;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--raw") {
      if (++i == argc) return Usage();
      std::string extension = argv[i];
      ToLowerAscii(extension);
      rawExtensions.push_back(extension);
    } else {
      operands.push_back(argument);
    }
  }
  if (operands.size() != 2) return Usage();

  std::string folder = operands[0];
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  const std::size_t slash = folder.find_last_of("/\\");
  std::string name = slash == std::string::npos ? folder : folder.substr(slash + 1);
  ToLowerAscii(name);

  Packer packer(rawExtensions);
  if (!packer.AddFolder(folder, name)) return 1;
  std::vector<DatArchiveInput> inputs = packer.TakeInputs();
  const std::size_t count = inputs.size();
  const std::vector<std::uint8_t> archive = BuildDatArchive(std::move(inputs));
  if (!WriteHostFileAtomically(operands[1], archive.data(), archive.size())) {
    std::fprintf(stderr, "archive_writer: cannot write %s\n", operands[1].c_str());
    return 1;
  }
  std::printf("archive_writer: %zu files, %zu bytes -> %s\n", count, archive.size(), operands[1].c_str());
  return 0;
}
