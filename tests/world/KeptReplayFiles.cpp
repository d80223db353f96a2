/*
 * Names, finds and reads the files of kept replays without playing them. FixtureName and
 * ParseFixtureName convert between a FixtureId and "NNNN[-NAME]", and FixtureFile builds
 * "areaNNNN[-NAME].ext" from it. FindFixtures uses that name form to list a folder, and
 * RecordCommand and RehashCommand build the tool commands that failure messages print.
 * FormatOutcome and ParseOutcome write and read the .expect format, and OutcomeDifferences reports
 * each value that differs between a kept and a played outcome.
 */
#include "tests/world/KeptReplayFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/TextTokens.h"

namespace {

// Compared below using its length without the terminating NUL, i.e. std::size minus one.
const char kFilePrefix[] = "area";
const char* const kExtensions[] = {".keys", ".rpy", ".expect"};
constexpr std::size_t kLongestVariant = 32;

std::string Hex(std::uint64_t value) {
  char text[17];
  // Always 16 lower-case hex digits, zero padded, plus the NUL the buffer leaves room for;
  // ParseOutcome reads the hash back in base 16.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

bool IsVariantName(const std::string& name) {
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The first character must be a lower-case letter, so a name cannot start with a digit or '-';
  // at most kLongestVariant characters.
  return !name.empty() && name.size() <= kLongestVariant && lower(name[0]) &&
         std::all_of(name.begin(), name.end(), [&](char c) { return lower(c) || digit(c) || c == '-'; });
}

}  // namespace

std::string FixtureName(const FixtureId& fixture) {
  return FormatZeroPadded(fixture.stageId, 4) + (fixture.variant.empty() ? "" : "-" + fixture.variant);
}

FixtureId ParseFixtureName(const std::string& text) {
  // A text shorter than four characters yields fewer digits and fails the size check.
  const std::string digits = text.substr(0, 4);
  if (digits.size() != 4 || digits.find_first_not_of("0123456789") != std::string::npos ||
      (text.size() > 4 && text[4] != '-'))
    throw std::runtime_error(
        "a kept replay is named by its stage id of four digits, NNNN, or by a variant of it, "
        "NNNN-NAME, not \"" +
        text + "\"");
  // stoi on the four digits drops leading zeros, e.g. "0099" gives 99; an empty variant after
  // "NNNN-" fails the check below.
  FixtureId fixture{std::stoi(digits), text.size() > 4 ? text.substr(5) : ""};
  if (text.size() > 4 && !IsVariantName(fixture.variant))
    throw std::runtime_error("a variant name is a lower-case letter, then lower-case letters, digits and '-', " +
                             std::to_string(kLongestVariant) + " characters at most, not \"" + fixture.variant + "\"");
  return fixture;
}

std::string FixtureFile(const std::string& folder, const FixtureId& fixture, const std::string& extension) {
  return folder + "/" + kFilePrefix + FixtureName(fixture) + extension;
}

std::string FixturePath(const FixtureId& fixture, const std::string& extension) {
  return FixtureFile("tests/replays", fixture, extension);
}

std::string KeptReplayFolder() { return std::string(QDV_SOURCE_DIR) + "/tests/replays"; }

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<FixtureId> FindFixtures(const std::string& folder) {
  std::set<std::pair<int, std::string>> found;  // in name order, each once
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    const std::string stem = entry.path().stem().string();
    // The session's two files share the folder but are no fixture, so they are skipped rather than
    // rejected.
    if (stem == kGameSession && (extension == ".keys" || extension == ".expect")) continue;
    const bool known = std::find(std::begin(kExtensions), std::end(kExtensions), extension) != std::end(kExtensions);
    // Any other file must end in one of the three extensions and begin with "area", or the whole
    // search throws.
    if (!known || stem.compare(0, std::size(kFilePrefix) - 1, kFilePrefix) != 0)
      throw std::runtime_error(name + " in " + folder +
                               " is no kept replay's file (areaNNNN[-NAME].keys, .rpy or .expect)");
    try {
      const FixtureId fixture = ParseFixtureName(stem.substr(std::size(kFilePrefix) - 1));
      // The set merges the .keys, .rpy and .expect of one fixture into a single entry and orders
      // entries by stage id, then variant.
      found.insert({fixture.stageId, fixture.variant});
    } catch (const std::exception& e) {
      throw std::runtime_error(name + " in " + folder + ": " + e.what());
    }
  }
  std::vector<FixtureId> fixtures;
  for (const auto& [stageId, variant] : found) fixtures.push_back({stageId, variant});
  return fixtures;
}

