#include "winkit/seam.h"

#include <shellapi.h>

#include <cstring>
#include <vector>

#include "winkit/late_function.h"

int TSeam::MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  return ::MessageBoxA(owner, text, caption, type);
}

BOOL TSeam::WinHelp(HWND owner, const char* file, UINT command, ULONG_PTR data) {
  return ::WinHelpA(owner, file, command, data);
}

HINSTANCE TSeam::ShellOpen(HWND owner, const char* file, const char* directory, int show) {
  return late::ShellExecuteA(owner, "open", file, nullptr, directory, show);
}

DWORD TSeam::StartProgram(const char* application, const char* commandLine, int show) {
  STARTUPINFOA start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESHOWWINDOW;
  start.wShowWindow = static_cast<WORD>(show);
  std::vector<char> line(commandLine, commandLine + std::strlen(commandLine) + 1);  // CreateProcess writes into it
  PROCESS_INFORMATION process{};
  if (!::CreateProcessA(application, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process))
    return ::GetLastError();
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return 0;
}

BOOL TSeam::ChooseFont(CHOOSEFONTA* choose) { return late::ChooseFontA(choose); }

time_t TSeam::Now() { return std::time(nullptr); }

MCIERROR TSeam::MciSendString(const char* command) { return ::mciSendStringA(command, nullptr, 0, nullptr); }

BOOL TSeam::MessageBeep(UINT type) { return ::MessageBeep(type); }

BOOL TSeam::MoveFileEx(const char* from, const char* to, DWORD flags) { return ::MoveFileExA(from, to, flags); }

namespace {
TSeam systemSeam;
TSeam* current = &systemSeam;
}  // namespace

TSeam& Seam() { return *current; }

void SetSeam(TSeam* seam) { current = seam ? seam : &systemSeam; }
