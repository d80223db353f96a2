// The map tool: writes a stage folder (map files and time.tim) from a
// readable description (see StageText.h).
//
//   maptool <description> <out-folder>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "tools/maptool/StageText.h"
#include "tools/maptool/StageWriter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: maptool <description> <out-folder>\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    StageDescription stage = ParseStageText(text.str(), argv[1]);
    WriteStage(stage, argv[2]);
    std::cout << "maptool: " << stage.maps.size() << " maps into " << argv[2] << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "maptool: " << e.what() << "\n";
    return 1;
  }
}