std::string RecordCommand(const FixtureId& fixture, std::optional<int> result) {
  std::string command = "tools/replays.sh record " + FixtureName(fixture) + " " + FixturePath(fixture, ".keys");
  // A plain replay that ends uncleared is the ending's, kept with its result.
  if (!fixture.variant.empty() || (result && *result == 0))
    command += " --result " + (result ? std::to_string(*result) : std::string("N"));
  return command;
}

std::string RehashCommand(const FixtureId& fixture) { return "tools/replays.sh rehash " + FixtureName(fixture); }

std::string FormatOutcome(const FixtureId& fixture, const ReplayOutcome& o) {
  std::ostringstream text;
  text << "# The end of the kept replay's playback; re-record only on purpose:\n"
       << "#   " << RecordCommand(fixture, o.result) << "\n"
       << "stage " << FormatZeroPadded(o.stageId, 4) << "\nframes " << o.frames << "\nresult " << o.result << "\nscore "
       << o.score << "\nspecial " << o.specialScore << "\nlives " << o.lives << "\nhash " << Hex(o.hash) << "\n";
  // A finished stage writes no finished line, which ParseOutcome reads back as finished.
  if (!o.finished) text << "# The stage was still running when the recording ran out.\nfinished 0\n";
  return text.str();
}

ReplayOutcome ParseOutcome(const std::string& text, const std::string& sourceName) {
  ReplayOutcome o;
  // All but the last are required.
  const char* const names[] = {"stage", "frames", "result", "score", "special", "lives", "hash", "finished"};
  bool seen[std::size(names)] = {};
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::string name, value;
    if (!(words >> name)) continue;
    const auto fail = [&](const std::string& what) {
      return std::runtime_error(sourceName + ":" + std::to_string(number) + ": " + what);
    };
    if (!(words >> value)) throw fail(name + " has no value");
    std::size_t index = 0;
    while (index < std::size(names) && name != names[index]) ++index;
    if (index == std::size(names)) throw fail("unknown name " + name);
    std::size_t used = 0;
    unsigned long long number64 = 0;
    // A value stoull cannot read leaves used at 0 and is rejected by the check below, so the
    // swallowed exception still fails the line.
    try {
      number64 = std::stoull(value, &used, index == 6 ? 16 : 10);
    } catch (const std::exception&) {
    }
    // The whole word must be read, so "12x" or an empty parse fails as well as an out-of-range
    // finished value.
    if (used != value.size() || used == 0 || (index == 7 && number64 > 1)) throw fail("bad value " + value);
    seen[index] = true;
    switch (index) {
      case 0: o.stageId = static_cast<int>(number64); break;
      case 1: o.frames = static_cast<std::uint32_t>(number64); break;
      case 2: o.result = static_cast<int>(number64); break;
      case 3: o.score = static_cast<std::uint32_t>(number64); break;
      case 4: o.specialScore = static_cast<std::uint32_t>(number64); break;
      case 5: o.lives = static_cast<int>(number64); break;
      case 6: o.hash = number64; break;
      default: o.finished = number64 != 0; break;
    }
  }
  // Stops before the last name, so only finished may be missing and keeps its default of true.
  for (std::size_t i = 0; i + 1 < std::size(names); ++i)
    if (!seen[i]) throw std::runtime_error(sourceName + ": no " + names[i]);
  return o;
}

std::vector<std::string> OutcomeDifferences(const ReplayOutcome& expected, const ReplayOutcome& played) {
  std::vector<std::string> differences;
  const auto compare = [&differences](const char* name, const std::string& want, const std::string& got) {
    if (want != got) differences.push_back(std::string(name) + ": expected " + want + ", played " + got);
  };
  compare("stage", std::to_string(expected.stageId), std::to_string(played.stageId));
  compare("frames", std::to_string(expected.frames), std::to_string(played.frames));
  compare("result", std::to_string(expected.result), std::to_string(played.result));
  compare("score", std::to_string(expected.score), std::to_string(played.score));
  compare("special", std::to_string(expected.specialScore), std::to_string(played.specialScore));
  compare("lives", std::to_string(expected.lives), std::to_string(played.lives));
  // The hash is compared as 16 hex digits, so the message shows it the way .expect writes it.
  compare("hash", Hex(expected.hash), Hex(played.hash));
  compare("finished", std::to_string(expected.finished), std::to_string(played.finished));
  return differences;
}
