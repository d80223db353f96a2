/*
 * Parses the stage text in one pass over its lines. Parser keeps the legend of characters, the
 * stage built so far and at_, the index of the line being read, which Fail uses for every message.
 * Keywords after a map line apply to the last map. ReadGrid consumes the rows up to "end" by
 * moving at_ itself. After the pass, each map's remembered line is used to report any map that
 * never got a grid.
 */
#include "tools/maptool/StageText.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kMaxSide = 4096;

class Parser {
 public:
  // Trailing CRs are dropped so that an "end" line and row widths match with CR LF files too.
  Parser(const std::string& text, const std::string& sourceName) : source_(sourceName) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
    }
    // '.' is empty from the start; a cell line can still redefine it.
    legend_['.'] = MapCell{};
  }

  StageDescription Parse() {
    // at_ is a member so that Fail and ReadGrid share it; after a grid it points at the "end"
    // line, and the loop continues after it.
    for (at_ = 0; at_ < lines_.size(); ++at_) {
      // A keyword line may end in a comment; grid rows are taken whole.
      std::istringstream words(lines_[at_].substr(0, lines_[at_].find("//")));
      std::string keyword;
      if (!(words >> keyword)) continue;
      if (keyword == "time") {
        stage_.hasTime = true;
        // -1 is allowed as the value for no limit.
        stage_.time = Number(words, -1, 0x7FFFFFFF);
      } else if (keyword == "cell") {
        std::string symbol;
        if (!(words >> symbol) || symbol.size() != 1) Fail("cell needs one character");
        MapCell cell;
        cell.block = static_cast<std::uint8_t>(Number(words, 0, 255));
        std::string rest;
        // The object code is optional and stays 0 when omitted.
        if (words >> rest) cell.object = static_cast<std::uint8_t>(NumberText(rest, 0, 255));
        // Grids copy cells when they are read, so redefining a symbol affects only later grids.
        legend_[symbol[0]] = cell;
      } else if (keyword == "map") {
        MapDescription map;
        if (!(words >> map.name) || !IsFileName(map.name)) Fail("map needs a lower-case name");
        for (const MapDescription& other : stage_.maps)
          if (other.name == map.name) Fail("map " + map.name + " is described twice");
        stage_.maps.push_back(map);
        // The map keyword's line is remembered so the missing-grid check below can report it.
        mapLines_.push_back(at_);
      } else if (keyword == "scene") {
        CurrentMap().scene = static_cast<std::uint8_t>(Number(words, 0, 255));
      } else if (keyword == "music") {
        CurrentMap().music = static_cast<std::uint8_t>(Number(words, 0, 255));
      } else if (keyword == "grid") {
        ReadGrid(CurrentMap());
      } else {
        Fail("unknown keyword " + keyword);
      }
      std::string extra;
      if (keyword != "grid" && words >> extra) Fail("unexpected " + extra);
    }
    for (size_t i = 0; i < stage_.maps.size(); ++i) {
      // at_ is pointed back at the map line so Fail names it.
      at_ = mapLines_[i];
      if (stage_.maps[i].height == 0) Fail("map " + stage_.maps[i].name + " has no grid");
    }
    return stage_;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    // at_ counts from 0 while editors count lines from 1.
    throw std::runtime_error(source_ + ":" + std::to_string(at_ + 1) + ": " + what);
  }

  static bool IsFileName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
  }

  int NumberText(const std::string& text, int low, int high) const {
    long value = 0;
    try {
      size_t used = 0;
      // stol throws invalid_argument or out_of_range, both logic_errors; Fail throws
      // runtime_error, so its own error passes through the catch unchanged.
      value = std::stol(text, &used, 0);
      if (used != text.size()) Fail("bad number " + text);
    } catch (const std::logic_error&) {
      Fail("bad number " + text);
    }
    // For a block code the range is 0..255, so "256" fails here with "256 is outside 0..255".
    if (value < low || value > high) Fail(text + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    return static_cast<int>(value);
  }

  int Number(std::istringstream& words, int low, int high) const {
    std::string text;
    if (!(words >> text)) Fail("missing number");
    return NumberText(text, low, high);
  }

  MapDescription& CurrentMap() {
    if (stage_.maps.empty()) Fail("no map line before this");
    return stage_.maps.back();
  }

  void ReadGrid(MapDescription& map) {
    if (map.height != 0) Fail("map " + map.name + " has a second grid");
    // The grid line is remembered so a grid without "end" is reported there rather than past the
    // file's end.
    size_t first = at_ + 1;
    // Only a line exactly "end" closes the grid; "end " with a trailing blank would be read as a
    // row.
    for (++at_; at_ < lines_.size() && lines_[at_] != "end"; ++at_) {
      const std::string& row = lines_[at_];
      // The first row fixes the width that every later row must match.
      if (map.height == 0) map.width = static_cast<int>(row.size());
      if (static_cast<int>(row.size()) != map.width) Fail("rows differ in width");
      for (char symbol : row) {
        auto cell = legend_.find(symbol);
        if (cell == legend_.end()) Fail(std::string("no cell line for '") + symbol + "'");
        map.cells.push_back(cell->second);
      }
      ++map.height;
    }
    if (at_ >= lines_.size()) {
      at_ = first - 1;
      Fail("grid without end");
    }
    // An empty first row makes the width 0, which lands here.
    if (map.height == 0 || map.width == 0) Fail("empty grid");
    if (map.width > kMaxSide || map.height > kMaxSide) Fail("grid larger than 4096 cells a side");
  }

  std::string source_;
  std::vector<std::string> lines_;
  size_t at_ = 0;
  std::vector<size_t> mapLines_;
  std::map<char, MapCell> legend_;
  StageDescription stage_;
};

}  // namespace

StageDescription ParseStageText(const std::string& text, const std::string& sourceName) {
  return Parser(text, sourceName).Parse();
}
