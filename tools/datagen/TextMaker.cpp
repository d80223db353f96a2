/*
 * Reads a repository file as raw bytes and converts it with Cp932WithCrLf. The result is written
 * to the output path. Every error is prefixed with the table and line, so a failure points at the
 * asset line that asked for the file.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/datagen/Cp932Text.h"
#include "tools/datagen/Makers.h"

void MakeText(const AssetLine& line, const std::string& outPath, MakerContext& context) {
  const std::string where = line.table + ":" + std::to_string(line.lineNumber);
  const std::string from = line.Param("from");
  if (from.empty()) throw std::runtime_error(where + ": text needs from=");
  std::ifstream in(std::filesystem::path(context.sourceRoot) / from, std::ios::binary);
  if (!in) throw std::runtime_error(where + ": cannot read " + from);
  std::stringstream source;
  source << in.rdbuf();
  std::string bytes;
  // A conversion failure is rethrown with the table line and source file added, since the
  // converter's own message names neither.
  try {
    bytes = Cp932WithCrLf(source.str());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(where + ": " + from + ": " + e.what());
  }
  std::ofstream out(outPath, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error(where + ": cannot write " + outPath);
}
