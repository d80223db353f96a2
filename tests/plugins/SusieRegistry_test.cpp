// The registry of Susie plug-ins in its ini file: Windows's profile functions
// on Windows, the portable stand-in elsewhere.
#include "plugins/picbridge/SusieRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempIni.h"
#include "viewer/util/IniFile.h"

namespace {

// Each test gets a fresh TempIni file with the IniFile pointed at its path.
class SusieRegistryTest : public ::testing::Test {
 protected:
  SusieRegistryTest() { ini_.SetPath(file_.Path().c_str(), true); }

  // Replaces the whole file with one section of keys Plugin1 to PluginN, numbered from 1, with
  // CRLF line ends.
  void WriteKeys(const std::vector<std::string>& values) {
    std::string text = "[picbridge.zpx]\r\n";
    for (std::size_t i = 0; i < values.size(); ++i) text += "Plugin" + std::to_string(i + 1) + "=" + values[i] + "\r\n";
    file_.Write(text);
  }

  // The "(none)" default tells a missing key from one present with an empty value.
  std::string Key(int n) const {
    char value[512];
    ini_.GetText("picbridge.zpx", ("Plugin" + std::to_string(n)).c_str(), value, sizeof value, "(none)");
    return value;
  }

  // The rows as "1:path" texts.
  static std::vector<std::string> RowTexts(const SusieRegistry& registry) {
    std::vector<std::string> rows;
    for (const SusieRegistryEntry& row : registry.Rows()) {
      rows.push_back((row.enabled ? "1:" : "0:") + std::string(row.Path()));
    }
    return rows;
  }

  TempIni file_;
  IniFile ini_;
};

using Rows = std::vector<std::string>;

TEST_F(SusieRegistryTest, LoadStopsAtTheFirstMalformedValueAndPassesOverUnsafePaths) {
  struct Case {
    std::vector<std::string> keys;
    Rows rows;
  };
  // Loading starts over a stale row, which no result keeps, so Load replaces the rows. A value
  // without the flag and colon, with an empty path, or with a flag other than 0 or 1 ends the list
  // there. Relative, drive-relative and non-.spi paths are only skipped, and later keys still
  // load.
  const Case cases[] = {
      {{"1:C:\\a.spi", "x", "1:C:\\b.spi"}, {"1:C:\\a.spi"}},
      {{"0:C:\\a.spi", "1:D:\\dir\\b.SPI"}, {"0:C:\\a.spi", "1:D:\\dir\\b.SPI"}},
      {{"1:C:\\a.spi", "1:", "1:C:\\b.spi"}, {"1:C:\\a.spi"}},
      {{"2:C:\\a.spi", "1:C:\\b.spi"}, {}},
      {{"1;C:\\a.spi"}, {}},
      {{}, {}},
      // Relative paths would be searched for; other files are no plug-ins.
      {{"1:a.spi", "1:C:\\a.dll", "1:C:a.spi", "1:\\\\server\\share\\b.spi", "0:C:/c.spi"},
       {"1:\\\\server\\share\\b.spi", "0:C:/c.spi"}},
  };
  for (const Case& c : cases) {
    WriteKeys(c.keys);
    SusieRegistry registry;
    registry.Append(true, "C:\\stale.spi");
    registry.Load(ini_);
    EXPECT_EQ(RowTexts(registry), c.rows) << (c.keys.empty() ? "no keys" : c.keys[0]);
  }
}

// The temporary file is never written, and Load still gives no rows.
TEST_F(SusieRegistryTest, MissingFileGivesAnEmptyRegistry) {
  SusieRegistry registry;
  registry.Load(ini_);
  EXPECT_TRUE(registry.Rows().empty());
}

TEST_F(SusieRegistryTest, SavingFewerRowsEndsTheListWithAnEmptyKey) {
  WriteKeys({"1:C:\\1.spi", "1:C:\\2.spi", "1:C:\\3.spi", "1:C:\\4.spi", "1:C:\\5.spi"});
  SusieRegistry registry;
  registry.Append(true, "C:\\p\\a.spi");
  registry.Append(false, "C:\\p\\b.spi");
  registry.Append(true, "D:\\表\\c.spi");
  // Three rows over five keys: Plugin4 is written empty to end the list, and Plugin5 stays as it
  // was.
  registry.Save(ini_);
  EXPECT_EQ(Key(1), "1:C:\\p\\a.spi");
  EXPECT_EQ(Key(2), "0:C:\\p\\b.spi");
  EXPECT_EQ(Key(3), "1:D:\\表\\c.spi");
  EXPECT_EQ(Key(4), "");
  EXPECT_EQ(Key(5), "1:C:\\5.spi") << "keys after the end stay in the file";

  SusieRegistry reloaded;
  reloaded.Load(ini_);
  // The reload stops at the empty Plugin4, so the non-ASCII path and the disabled row come back as
  // saved.
  EXPECT_EQ(RowTexts(reloaded), RowTexts(registry));

  registry.Clear();
  // With no rows, Plugin1 itself becomes the empty end key.
  registry.Save(ini_);
  EXPECT_EQ(Key(1), "");
  reloaded.Load(ini_);
  EXPECT_TRUE(reloaded.Rows().empty());
}

}  // namespace
