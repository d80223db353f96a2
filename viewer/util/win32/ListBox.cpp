/*
 * Drives a list box window through its LB_ messages; each method sends one or two messages to the
 * attached window and converts the answers.
 */
#include "viewer/util/win32/ListBox.h"

#include <vector>

#include "viewer/util/Cp932.h"
#include "viewer/util/TextUtil.h"

int ListBox::Count() const { return static_cast<int>(SendMessageA(window_, LB_GETCOUNT, 0, 0)); }

int ListBox::Insert(const char* text, int index) {
  UINT message = index < 0 ? LB_ADDSTRING : LB_INSERTSTRING;
  // A negative index sends LB_ADDSTRING with wParam 0; the answer is the control's index for the
  // new item, or LB_ERR.
  return static_cast<int>(SendMessageA(window_, message, index < 0 ? 0 : index, reinterpret_cast<LPARAM>(text)));
}

void ListBox::GetText(int index, char* buffer, int size) const {
  if (size <= 0) return;
  buffer[0] = '\0';
  // LB_GETTEXT knows no buffer size: read into one of the item's length.
  int length = static_cast<int>(SendMessageA(window_, LB_GETTEXTLEN, index, 0));
  // A bad index makes LB_GETTEXTLEN answer LB_ERR, which is negative, leaving buffer empty.
  if (length < 0) return;
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(window_, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  CopyText(buffer, static_cast<std::size_t>(size), text.data());
}

int ListBox::GetInt(int index) const {
  char text[512];
  GetText(index, text, sizeof text);
  // Text past 511 bytes is cut off before parsing, and the 64-bit value is cut to int.
  return static_cast<int>(ParseInt64(text, false));
}

void ListBox::Delete(int index) {
  if (index >= 0) {
    SendMessageA(window_, LB_DELETESTRING, index, 0);
  } else {
    SendMessageA(window_, LB_RESETCONTENT, 0, 0);
  }
}

// LB_ERR (-1) when nothing is selected; SetSelection(-1) clears the selection.
int ListBox::Selection() const { return static_cast<int>(SendMessageA(window_, LB_GETCURSEL, 0, 0)); }

void ListBox::SetSelection(int index) { SendMessageA(window_, LB_SETCURSEL, index, 0); }
