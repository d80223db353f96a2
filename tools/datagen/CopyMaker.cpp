/*
 * Copies the file named by from=, below the context's source root, to the output path, replacing
 * any existing file.
 */
#include <filesystem>
#include <stdexcept>

#include "tools/datagen/Makers.h"

void MakeCopy(const AssetLine& line, const std::string& outPath, MakerContext& context) {
  std::string from = line.Param("from");
  // An empty from= throws, naming the table and line.
  if (from.empty()) throw std::runtime_error(line.table + ":" + std::to_string(line.lineNumber) + ": copy needs from=");
  std::filesystem::copy_file(std::filesystem::path(context.sourceRoot) / from, outPath,
                             std::filesystem::copy_options::overwrite_existing);
}
