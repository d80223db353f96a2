/*
 * Checks for a newer build and reports it. CheckForUpdate fetches the update information over
 * HTTP, parses it and compares it with the own build; ReportUpdateCheck runs it with the user's
 * time-out and proxy settings and shows the answer. For a newer build it offers to open the site
 * and, with autoClose, posts WM_CLOSE to the main window.
 */
#include "viewer/win32/UpdateCheck.h"

#include <shellapi.h>

#include "viewer/MakerAddresses.h"
#include "viewer/StartSettings.h"
#include "viewer/UpdateCheckRules.h"
#include "viewer/UpdateInfo.h"
#include "viewer/ViewerIdentity.h"
#include "viewer/util/win32/Process.h"
#include "viewer/win32/HttpGet.h"

int CheckForUpdate(const char* name, std::uint32_t ownBuild, std::uint32_t timeOutMs, const char* proxyHost,
                   std::int32_t proxyPort, std::string* version, std::string* error) {
  RefBuffer bytes;
  if (!HttpGet(gMakerAddresses.updateInfoUrl.c_str(), bytes, timeOutMs, proxyHost, proxyPort, error)) {
    return kUpdateCheckFailed;
  }
  UpdateInfo info;
  info.Parse(bytes);
  return FindNewerBuild(info, name, ownBuild, version, error);
}

bool ReportUpdateCheck(HWND owner, bool quiet) {
  const UpdateSettings& settings = gUpdateSettings;
  std::string version;
  std::string error;
  int result = CheckForUpdate(kViewerName, kViewerBuild, UpdateTimeOutMs(settings.timeOutSeconds),
                              settings.useProxy ? settings.proxyHost : "", settings.proxyPort, &version, &error);
  if (result == kNewerBuild) {
    std::string question = NewerBuildMessage(kViewerLongTitle, kViewerVersionText, version, settings.autoClose);
    if (MessageBoxA(owner, question.c_str(), kViewerLongTitle, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    // Only the built-in address is opened: nothing from the server is.
    ShellExecuteA(GetDesktopWindow(), nullptr, gMakerAddresses.siteUrl.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (!settings.autoClose) return false;
    PostMessageA(gMainWindow, WM_CLOSE, 0, 0);
    // True only when the close was posted.
    return true;
  }
  if (result == kNoNewerBuild) {
    if (!quiet) {
      MessageBoxA(owner, NoNewerBuildMessage(kViewerLongTitle).c_str(), kViewerLongTitle, MB_OK | MB_ICONINFORMATION);
    }
    return false;
  }
  // Any result other than the two above is reported as a failure with the error text.
  MessageBoxA(owner, UpdateFailureMessage(error).c_str(), "エラー", MB_OK | MB_ICONERROR);
  return false;
}
