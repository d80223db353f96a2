#pragma once
// A payload written in a valid container to a temporary file of this
// process, for the targets that read whole game files.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/PathRules.h"
#include "engine/QdvContainer.h"

// The file's path: the same for every input of one target.
inline std::string WriteContainerFile(const std::string& name, const std::uint8_t* payload, std::size_t size) {
  static const std::string path = [&name] {
    SetBaseDirectory(std::string());  // the path below is used as it is
    return "/tmp/qdv_" + name + "_" + std::to_string(getpid()) + ".rpy";
  }();
  const std::vector<std::uint8_t> file = EncodeQdvContainer(payload, size);
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) std::abort();
  std::fwrite(file.data(), 1, file.size(), out);
  std::fclose(out);
  return path;
}
