// The event scripts that the data generator writes from stage/events: CP932
// with CR LF line ends only, every statement one the interpreter knows, the
// pictures set before they are shown and all of them generated, texts of at
// most two lines, "End;" last, and only timed waits in the scripts that run
// without input.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/TextTokens.h"
#include "stage/EventStatement.h"
#include "tests/support/stage/StageFixture.h"
#include "tools/datagen/Cp932Text.h"

namespace {

struct TableLines {
  std::vector<std::pair<std::string, std::string>> scripts;  // game path, source
  std::set<std::string> images;
};

TableLines ReadTable() {
  TableLines table;
  std::istringstream lines(SourceText("stage/assets.txt"));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind, path, from;
    if (!(words >> kind >> path)) continue;
    if (kind == "image") table.images.insert(path);
    if (kind == "text" && path.rfind("Data\\Event\\", 0) == 0 && words >> from && from.rfind("from=", 0) == 0)
      table.scripts.emplace_back(path, from.substr(5));
  }
  return table;
}

// The script's name: its file name without ".dat".
std::string NameOf(const std::string& path) {
  const std::string file = path.substr(path.rfind('\\') + 1);
  return file.substr(0, file.size() - 4);
}

void ExpectCp932WithCrLf(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    if (byte == '\r') {
      EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "a lone CR at " << i;
    }
    if (byte == '\n') {
      EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a lone LF at " << i;
    }
    if (byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF)) continue;  // ASCII, half-width kana
    const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    ASSERT_TRUE(lead && i + 1 < bytes.size()) << "a stray byte at " << i;
    const auto trail = static_cast<std::uint8_t>(bytes[++i]);
    EXPECT_TRUE(trail >= 0x40 && trail <= 0xFC && trail != 0x7F) << "a bad trail byte at " << i;
  }
}

TEST(EventScriptLint, EveryGeneratedScriptIsWellFormed) {
  const TableLines table = ReadTable();
  std::set<std::string> names;
  for (const auto& [path, source] : table.scripts) {
    SCOPED_TRACE(path);
    names.insert(NameOf(path));
    const std::string bytes = Cp932WithCrLf(SourceText(source));
    ExpectCp932WithCrLf(bytes);
    const bool withoutInput = path == "Data\\Event\\Librane.dat" || path == "Data\\Event\\Ending.dat";

    MemoryByteSource reader(bytes.data(), bytes.size());
    bool pictureSet[2] = {false, false};
    int texts = 0;
    std::string statement;
    EventStatement s;
    while (s.op != EventOp::kEnd) {
      ASSERT_EQ(ReadStringToken(reader, statement, ';', false), 0) << "no End";
      s = ParseEventStatement(statement);
      ASSERT_NE(s.op, EventOp::kIgnored) << statement;
      if (s.op == EventOp::kSetPicture) {
        pictureSet[s.right] = true;
        EXPECT_EQ(table.images.count("Img\\Event\\" + s.text), 1u) << s.text;
      }
      if (s.op == EventOp::kStartPicture) {
        EXPECT_TRUE(pictureSet[s.right]) << statement;
      }
      if (s.op == EventOp::kWait && withoutInput) {
        EXPECT_GT(s.frames, 0) << statement;
      }
      if (s.op == EventOp::kText) {
        EXPECT_LE(std::count(s.text.begin(), s.text.end(), '\n'), 1) << s.text;
        if (texts++ == 0) {
          EXPECT_EQ(s.text.substr(0, s.text.find('\n')), NameOf(path));
        }
      }
    }
    EXPECT_GT(texts, 0);
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "End;\r\n");
  }
  // Every script that a caller names.
  const std::set<std::string> called = {"TarpoEvent",   "VistelEvent", "GatrunEvent",  "BriselEvent",  "MedrelEvent",
                                        "FrimlaEvent",  "HopsaEvent",  "SelunaiEvent", "PyrelliEvent", "TrillevEvent",
                                        "Quenta3Event", "VulpaEvent",  "MondriEvent",  "ChronelEvent", "GourdleEvent",
                                        "SabrelEvent",  "GhisaEvent1", "GhisaEvent2",  "DuskelEvent",  "OviEvent",
                                        "Librane",      "Ending"};
  EXPECT_EQ(names, called);
}

TEST(EventScriptLint, TheConversionRefusesWhatCp932Lacks) {
  // UTF-8 written out: this file's own literals are CP932.
  EXPECT_EQ(Cp932WithCrLf("a\nb\r\n\xE3\x81\x82"), "a\r\nb\r\n\x82\xA0");
  EXPECT_THROW(Cp932WithCrLf("\xF0\x9F\x98\x80"), std::runtime_error);  // an emoji
  EXPECT_THROW(Cp932WithCrLf("\xFF"), std::runtime_error);
}

}  // namespace
