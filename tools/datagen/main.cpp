// The stand-in data generator: makes every file the game loads from the asset
// tables kept beside the loaders, or checks that the sources load nothing the
// tables leave out.
//
//   datagen make [--depfile <file> <target>] <source-root> <out-root> <table>...
//   datagen check <source-root> <table>...
//
// With --depfile, make also writes a make-style dependency file that makes
// <target> depend on the tables and on every file their lines make data from
// (from=), so that a build remakes the data when any of them changes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/datagen/Makers.h"
#include "tools/maptool/AssetTable.h"

namespace fs = std::filesystem;

namespace {

using Maker = std::function<void(const AssetLine&, const std::string&, MakerContext&)>;

const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> makers = {
      {"image", MakeImage}, {"glyphs", MakeGlyphSheet}, {"sound", MakeSound}, {"music", MakeMusic},
      {"copy", MakeCopy},   {"map", MakeMap},           {"text", MakeText},
  };
  return makers;
}

// Paths compare as the archives do: A-Z lowered, '/' read as '\'.
std::string Normalised(std::string path) {
  for (char& c : path) {
    if (c == '/') c = '\\';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return path;
}

std::vector<AssetLine> ReadTables(char** first, char** last) {
  std::vector<AssetLine> lines;
  std::map<std::string, std::string> seen;
  for (char** table = first; table != last; ++table) {
    for (AssetLine& line : ReadAssetTable(*table)) {
      std::string key = Normalised(line.path);
      std::string where = line.table + ":" + std::to_string(line.lineNumber);
      if (!seen.emplace(key, where).second)
        throw std::runtime_error(where + ": " + line.path + " is already listed at " + seen[key]);
      if (!Makers().count(line.kind)) throw std::runtime_error(where + ": unknown kind " + line.kind);
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

int Make(const std::string& sourceRoot, const std::string& outRoot, const std::vector<AssetLine>& lines) {
  LabelFont font(kDefaultLabelFont);
  MakerContext context{font, sourceRoot};
  for (const AssetLine& line : lines) {
    std::string relative = line.path;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    fs::path out = fs::path(outRoot) / relative;
    fs::create_directories(out.parent_path());
    Makers().at(line.kind)(line, out.string(), context);
  }
  std::cout << "datagen: made " << lines.size() << " files under " << outRoot << "\n";
  return 0;
}

// A path in a dependency file: blanks and '#' escaped, '$' doubled.
std::string DepPath(const std::string& path) {
  std::string escaped;
  for (char c : path) {
    if (c == ' ' || c == '#') escaped += '\\';
    if (c == '$') escaped += '$';
    escaped += c;
  }
  return escaped;
}

void WriteDepfile(const std::string& depfile, const std::string& target, const std::string& sourceRoot,
                  const std::vector<std::string>& tables, const std::vector<AssetLine>& lines) {
  std::set<std::string> inputs(tables.begin(), tables.end());
  for (const AssetLine& line : lines) {
    const std::string from = line.Param("from");
    if (!from.empty()) inputs.insert((fs::path(sourceRoot) / from).string());
  }
  std::ofstream out(depfile, std::ios::binary);
  out << DepPath(target) << ":";
  for (const std::string& input : inputs) out << " \\\n  " << DepPath(input);
  out << "\n";
  if (!out) throw std::runtime_error("cannot write " + depfile);
}

// The string literals of a source text that name a data file: they start
// with one of the data folders and end in an extension. "\\\\" reads as '\\'.
std::vector<std::string> DataPathLiterals(const std::string& source) {
  std::vector<std::string> paths;
  for (size_t open = source.find('"'); open != std::string::npos;) {
    if (open > 0 && source[open - 1] == '\'' && open + 1 < source.size() && source[open + 1] == '\'') {
      open = source.find('"', open + 1);  // the character literal '"'
      continue;
    }
    std::string text;
    size_t i = open + 1;
    for (; i < source.size() && source[i] != '"' && source[i] != '\n'; ++i) {
      if (source[i] == '\\' && i + 1 < source.size()) ++i;
      text += source[i];
    }
    std::replace(text.begin(), text.end(), '/', '\\');
    std::string folder = Normalised(text.substr(0, text.find('\\')));
    bool dataFolder = folder == "img" || folder == "sound" || folder == "music" || folder == "data";
    size_t dot = text.rfind('.');
    if (dataFolder && text.find('\\') != std::string::npos && dot != std::string::npos && dot + 1 < text.size() &&
        text.find_first_of(" %", dot) == std::string::npos)
      paths.push_back(text);
    open = i < source.size() ? source.find('"', i + 1) : std::string::npos;
  }
  return paths;
}

// Every quoted data path written in the game's sources must be in a table.
int Check(const std::string& sourceRoot, const std::vector<AssetLine>& lines) {
  std::set<std::string> listed;
  for (const AssetLine& line : lines) listed.insert(Normalised(line.path));
  int missing = 0;
  for (const char* folder : {"engine", "stage", "actors", "bosses", "frontend"}) {
    fs::path dir = fs::path(sourceRoot) / folder;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      for (const std::string& path : DataPathLiterals(text.str())) {
        if (!listed.count(Normalised(path))) {
          std::cerr << entry.path().string() << ": loads " << path << ", which no asset table lists\n";
          ++missing;
        }
      }
    }
  }
  return missing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "make") {
      std::string depfile, target;
      char** arg = argv + 2;
      if (argc >= 5 && std::string(argv[2]) == "--depfile") {
        depfile = argv[3];
        target = argv[4];
        arg += 3;
      }
      if (argv + argc - arg >= 2) {
        const std::vector<AssetLine> lines = ReadTables(arg + 2, argv + argc);
        const int made = Make(arg[0], arg[1], lines);
        if (!depfile.empty())
          WriteDepfile(depfile, target, arg[0], std::vector<std::string>(arg + 2, argv + argc), lines);
        return made;
      }
    }
    if (mode == "check" && argc >= 3) return Check(argv[2], ReadTables(argv + 3, argv + argc));
    std::cerr << "usage: datagen make [--depfile <file> <target>] <source-root> <out-root> <table>...\n"
                 "       datagen check <source-root> <table>...\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "datagen: " << e.what() << "\n";
    return 1;
  }
}

std::uint32_t PathHash(const std::string& path) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : Normalised(path)) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}
