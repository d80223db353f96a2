// The update information parser, the decision whether a newer build is
// published, and the texts and values the check and its settings page use.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "viewer/UpdateCheckRules.h"
#include "viewer/UpdateInfo.h"
#include "viewer/UpdatePageInput.h"

namespace {

UpdateInfo Parsed(const std::string& bytes) {
  UpdateInfo info;
  info.Parse(bytes.data(), bytes.size());
  return info;
}

TEST(UpdateInfo, ParsesSectionsAndEntries) {
  struct Case {
    std::string file;
    const char* section;
    const char* key;
    const char* value;  // nullptr: not present
  };
  const Case cases[] = {
      // Headers and keys in any case; values keep theirs.
      {"[soft1]\r\ndistinctname=zOrVe\r\n", "Soft1", "DistinctName", "zOrVe"},
      {"[Soft1]\r\nBuild=1\r\n", "SOFT1", "build", "1"},
      // Blanks before ']' go, blanks after '[' stay.
      {"[x ]\nk=v", "x", "k", "v"},
      {"[ x]\nk=v", "x", "k", nullptr},
      {"[ x]\nk=v", " x", "k", "v"},
      // "[]" and a header without ']' are ignored; "[ ]" names the empty section.
      {"[a]\n[]\nk=v", "a", "k", "v"},
      {"[a]\n[b\nk=v", "a", "k", "v"},
      {"[a]\n[ ]\nk=v", "", "k", "v"},
      {"k=v\n[a]", "", "k", "v"},
      // The first value counts; empty values and lines without '=' are skipped.
      {"[s]\nk=1\nk=2", "s", "k", "1"},
      {"[s]\nk=\nk = 2", "s", "k", "2"},
      {"[s]\nk\nk=3", "s", "k", "3"},
      {"[s]\n=v", "s", "=v", nullptr},
      // A section may come back; comments and blanks.
      {"[a]\nx=1\n[b]\n[A]\nz=3", "a", "z", "3"},
      {"[s]\n ; k=1\n;k=2\n", "s", "k", nullptr},
      {"[s]\r\n \tkey \t= a ; b = \"c\" \t\r\n", "s", "key", "a ; b = \"c\""},
      // A line counts up to its first NUL; trailing NULs are empty lines.
      {std::string("[s]\r\nk=v\r\n\0\0\0", 13), "s", "k", "v"},
      {std::string("[s]\nk=v\0junk=1\nm=2", 19), "s", "junk", nullptr},
      {std::string("[s]\nk=v\0junk=1\nm=2", 19), "s", "m", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string value = "untouched";
    bool found = Parsed(c.file).GetText(c.section, c.key, &value);
    EXPECT_EQ(found, c.value != nullptr);
    EXPECT_EQ(value, c.value ? c.value : "untouched");
  }
}

TEST(UpdateInfo, NumbersAndDefaults) {
  UpdateInfo info = Parsed("[s]\nn= -42x\nbig=4294967410\ntext=abc\n");
  EXPECT_EQ(info.GetInt("s", "n", 7), -42);
  EXPECT_EQ(info.GetInt("s", "big", 7), 114);  // the low 32 bits
  EXPECT_EQ(info.GetInt("s", "text", 7), 0);
  EXPECT_EQ(info.GetInt("s", "none", 7), 7);
  EXPECT_EQ(info.GetTextOr("s", "none", "d"), "d");
  // A new parse replaces everything.
  info.Parse("", 0);
  EXPECT_FALSE(info.GetText("s", "n", nullptr));
}

TEST(UpdateCheck, DecidesFromTheProgramsSection) {
  struct Case {
    const char* file;
    int result;
    const char* version;  // after the call, started as "-"
    const char* error;
  };
  const Case cases[] = {
      {"[Soft1]\nDistinctName=ZORVE\nBuild=113\nVersion=Ver1.13", kNoNewerBuild, "-", "-"},
      {"[Soft1]\nDistinctName=ZORVE\nBuild=114\nVersion=Ver1.14", kNewerBuild, "Ver1.14", "-"},
      {"[Soft1]\nDistinctName=ZORVE\nBuild=-1\nVersion=v", kNewerBuild, "v", "-"},
      {"[Soft1]\nDistinctName=ZORVE\nVersion=v", kNoNewerBuild, "-", "-"},
      {"[Soft1]\nDistinctName=ZORVE\nBuild=\nVersion=v", kNoNewerBuild, "-", "-"},
      {"[Soft1]\nDistinctName=ZORVE\nBuild=x200\nVersion=v", kNoNewerBuild, "-", "-"},
      {"[Soft1]\nDistinctName=ZORVE\nBuild=112\nBuild=200", kNoNewerBuild, "-", "-"},
      {"[Soft1]\nDistinctName=ZORVE\nBuild=114", kNewerBuild, "", "-"},
      {"[soft1]\ndistinctname=zorve\nbuild=114\nversion=v", kNewerBuild, "v", "-"},
      // Our section later in the walk; a gap ends it.
      {"[Soft1]\nDistinctName=Other\nBuild=999\n[Soft2]\nDistinctName=ZORVE\nBuild=114\nVersion=v", kNewerBuild, "v",
       "-"},
      {"[Soft1]\nDistinctName=Other\n[Soft3]\nDistinctName=ZORVE\nBuild=114", kUpdateCheckFailed, "-",
       "NotFound:ZORVE"},
      {"<html>Not the file</html>", kUpdateCheckFailed, "-", "NotFound:ZORVE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string version = "-";
    std::string error = "-";
    EXPECT_EQ(FindNewerBuild(Parsed(c.file), "ZORVE", 113, &version, &error), c.result);
    EXPECT_EQ(version, c.version);
    EXPECT_EQ(error, c.error);
  }
  EXPECT_EQ(FindNewerBuild(Parsed("[Soft1]\nDistinctName=ZORVE\nBuild=114"), "ZORVE", 113, nullptr, nullptr),
            kNewerBuild);
}

TEST(UpdateCheck, TheQuestionShowsAShortPrintableVersion) {
  std::string question = NewerBuildMessage("ZORVE (X)", "Ver1.13", "Ver2\r\n\x07" + std::string(100, 'z'), false);
  EXPECT_EQ(question,
            "現在実行中の ZORVE (X) のバージョンよりも新しいバージョンが見つかりました\nWebサイトを開きますか？\n"
            "　現在のバージョン\tVer1.13\n　見つかったバージョン\tVer2" +
                std::string(60, 'z') + "\n\n(アップデートをする場合には現在実行中の ZORVE (X) を終了させてください)");
  EXPECT_NE(NewerBuildMessage("Z", "Ver1.13", "v", true).find("(サイトを開いたら Z を自動的に終了します)"),
            std::string::npos);
  // A double-byte character is never cut in half.
  EXPECT_EQ(ShownVersionText(std::string(63, 'a') + "表"), std::string(63, 'a'));
  EXPECT_EQ(NoNewerBuildMessage("Z"), "新しいバージョンの Z は見つかりませんでした");
  EXPECT_EQ(UpdateFailureMessage("InternetOpenUrl:x"), "更新情報の取得に失敗しました\n\nInternetOpenUrl:x");
}

TEST(UpdateCheck, TimeOutIsHeldWithinAnHour) {
  const std::int32_t seconds[] = {INT_MIN, -5, 0, 1, 30, 3600, 3601, INT_MAX};
  const std::uint32_t ms[] = {1000, 1000, 1000, 1000, 30000, 3600000, 3600000, 3600000};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(UpdateTimeOutMs(seconds[i]), ms[i]) << seconds[i];
}

TEST(UpdatePage, StoresWhatThePageShows) {
  struct Case {
    const char* host;
    const char* port;
    const char* timeOut;
    const char* storedHost;
    std::int32_t storedPort;
    std::int32_t storedTimeOut;
  };
  const Case cases[] = {
      {"proxy.example", "8080", "45", "proxy.example", 8080, 45},
      {"proxy", "80abc", "0", "proxy", 80, 1},
      {"", "abc", "", "", 0, 1},
      {"", " -3", "-7", "", -3, 1},
      // Credentials typed before the host are never kept.
      {"user:secret@proxy", "1", "1", "proxy", 1, 1},
      {"a@b:c@proxy", "1", "1", "proxy", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    UpdatePageInput input;
    input.autoCheck = true;
    input.useProxy = true;
    input.proxyHost = c.host;
    input.proxyPort = c.port;
    input.timeOut = c.timeOut;
    UpdateSettings settings;
    settings.autoClose = true;
    StoreUpdatePageInput(input, settings);
    EXPECT_TRUE(settings.autoCheck);
    EXPECT_FALSE(settings.autoClose);
    EXPECT_TRUE(settings.useProxy);
    EXPECT_STREQ(settings.proxyHost, c.storedHost);
    EXPECT_EQ(settings.proxyPort, c.storedPort);
    EXPECT_EQ(settings.timeOutSeconds, c.storedTimeOut);
  }
  // A host longer than the setting holds is cut to 511 bytes.
  UpdatePageInput input;
  input.proxyHost = std::string(600, 'h');
  UpdateSettings settings;
  StoreUpdatePageInput(input, settings);
  EXPECT_EQ(std::string(settings.proxyHost), std::string(511, 'h'));
}

}  // namespace
