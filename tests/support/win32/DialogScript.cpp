/*
 * Drives dialogs from a timer. The constructor puts the script in a file-wide pointer and starts a
 * 50 ms thread timer, and each tick runs at most one step. A step looks through this thread's
 * windows for a visible dialog whose title matches its own and, once one appears, hands it to the
 * step's action. A second live script takes over the pointer, and whichever script is destroyed
 * first clears it.
 */
#include "tests/support/win32/DialogScript.h"

#include <utility>

namespace {

DialogScript* gRunning = nullptr;

struct Search {
  const std::string* title;
  HWND found;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  char className[16] = {};
  char title[256] = {};
  GetClassNameA(window, className, sizeof className);
  GetWindowTextA(window, title, sizeof title);
  // #32770 is the window class of dialog boxes and message boxes. The title must match in full,
  // case included, and returning FALSE ends the search.
  if (IsWindowVisible(window) && std::string(className) == "#32770" && *search->title == title) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK LongestStatic(HWND child, LPARAM context) {
  char className[16] = {};
  GetClassNameA(child, className, sizeof className);
  // The longest Static child is taken as the message; longer texts are cut to 2047 characters.
  if (lstrcmpiA(className, "Static") == 0) {
    char text[2048] = {};
    GetWindowTextA(child, text, sizeof text);
    auto* longest = reinterpret_cast<std::string*>(context);
    if (lstrlenA(text) > static_cast<int>(longest->size())) *longest = text;
  }
  return TRUE;
}

}  // namespace

DialogScript::DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
  gRunning = this;
  // With no window, SetTimer makes a thread timer; any message loop on this thread, modal ones
  // included, dispatches it to Tick.
  timer_ = SetTimer(nullptr, 0, 50, Tick);
}

DialogScript::~DialogScript() {
  KillTimer(nullptr, timer_);
  gRunning = nullptr;
}

void CALLBACK DialogScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (gRunning) gRunning->RunNextStep();
}

void DialogScript::RunNextStep() {
  if (Done()) return;
  Search search{&steps_[next_].title, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&search));
  // When the step's dialog is not shown yet, the same step is tried again on the next tick.
  if (!search.found) return;
  // The step counts as taken before it acts: an action may open the next
  // dialog, whose modal loop runs the timer again.
  steps_[next_++].act(search.found);
}

void DialogScript::Press(HWND dialog, int id) {
  // The click is posted, not sent, so the action returns before the dialog handles it and perhaps
  // closes.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void DialogScript::SetItemText(HWND dialog, int id, const std::string& text) {
  SetDlgItemTextA(dialog, id, text.c_str());
}

std::string DialogScript::ItemText(HWND dialog, int id) {
  char text[4096] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

std::string DialogScript::BoxText(HWND box) {
  std::string text;
  EnumChildWindows(box, LongestStatic, reinterpret_cast<LPARAM>(&text));
  return text;
}
