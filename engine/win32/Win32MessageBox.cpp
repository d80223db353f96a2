/*
 * Shows a modal message box with no owner window and maps the button pressed to a MessageAnswer;
 * any other return, including OK and a failed call (0), gives kOk.
 */
#include <windows.h>

#include "engine/MessageBox.h"

MessageAnswer ShowMessageBox(const std::string& text, const std::string& caption, MessageButtons buttons) {
  UINT type = buttons == MessageButtons::kYesNoCancel ? MB_YESNOCANCEL : MB_OK;
  switch (MessageBoxA(nullptr, text.c_str(), caption.c_str(), type)) {
    case IDYES: return MessageAnswer::kYes;
    case IDNO: return MessageAnswer::kNo;
    case IDCANCEL: return MessageAnswer::kCancel;
    default: return MessageAnswer::kOk;
  }
}
