#pragma once
// The readable description of one stage that the map tool turns into a stage
// folder: the time limit and one character grid per map file, read through a
// legend of characters to block and object codes.
//
//   // a comment line (also after the words of a keyword line)
//   time 300                  the limit in seconds (-1: none); no line, no time.tim
//   cell # 129                '#' is block 129 with object 0 ('.' is empty from the start)
//   cell S 0 16               block 0, object 16 (codes decimal or 0x hex)
//   map a                     a new map file "a.dat" (lower-case letters, digits, '_')
//   scene 16                  its scene kind (0 unless given)
//   music 16                  its music code (0 unless given)
//   grid                      rows follow, the top row first, all of one width
//   ...S..
//   ######
//   end
//
// Cells may be defined anywhere before the grid that uses them and hold for
// the rest of the file.
#include <cstdint>
#include <string>
#include <vector>

struct MapCell {
  std::uint8_t block = 0;
  std::uint8_t object = 0;
};

struct MapDescription {
  std::string name;  // file name without ".dat"
  std::uint8_t scene = 0;
  std::uint8_t music = 0;
  int width = 0;
  int height = 0;
  std::vector<MapCell> cells;  // file order: the top row first, columns left to right
};

struct StageDescription {
  bool hasTime = false;
  int time = 0;
  std::vector<MapDescription> maps;
};

// Throws std::runtime_error naming the line on anything malformed.
StageDescription ParseStageText(const std::string& text, const std::string& sourceName);
