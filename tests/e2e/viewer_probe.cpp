// qdv_viewer_probe: reads the running viewer's window from outside its
// process, for the end-to-end tests (viewer_test.py). The list view and tab
// control are asked through buffers placed in the viewer's own memory.
//
//   qdv_viewer_probe title         the main window's title
//   qdv_viewer_probe tabs          one line per tab: selected (0/1), screen rect, name
//   qdv_viewer_probe list          the shown list: a line of column titles, then
//                                  one line per row (fields separated by tabs)
//   qdv_viewer_probe selected      the selected row of the shown list, -1 for none
//   qdv_viewer_probe header COL    screen rect of a column header
//   qdv_viewer_probe row ROW       screen rect of a row
//   qdv_viewer_probe child ID      screen rect and text of the shown child with that id
//   qdv_viewer_probe pane          screen rect of the shown image pane
//   qdv_viewer_probe dialogs       titles of the viewer's shown dialogs and boxes
//   qdv_viewer_probe item TITLE ID screen rect and text of a shown control of a shown
//                                  dialog (also inside a page of a property sheet)
//
// Rects are "left top right bottom". Texts are the viewer's CP932 bytes.
// Exit code 0, 1 when there is no such window, 2 for a bad command line.
#include <windows.h>
#include <commctrl.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A block of memory inside the viewer's process.
class RemoteBlock {
 public:
  RemoteBlock(HWND window, std::size_t size) : size_(size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  }
  ~RemoteBlock() {
    if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;

  bool Ok() const { return address_ != nullptr; }
  char* At(std::size_t offset) const { return static_cast<char*>(address_) + offset; }
  void Write(std::size_t offset, const void* bytes, std::size_t size) const {
    WriteProcessMemory(process_, At(offset), bytes, size, nullptr);
  }
  void Read(std::size_t offset, void* bytes, std::size_t size) const {
    ReadProcessMemory(process_, At(offset), bytes, size, nullptr);
  }
  std::string Text(std::size_t offset) const {
    std::vector<char> text(size_ - offset + 1, '\0');
    Read(offset, text.data(), size_ - offset);
    return text.data();
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
  std::size_t size_;
};

constexpr std::size_t kTextOffset = 256;
constexpr std::size_t kBlockSize = kTextOffset + 4096;

struct Search {
  const char* className;
  int id;  // -1: any
  HWND found;
};

BOOL CALLBACK FindShownChild(HWND child, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  char className[64] = {};
  GetClassNameA(child, className, sizeof className);
  bool idMatches = search->id < 0 || GetDlgCtrlID(child) == search->id;
  if (IsWindowVisible(child) && idMatches && (!search->className || lstrcmpiA(className, search->className) == 0)) {
    search->found = child;
    return FALSE;
  }
  return TRUE;
}

HWND ShownChild(HWND main, const char* className, int id) {
  Search search{className, id, nullptr};
  EnumChildWindows(main, FindShownChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct DialogSearch {
  DWORD process;
  const char* title;  // nullptr: print every title
  HWND found;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<DialogSearch*>(context);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[16] = {};
  char title[512] = {};
  GetClassNameA(window, className, sizeof className);
  GetWindowTextA(window, title, sizeof title);
  if (process != search->process || !IsWindowVisible(window) || lstrcmpA(className, "#32770") != 0) return TRUE;
  if (!search->title) {
    std::printf("%s\n", title);
    return TRUE;
  }
  if (lstrcmpA(title, search->title) != 0) return TRUE;
  search->found = window;
  return FALSE;
}

HWND ShownDialog(HWND main, const char* title) {
  DialogSearch search{0, title, nullptr};
  GetWindowThreadProcessId(main, &search.process);
  EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void PrintRect(HWND window, RECT rect) {
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  std::printf("%ld %ld %ld %ld", rect.left, rect.top, rect.right, rect.bottom);
}

// Sends a message whose record's text field points into the block; answers
// the text that the window wrote there.
template <class Record>
std::string AskText(HWND window, const RemoteBlock& block, UINT message, WPARAM index, Record record) {
  record.pszText = block.At(kTextOffset);
  record.cchTextMax = static_cast<int>(kBlockSize - kTextOffset);
  block.Write(0, &record, sizeof record);
  block.Write(kTextOffset, "", 1);
  SendMessageA(window, message, index, reinterpret_cast<LPARAM>(block.At(0)));
  return block.Text(kTextOffset);
}

int PrintList(HWND list, const RemoteBlock& block) {
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
  for (int column = 0; column < columns; ++column) {
    LVCOLUMNA info = {};
    info.mask = LVCF_TEXT;
    std::printf("%s%s", column ? "\t" : "", AskText(list, block, LVM_GETCOLUMNA, column, info).c_str());
  }
  std::printf("\n");
  int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      LVITEMA item = {};
      item.iSubItem = column;
      std::printf("%s%s", column ? "\t" : "", AskText(list, block, LVM_GETITEMTEXTA, row, item).c_str());
    }
    std::printf("\n");
  }
  return 0;
}

int PrintTabs(HWND tabs, const RemoteBlock& block) {
  int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
  int selected = static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
  for (int tab = 0; tab < count; ++tab) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    std::string name = AskText(tabs, block, TCM_GETITEMA, tab, item);
    RECT rect = {};
    SendMessageA(tabs, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(block.At(0)));
    block.Read(0, &rect, sizeof rect);
    std::printf("%d ", tab == selected ? 1 : 0);
    PrintRect(tabs, rect);
    std::printf(" %s\n", name.c_str());
  }
  return 0;
}

// A rect that the window fills in from the block (left set to what = kind).
int PrintRemoteRect(HWND window, const RemoteBlock& block, UINT message, WPARAM index, LONG kind) {
  RECT rect = {kind, 0, 0, 0};
  block.Write(0, &rect, sizeof rect);
  if (!SendMessageA(window, message, index, reinterpret_cast<LPARAM>(block.At(0)))) return 1;
  block.Read(0, &rect, sizeof rect);
  PrintRect(window, rect);
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 2) return 2;
  const std::string command = argv[1];
  const int argument = argc > 2 ? std::atoi(argv[2]) : 0;
  HWND main = FindWindowA("ZORVE_WindowClass", nullptr);
  if (!main) return 1;
  HWND list = ShownChild(main, WC_LISTVIEWA, -1);
  HWND tabs = ShownChild(main, WC_TABCONTROLA, -1);
  RemoteBlock block(main, kBlockSize);
  if (!block.Ok()) return 1;

  if (command == "title") {
    char title[512] = {};
    GetWindowTextA(main, title, sizeof title);
    std::printf("%s\n", title);
    return 0;
  }
  if (command == "tabs" && tabs) return PrintTabs(tabs, block);
  if (command == "list" && list) return PrintList(list, block);
  if (command == "selected" && list) {
    std::printf("%d\n", static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)));
    return 0;
  }
  if (command == "row" && list) return PrintRemoteRect(list, block, LVM_GETITEMRECT, argument, LVIR_BOUNDS);
  if (command == "header" && list) {
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    return PrintRemoteRect(header, block, HDM_GETITEMRECT, argument, 0);
  }
  if (command == "dialogs") {
    ShownDialog(main, nullptr);
    return 0;
  }
  if (command == "child" || command == "pane" || (command == "item" && argc > 3)) {
    HWND child = nullptr;
    if (command == "pane") {
      child = ShownChild(main, "#32770", -1);
    } else if (command == "child") {
      child = ShownChild(main, nullptr, argument);
    } else if (HWND dialog = ShownDialog(main, argv[2])) {
      child = ShownChild(dialog, nullptr, std::atoi(argv[3]));
    }
    if (!child) return 1;
    RECT rect;
    GetClientRect(child, &rect);
    PrintRect(child, rect);
    char text[4096] = {};
    SendMessageA(child, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    std::printf(" %s\n", text);
    return 0;
  }
  return 2;
}
