/*
 * Parses asset tables into AssetLine records, one per non-blank and non-comment line, split on
 * whitespace. It also provides the parameter readers the makers use. Errors name the table and
 * line.
 */
#include "tools/maptool/AssetTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::runtime_error LineError(const AssetLine& line, const std::string& what) {
  return std::runtime_error(line.table + ":" + std::to_string(line.lineNumber) + ": " + what);
}

}  // namespace

std::string AssetLine::Param(const std::string& key, const std::string& fallback) const {
  auto it = params.find(key);
  return it == params.end() ? fallback : it->second;
}

int AssetLine::IntParam(const std::string& key, int fallback) const {
  auto it = params.find(key);
  if (it == params.end()) return fallback;
  try {
    size_t used = 0;
    // Base 0 accepts decimal, 0x hex and leading-zero octal, so "0x20" gives 32 and "010" gives 8;
    // the used check rejects trailing text such as "12px".
    int value = std::stoi(it->second, &used, 0);
    if (used != it->second.size()) throw std::invalid_argument(key);
    return value;
  } catch (const std::exception&) {
    // Every parse failure, including out-of-range values, is reported with the key, its text and
    // the table line.
    throw LineError(*this, "bad number in " + key + "=" + it->second);
  }
}

void AssetLine::SizeParam(const std::string& key, int& width, int& height) const {
  std::string text = Param(key);
  size_t x = text.find('x');
  if (x == std::string::npos) throw LineError(*this, "expected " + key + "=WxH");
  try {
    // "640x480" gives 640 and 480; a missing key gives empty text, which fails the 'x' search
    // above.
    width = std::stoi(text.substr(0, x));
    height = std::stoi(text.substr(x + 1));
  } catch (const std::exception&) {
    throw LineError(*this, "bad size " + text);
  }
  if (width <= 0 || height <= 0 || width > 4096 || height > 4096) throw LineError(*this, "size out of range " + text);
}

std::vector<AssetLine> ReadAssetTable(const std::string& tablePath) {
  std::ifstream in(tablePath);
  if (!in) throw std::runtime_error("cannot read asset table " + tablePath);
  std::vector<AssetLine> lines;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    // Dropping a trailing CR lets tables with CR LF line ends parse the same as LF ones.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream words(text);
    AssetLine line;
    line.table = tablePath;
    line.lineNumber = number;
    // A blank line has no first word and is skipped; a first word beginning with '#' marks a
    // comment line.
    if (!(words >> line.kind) || line.kind[0] == '#') continue;
    if (!(words >> line.path)) throw LineError(line, "missing path");
    std::string word;
    while (words >> word) {
      size_t eq = word.find('=');
      if (eq == std::string::npos || eq == 0) throw LineError(line, "expected key=value, got " + word);
      // A repeated key keeps its last value, and "key=" stores an empty value.
      line.params[word.substr(0, eq)] = word.substr(eq + 1);
    }
    // Line numbers count every line, skipped ones included, so messages match the table as it is
    // in an editor.
    lines.push_back(line);
  }
  return lines;
}
