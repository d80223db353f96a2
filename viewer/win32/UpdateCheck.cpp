// This build carries no update check: registration writes nothing, and a
// check reports that it could not get the update information.
#include "viewer/win32/UpdateCheck.h"

bool RegisterForUpdateCheck(const char*, const char*, std::uint32_t, bool) { return false; }

void ReportUpdateCheck(HWND owner, bool) {
  MessageBoxA(owner, "更新情報の取得に失敗しました\n\nこの版では更新確認を使えません", "エラー", MB_OK | MB_ICONERROR);
}
