// qdv_wintool: the Win32 side of the end-to-end tests (wine_e2e.py), for
// what X cannot tell about a Windows program's windows.
//
//   qdv_wintool boxtext CAPTION   prints the text of the message box so captioned (CP932)
//   qdv_wintool client TITLE      prints the client width and height of the window so titled
//   qdv_wintool close TITLE       sends it WM_CLOSE, as its close box does
//   qdv_wintool run FILE FOLDER COMMAND
//                                 runs the command line COMMAND in FOLDER, waits for
//                                 it to end and writes its exit code to FILE
//
// Exit code 0, or 1 when there is no such window or the command cannot run,
// 2 for a bad command line.
//
// Why run: Wine ends the Unix side of a program that is still tearing down
// half a second after its Windows side ended (its graphics libraries' exit
// handlers, slow on a loaded machine) with SIGKILL, so the Unix exit status
// of a program that ended cleanly can read as killed. A Windows parent sees
// the exit code as the program gave it. The program runs in a job that ends
// it when this tool ends, so that killing the tool kills the program.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

BOOL CALLBACK CollectStaticText(HWND child, LPARAM longest) {
  char className[32] = {};
  GetClassNameA(child, className, sizeof(className));
  if (lstrcmpiA(className, "Static") == 0) {
    char text[1024] = {};
    GetWindowTextA(child, text, sizeof(text));
    auto* best = reinterpret_cast<std::string*>(longest);
    if (std::strlen(text) > best->size()) *best = text;
  }
  return TRUE;
}

int Run(const char* codeFile, const char* folder, const char* commandLine) {
  HANDLE job = CreateJobObjectA(nullptr, nullptr);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (job == nullptr || !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits))
    return 1;
  std::string command = commandLine;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, folder, &startup,
                      &process))
    return 1;
  if (!AssignProcessToJobObject(job, process.hProcess)) {
    TerminateProcess(process.hProcess, 1);
    return 1;
  }
  ResumeThread(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  if (!GetExitCodeProcess(process.hProcess, &code)) return 1;
  FILE* file = std::fopen(codeFile, "w");
  if (file == nullptr) return 1;
  std::fprintf(file, "%lu\n", static_cast<unsigned long>(code));
  return std::fclose(file) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "run") == 0) return Run(argv[2], argv[3], argv[4]);
  if (argc != 3) return 2;
  std::string command = argv[1];
  HWND window = FindWindowA(command == "boxtext" ? "#32770" : nullptr, argv[2]);
  if (window == nullptr) return 1;
  if (command == "boxtext") {
    std::string text;
    EnumChildWindows(window, CollectStaticText, reinterpret_cast<LPARAM>(&text));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return text.empty() ? 1 : 0;
  }
  if (command == "client") {
    RECT client;
    GetClientRect(window, &client);
    std::printf("%ld %ld\n", client.right - client.left, client.bottom - client.top);
    return 0;
  }
  if (command == "close") {
    PostMessageA(window, WM_CLOSE, 0, 0);
    return 0;
  }
  return 2;
}
