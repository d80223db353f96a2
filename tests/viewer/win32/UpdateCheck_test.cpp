// The whole update check against a loopback server of the test's own, with
// the boxes answered as a person would. The maker's page is set to a file
// that does not exist, so that Yes opens nothing.
#include "viewer/win32/UpdateCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/win32/DialogScript.h"
#include "tests/support/win32/HostWindow.h"
#include "tests/support/win32/LoopbackHttpServer.h"
#include "viewer/MakerAddresses.h"
#include "viewer/StartSettings.h"
#include "viewer/ViewerIdentity.h"
#include "viewer/util/win32/Process.h"

namespace {

const std::string kNewer = "[Soft1]\r\nDistinctName=ZORVE\r\nBuild=114\r\nVersion=Ver1.14\r\n";
const std::string kSame = "[Soft1]\r\nDistinctName=ZORVE\r\nBuild=113\r\nVersion=Ver1.13\r\n";

class UpdateCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = gMakerAddresses;
    gMakerAddresses.updateInfoUrl = server.Url("/downloads/update.inf");
    gMakerAddresses.siteUrl = "C:\\qdv-no-such-folder\\site.none";
    gUpdateSettings = UpdateSettings();
    gUpdateSettings.timeOutSeconds = 5;
    savedMain_ = gMainWindow;
    gMainWindow = host.Window();
  }
  void TearDown() override {
    gMakerAddresses = saved_;
    gUpdateSettings = UpdateSettings();
    gMainWindow = savedMain_;
  }

  // Runs the check, answering a box of this caption (if one comes) with
  // answer: the box's text, and whether the main window was asked to close.
  struct Outcome {
    bool closing;
    std::vector<std::string> boxes;
    bool closePosted;
  };
  Outcome Check(bool quiet, const char* caption, int answer) {
    Outcome outcome{};
    DialogScript script({{caption, [&outcome, answer](HWND box) {
                            outcome.boxes.push_back(DialogScript::BoxText(box));
                            DialogScript::Press(box, answer);
                          }}});
    outcome.closing = ReportUpdateCheck(host.Window(), quiet);
    MSG message;
    outcome.closePosted = PeekMessageA(&message, host.Window(), WM_CLOSE, WM_CLOSE, PM_REMOVE) != 0;
    return outcome;
  }

  LoopbackHttpServer server;
  HostWindow host;

 private:
  MakerAddresses saved_;
  HWND savedMain_ = nullptr;
};

TEST_F(UpdateCheckTest, QuietChecksSpeakOnlyOfNewsAndFailures) {
  server.Respond(LoopbackHttpServer::Ok(kSame));
  EXPECT_TRUE(Check(true, kViewerLongTitle, IDOK).boxes.empty());
  std::vector<std::string> boxes = Check(false, kViewerLongTitle, IDOK).boxes;
  EXPECT_EQ(boxes, std::vector<std::string>{"新しいバージョンの " + std::string(kViewerLongTitle) +
                                            " は見つかりませんでした"});

  server.Respond("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  boxes = Check(true, "エラー", IDOK).boxes;
  EXPECT_EQ(boxes,
            std::vector<std::string>{"更新情報の取得に失敗しました\n\nHttpQueryInfo(HTTP_QUERY_STATUS_CODE):404"});
  server.Respond(LoopbackHttpServer::Ok("<html>moved</html>"));
  boxes = Check(true, "エラー", IDOK).boxes;
  EXPECT_EQ(boxes, std::vector<std::string>{"更新情報の取得に失敗しました\n\nNotFound:ZORVE"});
}

TEST_F(UpdateCheckTest, ANewerBuildAsksToOpenTheMakersPage) {
  server.Respond(LoopbackHttpServer::Ok(kNewer));
  // A proxy that is switched off is not used.
  std::strcpy(gUpdateSettings.proxyHost, "127.0.0.1");
  gUpdateSettings.proxyPort = 1;
  Outcome no = Check(true, kViewerLongTitle, IDNO);
  ASSERT_EQ(no.boxes.size(), 1u);
  EXPECT_NE(no.boxes[0].find("見つかったバージョン\tVer1.14\n"), std::string::npos) << no.boxes[0];
  EXPECT_FALSE(no.closing);
  EXPECT_FALSE(no.closePosted);

  Outcome yes = Check(true, kViewerLongTitle, IDYES);
  EXPECT_FALSE(yes.closing);
  EXPECT_FALSE(yes.closePosted);

  // With AutoClose the main window is asked to close, so that the settings
  // are still written.
  gUpdateSettings.autoClose = true;
  Outcome closing = Check(false, kViewerLongTitle, IDYES);
  ASSERT_EQ(closing.boxes.size(), 1u);
  EXPECT_NE(closing.boxes[0].find("を自動的に終了します"), std::string::npos);
  EXPECT_TRUE(closing.closing);
  EXPECT_TRUE(closing.closePosted);
  EXPECT_EQ(server.Requests().size(), 3u);
}

}  // namespace
