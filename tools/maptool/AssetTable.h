#pragma once
// The asset tables kept beside the loaders: every file the game loads, one
// line each, as "<kind> <path> key=value ...". The data generator makes
// exactly what the tables list; the asset check makes sure that every path
// written in the sources is listed.
#include <map>
#include <string>
#include <vector>

struct AssetLine {
  std::string table;  // the table file, for messages
  int lineNumber = 0;
  std::string kind;
  std::string path;  // as the game writes it, '\' separated
  std::map<std::string, std::string> params;

  // A parameter's text, or the fallback when the line has none.
  std::string Param(const std::string& key, const std::string& fallback = "") const;
  int IntParam(const std::string& key, int fallback) const;
  // "WxH" sizes.
  void SizeParam(const std::string& key, int& width, int& height) const;
};

// Reads one table; blank lines and lines starting with '#' are skipped.
// Throws std::runtime_error naming the table and line on a malformed line.
std::vector<AssetLine> ReadAssetTable(const std::string& tablePath);
