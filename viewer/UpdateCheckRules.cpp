/*
 * Decides from parsed update information whether a newer build is published, and builds the
 * download's texts and the user's prompts. FindNewerBuild reads sections through UpdateInfo.
 * ShownVersionText cleans the server's version text before NewerBuildMessage puts it into the
 * question.
 */
#include "viewer/UpdateCheckRules.h"

#include <algorithm>
#include <cstdio>

#include "viewer/util/Cp932.h"
#include "viewer/util/TextUtil.h"

namespace {

constexpr std::int32_t kLongestTimeOutSeconds = 3600;
constexpr std::size_t kShownVersionBytes = 64;
// The composed question's buffer; what does not fit is cut.
constexpr std::size_t kMessageBytes = 1024;

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

}  // namespace

int FindNewerBuild(const UpdateInfo& info, const char* name, std::uint32_t ownBuild, std::string* version,
                   std::string* error) {
  // The loop ends only by a return, at the first section without DistinctName or at the first
  // matching name.
  for (int i = 1;; ++i) {
    char section[32];
    std::snprintf(section, sizeof section, "Soft%d", i);
    std::string distinctName;
    if (!info.GetText(section, "DistinctName", &distinctName)) {
      if (error) *error = std::string("NotFound:") + name;
      return kUpdateCheckFailed;
    }
    if (!SameTextIgnoringCase(distinctName.c_str(), name)) continue;
    // Build is compared as unsigned, so -1 reads as 4294967295 and is newer than any lower own
    // build.
    auto published = static_cast<std::uint32_t>(info.GetInt(section, "Build", 0));
    if (published <= ownBuild) return kNoNewerBuild;
    if (version) *version = info.GetTextOr(section, "Version", "");
    return kNewerBuild;
  }
}

std::uint32_t UpdateTimeOutMs(std::int32_t seconds) {
  // The download blocks the window, and a large count of seconds would
  // overflow the milliseconds: an hour is the longest wait.
  return static_cast<std::uint32_t>(std::clamp(seconds, 1, kLongestTimeOutSeconds)) * 1000u;
}

std::string ProxyServerText(const char* host, std::int32_t port) {
  // E.g. host "proxy" and port 8080 give "proxy:8080".
  return std::string(host) + ":" + std::to_string(port);
}

std::string ShownVersionText(const std::string& received) {
  std::string printable;
  for (char c : received) {
    // A control byte is never the second byte of a double-byte character.
    if (!IsControl(static_cast<unsigned char>(c))) printable += c;
  }
  // The array holds the 64 shown bytes and a terminator.
  char cut[kShownVersionBytes + 1];
  CopyText(cut, printable.c_str());
  return cut;
}

std::string NewerBuildMessage(const char* program, const char* ownVersion, const std::string& foundVersion,
                              bool autoClose) {
  char message[kMessageBytes] = {};
  // The three AppendFormat calls add to the same buffer in turn, so the parts keep this order.
  AppendFormat(message, sizeof message,
               "現在実行中の %s のバージョンよりも新しいバージョンが見つかりました\nWebサイトを開きますか？\n",
               program);
  AppendFormat(message, sizeof message, "　現在のバージョン\t%s\n　見つかったバージョン\t%s\n\n", ownVersion,
               ShownVersionText(foundVersion).c_str());
  AppendFormat(message, sizeof message,
               autoClose ? "(サイトを開いたら %s を自動的に終了します)"
                         : "(アップデートをする場合には現在実行中の %s を終了させてください)",
               program);
  return message;
}

std::string NoNewerBuildMessage(const char* program) {
  char message[kMessageBytes] = {};
  AppendFormat(message, sizeof message, "新しいバージョンの %s は見つかりませんでした", program);
  return message;
}

// The error, e.g. "NotFound:" and the program name from FindNewerBuild, follows a blank line.
std::string UpdateFailureMessage(const std::string& error) { return "更新情報の取得に失敗しました\n\n" + error; }
